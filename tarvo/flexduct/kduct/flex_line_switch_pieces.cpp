// The flexible-duct line switch's piece drawings and redraw callbacks, the connection heights of
// a fitting and the switch of one fitting or symbol part.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_properties.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/flexduct/kduct/kduct_entities.h"
#include "tarvo/flexduct/kduct/kduct_params.h"
#include "tarvo/flexduct/kduct/kduct_records.h"
#include "tarvo/flexduct/kduct/flex_line_switch.h"
#include "tarvo/duct/parts/part_line_switch.h"
#include "tarvo/duct/parts/part_style.h"
#include "tarvo/duct/parts/route_piece_makers_detail.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/piece/size_text.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>

namespace {

using namespace tarvo::duct;

// Handed to DuctCore_HatchDuctPiece by the double-line drawing; the single-line drawing has no
// hatch.
constexpr wchar_t kFlexHatchPattern[] = L"ANSI31";

// Halves round up: a line of 1234.5 gives 1235, one of 1234.4 gives 1234.
double FlexRoundedLength(const host::Line& line)
{
    return std::floor(line.Length() + 0.5);
}

// The sizes, level and use stay as attribute text because the hatch and size-text calls take
// strings; slope is the exception, converted once on reading.
struct FlexPieceValues {
    std::wstring diameter, width, depth, level, use, material, jointPitch, shape;
    double slope = 0.0;
};

// Both drawings call this before they open the piece for write, so the attribute reads do not meet
// the piece already open. Keep that order when adding a value.
FlexPieceValues ReadFlexPieceValues(host::ObjectId piece)
{
    CAttributeData attributes;
    FlexPieceValues values;
    values.diameter = attributes.GetValueAttID(piece, L"S120");
    values.width = attributes.GetValueAttID(piece, L"S121");
    values.depth = attributes.GetValueAttID(piece, L"S122");
    values.level = attributes.GetValueAttID(piece, L"S401");
    values.use = attributes.GetValueAttID(piece, L"S303");
    values.material = attributes.GetValueAttID(piece, L"S040");
    values.jointPitch = attributes.GetValueAttID(piece, L"S403");
    values.slope = host::WtoF(attributes.GetValueAttID(piece, L"S402"));
    values.shape = attributes.GetValueAttID(piece, L"S016");
    // S016 takes precedence; S041 is consulted when S016 is empty. If both are empty the shape
    // matches neither MARU nor KAKU.
    if (values.shape.empty())
        values.shape = attributes.GetValueAttID(piece, L"S041");
    return values;
}

// The point is given in the block's own coordinates, so callers subtract the piece's insertion
// point first.
void AppendFlexMarkerPoint(host::BlockRecord& block, const host::Point3d& at,
                           const std::wstring& layer)
{
    auto point = std::make_unique<host::PointEntity>(at);
    (void)point->SetLayer(layer);
    (void)block.AppendEntity(std::move(point));
}

// Renames an "RT" piece to the target drawing's prefix with a fresh number.
void RenameFlexPieceForDrawing(host::ObjectId piece, bool doubleLine)
{
    // The name is upper-cased for the test, so "rt5" counts as an "RT" name. The two directions
    // differ: going double, "RT5" and "RTM5" both match and get a new RTM number; going single,
    // "RTM5" gets a new RT number while "RT5" keeps its name. Names with other prefixes are left
    // alone.
    const std::wstring name = host::ToUpperWide(PartNameOf(piece));
    if (doubleLine ? name.starts_with(L"RT") : name.starts_with(L"RTM"))
        RenamePart(piece, FreshPartName(doubleLine ? L"RTM" : L"RT"));
}

}  // namespace

