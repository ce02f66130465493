// A pick of the box-route drag committed: the pits of the previews, then the pipe between them
// with levels that follow the palette's slope, their records, and the next pipe and pit
// prepared at the picked point.
#include "tarvo/rack/box/box_route_drag.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/pipe/common/pipe_part_block.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/pipe/common/piece_notes.h"
#include "tarvo/pipe/common/piece_refit.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/pipe/edit/route_split.h"
#include "tarvo/pipe/engine/route_mark_block.h"
#include "tarvo/rack/box/box_palette_values.h"
#include "tarvo/rack/box/box_view.h"
#include "tarvo/rack/box/box_view_ids.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/part_paths.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route_block_display.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::rack::box {
namespace {

namespace ids = view_ids;
namespace box_ctl = tarvo::duct::controls;

// What one pick commits with: the levels' offsets and the slope.
struct BoxCommitValues {
    int outerDiameter = 0;
    int allowance = 0;
    int groundDifference = 0;
    double ratio = 0.0;
    std::wstring reference;
};

int BoxLevelValue(const CBoxView& palette)
{
    return static_cast<int>(host::WtoF(palette.Item(ids::kLevelList).Text()));
}

void SetBoxLevelValue(CBoxView& palette, int value)
{
    palette.level = host::Format(L"%d", value);
    palette.Item(ids::kLevelList).SetText(palette.level);
}

// The value set, or the row "<id>|<value>|6|0|99|0|" appended when the record lacks it.
void PutBoxAttribute(host::StringList& record, const std::wstring& id, const std::wstring& value)
{
    if (!SetAttributeValue(record, id, value))
        record.push_back(host::Format(L"%s|%s|6|0|99|0|", id, value));
}

// A pit's depth records for invert: SM06, SSH0 and S401.
void PutBoxPitDepth(host::StringList& record, int invert, const BoxCommitValues& values)
{
    PutBoxAttribute(record, L"SM06", host::Format(L"%d", invert));
    PutBoxAttribute(record, L"SSH0", host::Format(L"%d", std::abs(invert) + values.allowance));
    PutBoxAttribute(record, L"S401",
                    host::Format(L"%d", values.groundDifference + invert - values.allowance));
}

// The pit's depth follows a pipe end at invert when the end lies deeper than its SM06.
void DeepenBoxPit(host::ObjectId pit, int invert, const BoxCommitValues& values)
{
    if (pit.IsNull() || PipeComn_PgetPartsType(pit) != 0)
        return;
    auto record = hostutil::XDataStrings(pit, kxcomn::kAttributeApp);
    if (!record)
        return;
    const auto depth = AttributeValue(*record, L"SM06");
    if (depth && invert >= static_cast<int>(host::WtoF(*depth)))
        return;
    PutBoxPitDepth(*record, invert, values);
    (void)hostutil::WriteXDataStrings(pit, kxcomn::kAttributeApp, *record);
}

// The pit size table's folder below the standard-parts folder, as KX_LINK names it.
std::wstring BoxPitLinkFolder(const std::wstring& table)
{
    std::wstring folder = table.substr(0, table.find_last_of(L"\\/") + 1);
    const std::wstring parts = ReadSetting(L"環境設定", L"標準部品");
    if (!parts.empty() && folder.starts_with(parts))
        folder.erase(0, parts.size());
    return folder;
}

// A pit preview added to model space with its records; null when its table gives no attribute
// rows or it cannot be added.
host::ObjectId CommitBoxPit(CBoxView& palette, host::BlockReference& preview,
                            const std::wstring& table, const BoxCommitValues& values,
                            bool takesLevel)
{
    host::StringList record;
    if (KxceComn_LoadPartAttributes(table, record) != 0)
        return {};
    std::unique_ptr<host::DbObject> copy = preview.Clone();
    auto* pit = dynamic_cast<host::BlockReference*>(copy.get());
    host::ObjectId id;
    if (pit == nullptr || RuleComn_addEntity(pit, &id) != 0 || id.IsNull())
        return {};
    (void)copy.release();
    KxComn_ExChangeProperties(id, 0);
    (void)hostutil::WriteXDataStrings(
        id, kxcomn::kLinkApp,
        {host::Format(L"0|||01|%s|%d|", BoxPitLinkFolder(table), palette.DoubleLine() ? 1 : 0)});
    if (takesLevel) {
        const int invert = BoxInvertOf(BoxLevelValue(palette), values.reference,
                                       values.outerDiameter);
        PutBoxPitDepth(record, invert, values);
    } else {
        PutBoxAttribute(record, L"S401", L"0");
    }
    (void)hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, record);
    return id;
}

