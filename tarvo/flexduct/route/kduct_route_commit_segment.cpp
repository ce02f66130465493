// The commit of a straight segment: merged into the route's last piece when it runs on in the
// same direction and size, pulled onto the symbol or fitting it leaves, laid out and added as a
// route piece.
#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_texts.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/flexduct/linked/flex_linked_update.h"
#include "tarvo/flexduct/linked/flex_plan_counterparts.h"
#include "tarvo/flexduct/kduct/flex_size_notes.h"
#include "tarvo/flexduct/linked/flex_model_updates.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"
#include "tarvo/flexduct/kduct/kduct_entities.h"
#include "tarvo/flexduct/kduct/kduct_piece_block.h"
#include "tarvo/flexduct/kduct/kduct_piece_makers.h"
#include "tarvo/flexduct/kduct/kduct_route_commit_run.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/duct/piece/piece_styles.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/kduct/flex_route_forms.h"
#include "tarvo/flexduct/flex_route_values.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tarvo::duct::flex {

namespace {

constexpr int kCommitEquipmentKind = 0;
constexpr int kCommitPieceKind = 1;
constexpr int kCommitTeeKind = 3;
constexpr int kCommitHopperKind = 10;

// The line a segment is committed along: a line preview itself, the line after an "RTM" block,
// or the line between an "RT" block's first two connection points (made here).
struct SegmentLine {
    host::Line* line = nullptr;
    std::unique_ptr<host::Line> made;
    bool block = false;       // the preview is a piece block
    bool singleLine = false;  // an "RT" block, not "RTM"
};

std::optional<SegmentLine> SegmentLineOf(const KDuctCommitRun& run, int index, host::Entity* entity,
                                         const std::wstring& name)
{
    SegmentLine segment;
    if (auto* line = host::Cast<host::Line>(entity)) {
        segment.line = line;
        return segment;
    }
    segment.block = true;
    if (KDuctCommitNameBegins(name, L"RTM")) {
        segment.line = host::Cast<host::Line>(run.drag->At(index + 1));
        if (segment.line == nullptr)
            return std::nullopt;
        return segment;
    }
    std::vector<host::Point3d> points;
    if (KxComn_GetConnectPoint(entity, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return std::nullopt;
    segment.made = std::make_unique<host::Line>(points[0], points[1]);
    segment.line = segment.made.get();
    segment.singleLine = true;
    return segment;
}

std::wstring SegmentLengthText(double length)
{
    std::wstring text = host::Format(L"%lf", length);
    KDuctCore_TrimDecimalText(text, true);
    return text;
}

// After an "RBHPRR" reducer the next piece leaves from the reducer's connection point nearest
// the piece's end.
void StartAtLastReducer(const KDuctCommitRun& run, const std::wstring& name, host::Line& line)
{
    const KDuctDragState& state = KDuctDragSetupState().drag;
    if (!state.rbhprrFollowUp || state.sectionMode || !KDuctCommitNameBegins(name, L"RTM"))
        return;
    const host::ObjectIdList& parts = *run.routeParts;
    const auto reducer = std::find_if(parts.rbegin(), parts.rend(), [](host::ObjectId id) {
        return KDuctCommitNameBegins(KDuctCommitPartName(id), L"RBHPRR");
    });
    if (reducer == parts.rend())
        return;
    host::ObjectId target = *reducer;
    host::Point3d probe = line.End();
    host::Point3d near;
    if (KxComn_GetNearConnectPoint(target, probe, near, nullptr) == 0)
        (void)line.SetStart(near);
}

// The piece block laid out for good along the line with the palette's sizes.
void LayOutSegmentPiece(const KDuctCommitRun& run, host::Entity* entity, const host::Line& line,
                        const double* secondHeight)
{
    const CKDuctView& palette = *run.palette;
    const std::wstring height = KDuctCore_GetCenterHeightText(palette);
    host::Point3d a = line.Start();
    host::Point3d b = line.End();
    (void)KDuctCore_DrawPieceBlock(
        &line, a, b, entity, host::WtoF(palette.m_strSizeD.c_str()), false, false,
        run.materialNumber, false, nullptr, 0, 0.0, palette.m_strSizeD.c_str(),
        palette.m_strSizeW.c_str(), palette.m_strSizeH.c_str(), height.c_str(),
        palette.m_strUseCode.empty() ? nullptr : palette.m_strUseCode.c_str(), nullptr, nullptr, 0,
        L"ANSI31", secondHeight);
}

// Whether the segment runs on from the last piece: the same direction and, with REDUCER "OFF",
// for a round piece the palette's diameter.
bool ContinuesRoutePiece(const CKDuctView& palette, host::ObjectId piece, const host::Line& line)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0 ||
        !RuleComn_isDirection(start, end, line.Start(), line.End(), false))
        return false;
    if (!ReadOption(L"REDUCER").starts_with(L"OFF"))
        return true;
    std::wstring shape;
    DuctCore_GetAttrValue(piece, L"S016", shape);
    if (KDuctCommitNameBegins(shape, L"KAKU"))
        return true;
    std::wstring diameter;
    DuctCore_GetAttrValue(piece, L"S120", diameter);
    return !diameter.empty() &&
           host::WtoF(diameter.c_str()) == host::WtoF(palette.m_strSizeD.c_str());
}

// The last piece rebuilt to the segment's end in its place in both lists. False when the route
// rules made nothing (the piece stays).
bool MergeIntoRoutePiece(KDuctCommitRun& run, host::ObjectId piece, const host::Line& line)
{
    std::wstring plane;
    if (const auto record = hostutil::XDataStrings(piece, L"KX_PLANE"); record && !record->empty())
        plane = record->front();
    const host::ObjectId merged = RuleComn_rootMerge(&KDuctCore_MakePieceAlongLine, piece,
                                                     line.Start(), line.End(), 1, kCommitRouteKind);
    if (merged.IsNull())
        return false;
    std::replace(run.routeParts->begin(), run.routeParts->end(), piece, merged);
    std::replace(run.palette->m_undoIds.begin(), run.palette->m_undoIds.end(), piece, merged);
    KDuctCore_Make3DModel(merged, 0, 1);
    const tarvo::flexduct::FlexLinkedFlagScope segment(
        &tarvo::flexduct::FlexLinkedFlags::skipPlanLinked, true);
    KDuctCore_DragPart(nullptr, {merged}, *run.palette, plane.empty() ? nullptr : &plane, 0, 0,
                       nullptr);
    if (run.endPoint != nullptr)
        *run.endPoint = line.End();
    return true;
}

// The segment leaves the symbol or fitting at the connection point the route rules choose; an
// end the part encloses turns back round the new start, keeping the length.
void PullSegmentOntoPart(host::ObjectId part, host::Line& line)
{
    host::Point3d point;
    if (RuleComn_rootReplace3({line.Start(), line.End()}, part, point) != 0)
        return;
    const host::Point3d end = line.End();
    (void)line.SetStart(point);
    auto entity = host::OpenForRead<host::Entity>(part);
    if (!entity)
        return;
    const host::Result<host::Extents3d> extents = entity->GeomExtents();
    if (extents && RuleComn_PtInRect(*extents, end) != 0)
        (void)line.SetEnd(point - (end - point));
}

// A hopper after a route started at a symbol: the route's first part is rebuilt to reach it and
// keeps its three records.
void RebuildFirstPartToHopper(KDuctCommitRun& run, const host::Line& line)
{
    if (run.endPoint != nullptr)
        *run.endPoint = line.End();
    host::ObjectIdList& parts = *run.routeParts;
    constexpr std::array<const wchar_t*, 3> kRecords{L"KX_LINK", L"KX_ATTR", L"KX_DUCTPARA"};
    std::array<std::optional<host::StringList>, 3> records;
    for (std::size_t i = 0; i < kRecords.size(); ++i)
        records[i] = hostutil::XDataStrings(parts.front(), kRecords[i]);
    KDuctCore_RebuildEndPiece(KDuctCore_FindRiserPieceIndex(parts), parts);
    for (std::size_t i = 0; i < kRecords.size(); ++i)
        if (records[i])
            (void)hostutil::WriteXDataStrings(parts.front(), kRecords[i], *records[i]);
}

// After a tee "RBTH" the piece before it that runs in the segment's direction is rebuilt through
// the tee to the segment's end. True when rebuilt: the segment makes no part then.
bool MergeThroughTee(KDuctCommitRun& run, const host::Line& line)
{
    host::ObjectIdList& parts = *run.routeParts;
    const std::size_t count = parts.size();
    host::ObjectId replaced;
    const host::ObjectId rebuilt = KDuctCore_MergeThroughSymbol(
        &KDuctCore_MakePieceAlongLine, parts[count - 3], parts[count - 2], replaced, line.Start(),
        line.End(), 1, kCommitRouteKind);
    if (rebuilt.IsNull())
        return false;
    KDuctCore_Make3DModel(rebuilt, 0, 1);
    const host::ObjectId tee = parts.back();
    std::replace(parts.begin(), parts.end(), replaced, tee);
    parts.back() = rebuilt;
    std::replace(run.palette->m_undoIds.begin(), run.palette->m_undoIds.end(), replaced, rebuilt);
    return true;
}

// The segment added to the drawing: its own piece block, or the bare line as a route-line block.
KDuctCommitOutcome AddSegment(KDuctCommitRun& run, host::Entity* entity, const SegmentLine& segment,
                              std::wstring lengthText)
{
    const host::Line& line = *segment.line;
    if (run.endPoint != nullptr)
        *run.endPoint = line.End();
    KDuctCommitOutcome outcome;
    outcome.isPiece = true;
    if (segment.block) {
        if (RuleComn_addEntity(entity, &outcome.part) != 0)
            return {};
    } else {
        double length = 0.0;
        host::Line copy(line.Start(), line.End());
        if (RuleComn_rootBlock(&copy, line.Start(), line.End(), &outcome.part, &length) != 0)
            return {};
        lengthText = SegmentLengthText(length);
        const CKDuctView& palette = *run.palette;
        KDuctCore_DrawSizeNote(outcome.part, &line, 0, palette.m_strSizeD, palette.m_strSizeW,
                               palette.m_strSizeH, KDuctCore_GetCenterHeightText(palette));
        if (KDuctCommitNameBegins(KDuctCommitPartName(outcome.part), L"RT-")) {
            std::wstring layer;
            std::wstring linetype;
            int weight = 0;
            int colour = 0;
            if (RootComn_GetRootLineInfo(outcome.part, L"RT", layer, linetype, weight, colour) == 0)
                DuctParts_SetPartEntitiesStyle(outcome.part, layer, linetype, weight, colour);
        }
    }
    if (outcome.part.IsNull())
        return {};
    outcome.lengthText = std::move(lengthText);
    const host::ObjectIdList& parts = *run.routeParts;
    if (!parts.empty()) {
        if (KDuctCore_GetPartKind(parts.back()) == kCommitEquipmentKind)
            (void)RuleComn_kikiHide(parts.back(), outcome.part);
        if (const host::ObjectId group = RuleComn_getGroupID(parts.back(), kCommitRouteKind);
            !group.IsNull()) {
            std::wstring groupName;
            (void)RootComn_AddGroupMember(group, outcome.part, groupName);
        }
    }
    return outcome;
}

bool IsSymbolOrFittingKind(int kind)
{
    return (kind >= 2 && kind <= 12) || kind == 14 || kind == 999;
}

}  // namespace