// Reads what it needs from the piece, then moves, empties and refills its block in one write
// scope, and applies the link style after that scope has closed. The geometry comes from line
// alone. outLen is written on success and left untouched when -1 is returned.
int KDuctParts_DrawPieceDouble(host::ObjectId piece, host::Line* line, host::Point3d /*start*/,
                               host::Point3d /*end*/, double* outLen)
{
    if (line == nullptr)
        return -1;
    const FlexPieceValues values = ReadFlexPieceValues(piece);
    // MARU takes the plan width from the diameter with shape 0, KAKU from the width with shape 1.
    // Another shape text keeps shape 0 and a plan width of 0.
    int shape = 0;
    double planWidth = 0.0;
    if (SameTextNoCase(values.shape, L"MARU")) {
        planWidth = host::WtoF(values.diameter);
    } else if (SameTextNoCase(values.shape, L"KAKU")) {
        planWidth = host::WtoF(values.width);
        shape = 1;
    }
    std::wstring layer;
    int colour = 0;
    (void)KDuctCore_GetBlockLayerColor(piece, layer, colour);
    const int material = KDuctCore_GetMaterialNo(piece);
    {
        // This scope ends before the link fields are read and the line style is applied, so those
        // calls find the piece closed again. If the piece is not a block reference, the return
        // comes before anything has been changed.
        auto entity = host::OpenForWrite<host::Entity>(piece);
        auto* reference = entity ? host::Cast<host::BlockReference>(entity.get()) : nullptr;
        if (reference == nullptr)
            return -1;
        (void)reference->SetPosition(line->Start());
        (void)DuctCore_ClearPieceBlock(reference);
        (void)DuctCore_AddPieceMarks(reference);
        // Local copies of the line's ends, and of the slope below, are what the hatch call
        // receives, so the line itself stays as it was for the length taken afterwards.
        host::Point3d centreA = line->Start();
        host::Point3d centreB = line->End();
        const double slope = values.slope;
        // The flexible-duct piece is hatched with one pattern whatever its list says.
        (void)DuctCore_HatchDuctPiece(
            line, centreA, centreB, reference, planWidth, 0, shape, material, 1, layer.c_str(), 0.0,
            values.diameter.c_str(), values.width.c_str(), values.depth.c_str(),
            values.level.c_str(), values.use.c_str(), values.jointPitch.c_str(), 0,
            kFlexHatchPattern, &slope, 0, 0.0, 0.0);
    }
    if (outLen != nullptr)
        *outLen = FlexRoundedLength(*line);
    // A piece without link fields keeps the look the drawing gave it.
    if (const std::optional<host::StringList> fields = tarvo::LinkFieldsOf(piece))
        ApplyLinkLineStyle(piece, *fields, 8);
    return 0;
}

// Rebuilds the block as one line from the origin plus four marker points, then adds the size text.
// The reference and its block record are opened one after the other, with the block id carried
// between the two scopes.
int KDuctParts_DrawPieceSingle(host::ObjectId piece, host::Line* line, host::Point3d start,
                               host::Point3d end, double* outLen)
{
    if (line == nullptr)
        return -1;
    const FlexPieceValues values = ReadFlexPieceValues(piece);
    const host::Point3d origin = line->Start();
    // Block coordinates are measured from the insertion point, which is set to the line's start
    // below. With a line from (100, 50, 0) to (400, 50, 0) the far end becomes (300, 0, 0). This
    // is a pure shift, with no turning or scaling.
    const auto local = [&](const host::Point3d& p) {
        return host::Point3d(p.x - origin.x, p.y - origin.y, p.z - origin.z);
    };
    host::ObjectId block;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(piece);
        if (!reference)
            return -1;
        (void)reference->SetPosition(origin);
        block = reference->ReferencedBlockId();
        (void)DuctCore_ClearPieceBlock(reference.get());
    }
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        if (!record)
            return -1;
        const host::Point3d far = local(line->End());
        auto copy = std::make_unique<host::Line>(host::Point3d(0, 0, 0), far);
        (void)copy->SetLayer(line->Layer());
        (void)record->AppendEntity(std::move(copy));
        // The connection markers sit on the line's own ends, whereas the length markers sit on the
        // start and end passed in, which may differ from them.
        AppendFlexMarkerPoint(*record, host::Point3d(0, 0, 0), KXCONECT_LAYER);
        AppendFlexMarkerPoint(*record, far, KXCONECT_LAYER);
        AppendFlexMarkerPoint(*record, local(start), KXLENGTH_LAYER);
        AppendFlexMarkerPoint(*record, local(end), KXLENGTH_LAYER);
    }
    (void)MakeSizeText(piece, line->Start(), line->End(), SameTextNoCase(values.shape, L"KAKU"),
                       values.diameter, values.width, values.depth, values.level, values.use,
                       false);
    if (outLen != nullptr)
        *outLen = FlexRoundedLength(*line);
    if (const std::optional<host::StringList> fields = tarvo::LinkFieldsOf(piece))
        ApplyLinkLineStyle(piece, *fields, 6);
    // Runs last so that the line, the markers and the size text are already in place when the
    // block's entities are changed; something added after it would be missed.
    KDuctParts_SetBlockEntitiesByBlock(piece, 0);
    return 0;
}