// The route-mark preview of the pair added to model space: a copy of the reshaped preview block;
// null when there is none or it cannot be added.
host::ObjectId AddBoxRouteMark(const host::BlockReference* preview)
{
    if (preview == nullptr)
        return {};
    std::unique_ptr<host::DbObject> copy = preview->Clone();
    auto* mark = dynamic_cast<host::BlockReference*>(copy.get());
    host::ObjectId id;
    if (mark == nullptr || RuleComn_addEntity(mark, &id) != 0 || id.IsNull())
        return {};
    (void)copy.release();
    return id;
}

// The piece of the pipe start-end: a route-line block in single-line mode, in double-line mode
// the pair's route-mark block (made anew when the pair has none) stretched along it; its size and
// height notes.
host::ObjectId MakeBoxPipePiece(CBoxView& palette, const host::Point3d& start,
                                const host::Point3d& end, const std::wstring& height,
                                const host::BlockReference* markPreview)
{
    host::ObjectId id;
    if (!palette.DoubleLine()) {
        host::Line line(start, end);
        if (RuleComn_rootBlock(&line, start, end, &id, nullptr) != 0 || id.IsNull())
            return {};
        (void)PipeComn_MakeSizeHeightNote(id, start, end, palette.diameter.c_str(),
                                          height.c_str(), -1, nullptr, nullptr);
        return id;
    }
    id = AddBoxRouteMark(markPreview);
    if (id.IsNull() &&
        (PipeComn_MakeRouteMarkBlock(&id, palette.outerDiameter) != 0 || id.IsNull()))
        return {};
    if (auto open = host::OpenForWrite<host::BlockReference>(id)) {
        (void)open->SetPosition(start);
        (void)PipeComn_UpdateSizeHeightNotes({start, end, start, end}, *open, 0,
                                             palette.diameter.c_str(), height.c_str(),
                                             palette.material.c_str(), -1, nullptr);
    }
    PipeComn_RemoveXData(id, L"T_ATT");
    return id;
}

// The hidden lines where the new pipe meets the pits at its ends: each of them cut under the
// pipe, then the pipe's own decision against them. The route knows its pits, so the drawing is
// not searched for what touches the pipe's ends.
void HideBoxPipeEnds(host::ObjectId pipe, host::ObjectId startPit, host::ObjectId endPit)
{
    host::ObjectIdList ends;
    for (const host::ObjectId& pit : {startPit, endPit})
        if (!pit.IsNull() && pit != pipe &&
            std::find(ends.begin(), ends.end(), pit) == ends.end())
            ends.push_back(pit);
    for (const host::ObjectId& part : ends)
        (void)KxceComn_HideUnderObject(part, pipe, nullptr, false);
    if (!ends.empty())
        (void)KxceComn_AutoHideEntity(pipe, nullptr, false, nullptr, nullptr, -1, &ends);
}

// The pipe's KX_LINK and KX_ATTR records.
void WriteBoxPipeRecords(CBoxView& palette, host::ObjectId pipe, double length, int centre,
                         const BoxCommitValues& values)
{
    std::wstring key;
    KxComn_SplitProduct(key, 1, palette.kindTablePath.c_str(), nullptr, 2);
    (void)hostutil::WriteXDataStrings(
        pipe, kxcomn::kLinkApp,
        {host::Format(L"%s%s|%s|%s|CONTINUOUS|%s|%d|", key, palette.material,
                      palette.singleLineType, palette.singleLineWeight, palette.doubleLineWeight,
                      palette.DoubleLine() ? 1 : 0)});
    host::StringList record;
    if (KxceComn_LoadPartAttributes(palette.kindTablePath, record) != 0)
        return;
    PutBoxAttribute(record, L"S401", host::Format(L"%d", centre));
    PutBoxAttribute(record, L"S304", host::Format(L"%.*g", 15, length));
    PutBoxAttribute(record, L"S501", palette.kindCode);
    PutBoxAttribute(record, L"S120", palette.diameter);
    (void)SetAttributeValue(record, L"S014", KxComn_GetCurLineWeight());
    (void)SetAttributeValue(record, L"S013", KxComn_GetCurCeltype());
    PutBoxAttribute(record, L"S040", palette.material);
    const std::wstring slope = host::Format(L"S402|%.*g|6|1|99|1|", 15, values.ratio);
    bool replaced = false;
    for (std::wstring& row : record)
        if (row.starts_with(L"S402|")) {
            row = slope;
            replaced = true;
        }
    if (!replaced)
        record.push_back(slope);
    record.push_back(L"$P01|1|6|0|99|0|");
    record.push_back(L"$P02|1|6|0|99|0|");
    record.push_back(host::Format(L"$P40|%.1lf|6|0|99|0|", palette.outerDiameter));
    record.push_back(host::Format(L"$P03|%s|6|0|99|0|", host::SplitPath(palette.kindTablePath).baseName));
    (void)hostutil::WriteXDataStrings(pipe, kxcomn::kAttributeApp, record);
}