KDuctCommitOutcome KDuctCommitSegment(KDuctCommitRun& run, int index, host::Entity* entity,
                                      const std::wstring& name)
{
    std::optional<SegmentLine> segment = SegmentLineOf(run, index, entity, name);
    if (!segment)
        return {};
    host::Line& line = *segment->line;
    StartAtLastReducer(run, name, line);
    const std::wstring lengthText = SegmentLengthText(line.Start().DistanceTo(line.End()));
    host::ObjectIdList& parts = *run.routeParts;
    if (parts.empty()) {
        if (segment->block)
            LayOutSegmentPiece(run, entity, line, nullptr);
        return AddSegment(run, entity, *segment, lengthText);
    }
    const host::ObjectId last = parts.back();
    const int lastKind = KDuctCore_GetPartKind(last);
    if (lastKind == kCommitEquipmentKind) {
        if (segment->block)
            LayOutSegmentPiece(run, entity, line, nullptr);
        return AddSegment(run, entity, *segment, lengthText);
    }
    if (lastKind == kCommitPieceKind) {
        if (ContinuesRoutePiece(*run.palette, last, line) && MergeIntoRoutePiece(run, last, line))
            return {};
        // The drag laid the block out in preview form only (its fixed content): added so, the
        // piece would lack its caps, hidden outline, hatching and texts.
        if (segment->block)
            LayOutSegmentPiece(run, entity, line, nullptr);
        return AddSegment(run, entity, *segment, lengthText);
    }
    if (!IsSymbolOrFittingKind(lastKind))
        return {};
    PullSegmentOntoPart(last, line);
    if (segment->singleLine) {
        if (auto* reference = host::Cast<host::BlockReference>(entity)) {
            double length = 0.0;
            (void)KDuctCore_LayoutSingleLinePiece(*reference, line, line.Start(), line.End(), 0,
                                                  &length);
        }
    }
    const KDuctDragState& state = KDuctDragSetupState().drag;
    const double levelChangeHeight = 1.0;
    const bool levelChange = state.levelChangeCountdown == 2 &&
                             (state.levelChangeDirection == 1 || state.levelChangeDirection == 2);
    if (segment->block)
        LayOutSegmentPiece(run, entity, line, levelChange ? &levelChangeHeight : nullptr);
    if (lastKind == kCommitHopperKind && state.lastPartKind == 2)
        RebuildFirstPartToHopper(run, line);
    if (lastKind == kCommitTeeKind && KDuctCommitNameBegins(KDuctCommitPartName(last), L"RBTH") &&
        state.lastPartKind == 2 && parts.size() > 2 && MergeThroughTee(run, line))
        return {};
    return AddSegment(run, entity, *segment, lengthText);
}

}  // namespace tarvo::duct::flex