// The drawing's result is dropped, so the return value of 1 says nothing about it. The rename
// follows the drawing and does not depend on it.
int KDuctParts_RedrawPieceDouble(host::ObjectId piece, host::Line* line, host::Point3d start,
                                 host::Point3d end, host::ObjectId* outId, double* outLen)
{
    (void)KDuctParts_DrawPieceDouble(piece, line, start, end, outLen);
    RenameFlexPieceForDrawing(piece, true);
    if (outId != nullptr)
        *outId = host::ObjectId();
    return 1;
}

int KDuctParts_RedrawPieceSingle(host::ObjectId piece, host::Line* line, host::Point3d start,
                                 host::Point3d end, host::ObjectId* outId, double* outLen)
{
    (void)KDuctParts_DrawPieceSingle(piece, line, start, end, outLen);
    RenameFlexPieceForDrawing(piece, false);
    if (outId != nullptr)
        *outId = host::ObjectId();
    return 1;
}

// Fills heights with four absolute heights when VsNo is 1 or 2, and leaves it empty for another or
// absent view number. The returned level is the same in either case, so callers should check the
// list's size before indexing it.
double KDuctParts_GetConnectionHeights(host::ObjectId part, host::StringList& heights)
{
    heights.clear();
    const double level = host::WtoF(CAttributeData().GetValueAttID(part, L"S401"));
    host::StringList para;
    (void)ReadDuctParaRecord(part, para);
    // The keys are compared with case: "z1:".."z4:" are not the flexible-duct fitting's heights.
    const auto value = [&](const std::wstring& key) -> std::wstring {
        // The first item that starts with the key wins. Because the key includes the colon, "Z1:"
        // does not pick up an item such as "Z10:". A missing item and one with no value both come
        // back as an empty string.
        for (const std::wstring& item : para)
            if (item.starts_with(key))
                return item.substr(key.size());
        return {};
    };
    const int view = host::WtoI(value(L"VsNo:"));
    if (view != 1 && view != 2)
        return level;
    for (int i = 1; i <= 4; ++i) {
        // View 1 adds the item to the level and view 2 subtracts it: with level 2500 and "Z1:150"
        // the results are 2650 and 2350. An empty or missing item yields the level itself. The
        // text starts out as "2650.000000", hence the trimming.
        const std::wstring z = value(L"Z" + std::to_wstring(i) + L":");
        double height = level;
        if (!z.empty())
            height = view == 1 ? level + host::WtoF(z) : level - host::WtoF(z);
        std::wstring text = host::Format(L"%f", height);
        KDuctCore_TrimDecimalText(text, false);
        heights.push_back(text);
    }
    return level;
}

// Collects the part's records first and hands them to the duct part switch with the flexible flag
// set. Nothing happens when the route parts setting is absent or the part has no link fields.
void KDuctParts_SwitchPartDrawing(host::ObjectId part, const std::wstring& nameAttribute,
                                  double scale)
{
    using namespace tarvo;
    if (!HasSetting(res::kEnvironmentSection, res::kRoutePartsIndexKey))
        return;
    const std::optional<host::StringList> fields = tarvo::LinkFieldsOf(part);
    if (!fields)
        return;
    SwitchPartRecords records;
    records.flexible = true;
    records.linkFields = *fields;
    // A part without a parameter record is still switched; hasPara tells the switch whether para
    // was read.
    records.hasPara = ReadDuctParaRecord(part, records.para);
    (void)RootComn_GetRootLineInfo(part, nullptr, records.layer, records.linetype,
                                   records.lineWeight, records.colour);
    // An exact, case-sensitive match: "ssnm" would go to double-line.
    if (nameAttribute == L"SSNM")
        SwitchPartToSingleLine(part, records, scale);
    else
        SwitchPartToDoubleLine(part, records, scale);
}