// The pipe of preview line from the route's last pit to the pit committed with it: its levels
// from the level combo, which the slope moves on by the pipe's length; pits at either end
// deepened to the pipe.
host::ObjectId CommitBoxPipe(CBoxView& palette, const host::Line& line,
                             const host::BlockReference* markPreview, host::ObjectId startPit,
                             host::ObjectId endPit, const BoxCommitValues& values)
{
    const host::Point3d start(line.Start().x, line.Start().y, 0.0);
    const host::Point3d end(line.End().x, line.End().y, 0.0);
    const double length = start.DistanceTo(end);
    const int startLevel = BoxLevelValue(palette);
    const int endLevel = AdvanceBoxLevel(startLevel, length, values.ratio);
    SetBoxLevelValue(palette, endLevel);
    int a = BoxInvertOf(startLevel, values.reference, values.outerDiameter);
    int b = BoxInvertOf(endLevel, values.reference, values.outerDiameter);
    DeepenBoxPit(startPit, a, values);
    DeepenBoxPit(endPit, b, values);
    a += values.groundDifference + values.outerDiameter / 2;
    b += values.groundDifference + values.outerDiameter / 2;
    if (values.ratio == 0.0)
        a = b;
    const int centre = a + (b - a) / 2;
    // The note gives the level from the reference the automatic notes fix, when they fix one.
    const std::wstring note =
        BoxNoteHeightText(centre, AutoAnno_Settings().pipe.tcbNotation, palette.outerDiameter);
    const host::ObjectId pipe = MakeBoxPipePiece(palette, start, end, note, markPreview);
    if (pipe.IsNull())
        return {};
    KxComn_ExChangeProperties(pipe, 0);
    WriteBoxPipeRecords(palette, pipe, std::floor(length + 0.5), centre, values);
    HideBoxPipeEnds(pipe, startPit, endPit);
    return pipe;
}

// The hidden lines of the parts each new piece of a split pipe meets, cut under the piece.
void HideAroundBoxPieces(const host::ObjectIdList& pieces)
{
    for (const host::ObjectId& piece : pieces) {
        host::ObjectIdList connected;
        (void)RuleComn_getGroupRootIDs(piece, connected, 0, 5);
        for (const host::ObjectId& part : connected)
            if (part != piece)
                (void)KxceComn_HideUnderObject(part, piece, nullptr, false);
    }
}

// Whether the drag's pipe preview line ends where it starts.
bool PipePreviewHasNoLength(CDrag& drag)
{
    for (int i = 0; i < drag.Length(); ++i) {
        std::wstring tag;
        auto* line = dynamic_cast<host::Line*>(drag.At(i, nullptr, &tag));
        if (line != nullptr && line->Id().IsNull() && tag.starts_with(L"RT "))
            return line->Start().DistanceTo(line->End()) <= 0.5;
    }
    return false;
}

BoxCommitValues BoxValuesOf(const CBoxView& palette)
{
    BoxCommitValues values;
    values.outerDiameter = static_cast<int>(palette.outerDiameter);
    values.allowance =
        BoxLevelAllowance(palette.customerName, ReadSetting(L"CUSTOM", L"桝深さ補正値"));
    values.groundDifference = static_cast<int>(palette.flGlDifference);
    const int position = static_cast<int>(
        host::Send(palette.Item(ids::kSlopeList), host::msg::kComboGetCurSel));
    values.ratio = BoxSlopeRatio(position);
    values.reference = box_ctl::SelectedText(palette.Item(ids::kReferenceList));
    return values;
}

}  // namespace

