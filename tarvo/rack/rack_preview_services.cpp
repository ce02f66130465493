// Services the rack drag uses around its preview.
#include "tarvo/rack/rack_preview_services.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/duct/core/block_insert_point.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_route_mark.h"

#include "host/base/format.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <cmath>
#include <cwchar>
#include <memory>
#include <vector>

namespace tarvo::rack {

namespace {

// Builds two kinds of drag preview and reads facts from parts and from the preview. A straight run
// is appended as a mark and a line, while the start rebuild swaps the entity at index 0 and then
// records the fitting in shared state. That state is RackFittingCode, RackRouteLevel and
// RackFittingParams, copied into slot 0 of RackPieceTable as they stand after the joint builder
// has run. The port reader and the symbol counter change neither the drag nor the part.
constexpr double kRackPortTolerance = 0.1;

// Keeps empty fields and returns at least one, so the caller may read fields[0] unchecked: "R,,5"
// gives "R", "" and "5", and an empty text gives one empty field.
std::vector<std::wstring> SplitRackPortFields(const std::wstring& text)
{
    std::vector<std::wstring> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = text.find(L',', from);
        fields.push_back(text.substr(from, comma == std::wstring::npos ? comma : comma - from));
        if (comma == std::wstring::npos)
            return fields;
        from = comma + 1;
    }
}

}  // namespace

host::Line* AppendRackStraightPreview(const host::Point3d& start, const host::Point3d& end,
                                      CDrag& drag, CCRackView& palette)
{
    host::BlockReference* mark = nullptr;
    // The mark is made before the line is allocated, so a failure leaves the drag untouched and
    // nothing to release.
    if (MakeRouteMarkBlock(mark) != 0)
        return nullptr;
    const std::wstring text = L"RT " + palette.partTablePath;
    auto* line = new host::Line(start, end);
    drag.Append(mark, text.c_str(), -1);
    drag.Append(line, text.c_str(), -1);
    return line;
}

int RebuildRackStartPreview(CDrag& drag, CCRackView& palette, host::ObjectId part)
{
    const RackPaletteValues values = GetRackPaletteValues(palette);
    host::Point3d insertion;
    DuctCore_GetInsertPoint(part, insertion);
    std::vector<host::Point3d> connects;
    KxComn_GetConnectPoint(part, connects, KXCONECT_LAYER.c_str(), nullptr);
    // Without two connection points, a preview entity and a joint builder, entity 0 stays as it
    // is, but the naming and the table slot below are still done.
    if (connects.size() >= 2 && drag.Length() > 0 && RackJointPreview != nullptr) {
        host::Entity* const before = drag.At(0);
        host::Entity* preview = before;
        std::vector<host::Point3d> points;
        RackJointPreview(preview, values.girderStyle, connects[0], insertion, connects[1],
                         drag.Data().point, points, 1, palette.teeCrossToggle);
        // A changed pointer is the sign that the builder delivered a new entity; with null or the
        // same pointer there is nothing to swap.
        if (preview != nullptr && preview != before) {
            int enabled = -1;
            std::wstring text;
            // Text and enable flag belong to the entry at index 0, so they are read before Remove
            // and put on the replacement afterwards.
            drag.At(0, &enabled, &text);
            drag.Remove(0, 1);
            drag.Insert(0, preview);
            drag.SetEntAttributes(0, text.c_str());
            drag.SetEntEnable(0, enabled);
        }
    }
    if (drag.Length() > 0)
        DuctCore_SetDragAttribute(&drag, 0, RackFittingTable);
    RackPieceTable[0] = {RackFittingCode, RackRouteLevel, RackFittingParams, 1.0};
    return 0;
}

bool GetRackPortRecord(host::ObjectId part, const host::Point3d& point,
                       std::array<std::wstring, 4>& texts, double& level, int& endFlag)
{
    CAttributeData attributes;
    // Set before the checks, so a caller that gets false still has the part's own level; an empty
    // S401 reads as 0.
    level = std::wcstod(attributes.GetValueAttID(part, L"S401").c_str(), nullptr);
    endFlag = -1;
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    bool atPort = false;
    // The distance is taken in 3D, so a point directly above a port does not match unless the
    // height agrees too; exactly 0.1 still counts.
    for (const host::Point3d& p : points)
        atPort =
            atPort || std::hypot(p.x - point.x, p.y - point.y, p.z - point.z) <= kRackPortTolerance;
    if (!atPort)
        return false;
    // SPP1 takes precedence; SPPX is consulted only when SPP1 is empty.
    std::wstring record = attributes.GetValueAttID(part, host::Format(L"SPP%d", 1));
    if (record.empty())
        record = attributes.GetValueAttID(part, L"SPPX");
    if (record.empty())
        return false;
    const std::vector<std::wstring> fields = SplitRackPortFields(record);
    if (fields[0] != L"R" && fields[0] != L"r")
        return false;
    // A short record fills only the texts it has, and the remaining entries keep what the caller
    // put there.
    for (std::size_t i = 1; i < fields.size() && i <= 4; ++i)
        texts[i - 1] = fields[i];
    if (fields.size() > 5) {
        // The offset is a number or, after "$", the id of an attribute of the same part that holds
        // it. With S401 at 2500, "R,a,b,c,d,150" gives level 2650.
        const std::wstring& offset = fields[5];
        const std::wstring value = !offset.empty() && offset[0] == L'$'
                                       ? attributes.GetValueAttID(part, offset.substr(1))
                                       : offset;
        level += std::wcstod(value.c_str(), nullptr);
    }
    // The end mark is read by position, so a record without an offset needs an empty field before
    // it: "R,a,b,c,d,,E" adds 0 and sets the flag to 1.
    endFlag = fields.size() > 6 && (fields[6] == L"E" || fields[6] == L"e") ? 1 : 0;
    return true;
}

int CountRackPreviewSymbols(const CDrag& drag, RackPreviewSymbolCounts& counts)
{
    counts = {};
    const int length = drag.Length();
    for (int i = 0; i < length; ++i) {
        wchar_t name[512] = {};
        if (KxComn_GetEntityByBlockName(drag.At(i), name) != 0)
            continue;
        if (name[0] != L'R' || name[1] != L'B')
            continue;
        switch (name[2]) {
            case L'L':
            case L'4':
                ++counts.elbows;
                break;
            case L'T':
                ++counts.tees;
                break;
            case L'C':
                ++counts.crosses;
                break;
            case L'H':
                ++counts.sizeChanges;
                break;
            case L'S':
                // The third letter S is shared, so the fourth one decides; other RBS names are
                // counted nowhere.
                if (name[3] == L'L')
                    ++counts.slopes;
                else if (name[3] == L'T')
                    ++counts.stands;
                break;
            default:
                break;
        }
    }
    return length;
}

}  // namespace tarvo::rack