int CommitBoxPoint(CBoxView& palette, CDrag& drag)
{
    palette.diameter = palette.Item(ids::kDiameterList).Text();
    palette.material = box_ctl::SelectedText(palette.Item(ids::kMaterialList));
    // Without a size row for the diameter the pipe has no outer diameter: nothing is committed.
    if (palette.FindMaterialRow(palette.diameter) != 0)
        return 0;
    // A pick where the route already stands (the point the double-click dispatch types after
    // starting the route on its pit, a second click in place) would put a pit on the last one.
    if (!palette.m_ids.empty() && PipePreviewHasNoLength(drag))
        return 1;
    const BoxCommitValues values = BoxValuesOf(palette);
    std::vector<host::ObjectId> committed(static_cast<std::size_t>(drag.Length()));
    host::ObjectIdList made;
    host::ObjectId splitPit;
    host::ObjectId endPit;
    for (int i = 0; i < drag.Length(); ++i) {
        int enabled = 0;
        std::wstring tag;
        auto* pit = dynamic_cast<host::BlockReference*>(drag.At(i, &enabled, &tag));
        if (pit == nullptr || enabled == 0 || !pit->Id().IsNull() ||
            !(tag.starts_with(L"KV ") || tag.starts_with(L"KF ")))
            continue;
        const bool splits = tag.starts_with(L"KF ");
        // The route's first pit and a pit on an existing pipe take the level combo's depth.
        committed[i] = CommitBoxPit(palette, *pit, tag.substr(3), values,
                                    palette.m_ids.empty() || splits);
        if (committed[i].IsNull())
            continue;
        (splits ? splitPit : endPit) = committed[i];
    }
    if (!splitPit.IsNull() && !palette.splitPipe.IsNull()) {
        // The pipe the route left is rebuilt on both sides of its new pit.
        host::ObjectIdList pieces;
        if (PipeComn_ReplaceRouteAtPart(palette.splitPipe, splitPit, &pieces, 1, true, false) ==
                0 &&
            !pieces.empty()) {
            std::erase(palette.m_ids, palette.splitPipe);
            made.insert(made.end(), pieces.begin(), pieces.end());
            HideAroundBoxPieces(pieces);
        }
    }
    palette.splitPipe = {};
    host::ObjectId startPit = splitPit;
    if (startPit.IsNull() && !palette.m_ids.empty())
        startPit = palette.m_ids.back();
    if (endPit.IsNull() && palette.endPartType == 0)
        endPit = palette.endPart;
    host::ObjectId pipe;
    for (int i = 0; i < drag.Length(); ++i) {
        int enabled = 0;
        std::wstring tag;
        auto* line = dynamic_cast<host::Line*>(drag.At(i, &enabled, &tag));
        // In double-line mode the pair's drawn member is the route-mark block before the line.
        int markEnabled = 0;
        const host::BlockReference* mark = nullptr;
        if (line != nullptr && i > 0) {
            std::wstring markTag;
            mark = dynamic_cast<const host::BlockReference*>(
                drag.At(i - 1, &markEnabled, &markTag));
            if (mark == nullptr || !markTag.starts_with(L"RT ") || !mark->Id().IsNull()) {
                mark = nullptr;
                markEnabled = 0;
            }
        }
        if (line == nullptr || (enabled == 0 && markEnabled == 0) || !tag.starts_with(L"RT ") ||
            line->Start().DistanceTo(line->End()) <= 0.5)
            continue;
        committed[i] = CommitBoxPipe(palette, *line, mark, startPit, endPit, values);
        if (!committed[i].IsNull())
            pipe = committed[i];
    }
    host::ObjectIdList refresh;
    for (const host::ObjectId& id : committed)
        if (!id.IsNull()) {
            palette.m_ids.push_back(id);
            refresh.push_back(id);
        }
    const host::ObjectId endPart = palette.endPart;
    palette.endPart = {};
    if (!endPart.IsNull()) {
        // The route ends on an existing part: a pit joins the route, a pipe is rebuilt on both
        // sides of the route's last pit.
        if (palette.endPartType == 1) {
            host::ObjectIdList pieces;
            if (!endPit.IsNull() &&
                PipeComn_ReplaceRouteAtPart(endPart, endPit, &pieces, 1, true, false) == 0) {
                made.insert(made.end(), pieces.begin(), pieces.end());
                HideAroundBoxPieces(pieces);
            }
        } else {
            palette.m_ids.push_back(endPart);
            refresh.push_back(endPart);
            if (!pipe.IsNull())
                (void)KxceComn_HideUnderObject(endPart, pipe, nullptr, false);
        }
    }
    for (const host::ObjectId& id : made) {
        palette.m_ids.push_back(id);
        refresh.push_back(id);
    }
    if (!refresh.empty())
        KxceComn_Draw3DList(refresh, 2, 1);
    if (!endPart.IsNull())
        return 0;

    const host::Point3d at = drag.Data().point;
    drag.RemoveAll(1);
    (void)AddBoxPipePreview(palette, drag, at, at);
    if (AddBoxPitPreview(palette, drag, at, L"KV", -1) != 0)
        return 0;
    palette.Item(ids::kRouteAngle).SetText(palette.Item(ids::kPitAngle).Text());
    return 1;
}

}  // namespace tarvo::rack::box
