// The point call-back of the rack drag: the route after its first point.
#include "tarvo/rack/rack_route_callbacks.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_replacement.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/duct/core/entity_colours.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/linked/linked_records.h"
#include "tarvo/rack/palette/rack_palette_reads.h"
#include "tarvo/rack/palette/rack_slope_buttons.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/palette/rack_view_parts.h"
#include "tarvo/rack/rack_block_routines.h"
#include "tarvo/rack/rack_drag_joins.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_drag_updates.h"
#include "tarvo/rack/rack_finish_on_part.h"
#include "tarvo/rack/rack_fitting_generators.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_notify.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_piece_block.h"
#include "tarvo/rack/rack_piece_drawers.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/rack/rack_plan_link.h"
#include "tarvo/rack/rack_preview_commit.h"
#include "tarvo/rack/rack_preview_services.h"
#include "tarvo/rack/rack_riser_part_search.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"
#include "tarvo/rack/rack_utilities.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tarvo::rack {
namespace {

constexpr double kSameRoutePoint = 0.5;
constexpr double kLevelChange = 0.1;
constexpr int kBendMode = 0, kTeeMode = 1, kReducerBendMode = 4, kSlopeMode = 5;
constexpr int kBranchChange = 1, kSizeChange = 2;
constexpr wchar_t kNoJoinFromSection[] = L"\r\n断面からは繋げません。 ";

host::Point3d PointFlat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

bool SameRoutePoint(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= kSameRoutePoint;
}

host::Line* RubberBand(CDrag& drag)
{
    return drag.Length() > 0 ? dynamic_cast<host::Line*>(drag.At(drag.Length() - 1)) : nullptr;
}

bool InSection()
{
    return CurrentRackDocumentKind() == RackDocumentKind::LinkedSection;
}

void StopLocating(dragdata& drag)
{
    if (drag.drag != nullptr)
        drag.drag->locateClear();
    drag.locate.ids.clear();
    drag.locate.points.clear();
    drag.locateMode = 0;
}

struct PanelNow {
    int beam = 0, bend = 0, width = 0, height = 0;
    double level = 0.0;
};

PanelNow ReadPanel(const CCRackView& palette)
{
    PanelNow now;
    GetRackPanelValues(palette, {.beam = &now.beam,
                                 .bend = &now.bend,
                                 .width = &now.width,
                                 .height = &now.height,
                                 .level = &now.level});
    return now;
}

// The piece before the rubber band drawn along it at the palette's size (height and width
// exchanged in a section drawing).
void RedrawRubberPiece(CDrag& drag, host::Line& band, const PanelNow& now,
                       const CCRackView& palette)
{
    if (drag.Length() < 2)
        return;
    auto* mark = dynamic_cast<host::BlockReference*>(drag.At(drag.Length() - 2));
    if (mark == nullptr)
        return;
    const bool section = InSection();
    // Before the slope's first elbow is committed the piece is drawn at the slope angle.
    const double inclination = IsRackSlopeMode(palette) && GetRackSlopeStep(palette) == 1
                                   ? GetRackSlopeAngle(palette)
                                   : 0.0;
    (void)RackCore_RedrawPieceBlock(&band, band.Start(), band.End(), mark,
                                    section ? now.height : now.width,
                                    section ? now.width : now.height, false, L"", 0, inclination);
}

// The preview rebuilt for a changed size or level: a bend with size change, a slope set, a bend
// or a tee at the start of the rubber band, then a new rubber band. Null without a new band.
host::Line* RebuildForChange(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette,
                             host::Line& band)
{
    CDrag& set = *drag.drag;
    const host::Point3d start = PointFlat(band.Start());
    const host::Point3d end = PointFlat(band.End());
    const host::ObjectId last = pieces.back();
    palette.shapeChangeMode = 0;
    if (GetRackPartType(last) != kStraightType)
        return nullptr;
    RackPreviewSymbolCounts counts;
    (void)CountRackPreviewSymbols(set, counts);
    host::Point3d a0, a1;
    if (RuleComn_rootPoint(last, a0, a1, false) != 0)
        return nullptr;
    const host::Point3d far = start.DistanceTo(a0) > start.DistanceTo(a1) ? a0 : a1;
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    RackCore_GetSizeState(w1, h1, w2, h2);
    if (counts.elbows > 0) {
        const host::Point3d f = set.Length() > 0 && dynamic_cast<host::BlockReference*>(set.At(0))
                                    ? PointFlat(static_cast<host::BlockReference*>(set.At(0))->Position())
                                    : start;
        const bool atEnd = f.DistanceTo(a0) <= 1.0 || f.DistanceTo(a1) <= 1.0;
        if (w2 != w1 && atEnd) {
            const host::Point3d from = f.DistanceTo(a0) > f.DistanceTo(a1) ? a0 : a1;
            (void)RackCore_BuildPreview(kReducerBendMode, set, start, from, end, {}, {}, palette);
            palette.shapeChangeMode = kSizeChange;
        } else if (std::abs(RackBranchLevel - RackRouteLevel) >= kLevelChange) {
            RackRisingFlag = RackRouteLevel >= RackBranchLevel ? 1 : 0;
            RackCore_SetSizeState(w2, h2, w2, h2);
            (void)RackCore_BuildPreview(kSlopeMode, set, start, far, end, {}, {}, palette);
            RackCore_SetSizeState(w1, h1, w2, h2);
        } else {
            (void)RackCore_BuildPreview(kBendMode, set, start, far, end, {}, {}, palette);
        }
    } else if (counts.tees > 0) {
        (void)RackCore_BuildPreview(kTeeMode, set, start, a0, a1, end, {}, palette);
        palette.shapeChangeMode = kBranchChange;
    } else {
        return nullptr;
    }
    return AppendRackStraightPreview(start, end, set, palette);
}

// After a reducer (the preview ending in a fitting, the reducer, the route mark and the rubber
// band) the piece runs on from the reducer's far connection point c (the one away from the
// fitting before it, w): it is drawn along the line through c in the direction from the band's
// end to w, between the feet of the perpendiculars from w and from the drag point. A reducer
// whose far point lies 5 or less from its position starts the band at w instead. Nothing without
// an enabled reducer there.
struct RackPieceAxis {
    host::Point3d start, end;
};
std::optional<RackPieceAxis> AlignAfterRackReducer(CDrag& set, host::Line& band,
                                                   const host::Point3d& dragPoint)
{
    const int n = set.Length();
    if (n < 4)
        return std::nullopt;
    int enabled = 0;
    auto* reducer = dynamic_cast<host::BlockReference*>(set.At(n - 3, &enabled));
    const auto* before = dynamic_cast<const host::BlockReference*>(set.At(n - 4));
    if (reducer == nullptr || before == nullptr || enabled == 0 ||
        GetRackPartTypeOfBlock(*reducer) != kHopperType)
        return std::nullopt;
    const host::Point3d w = PointFlat(before->Position());
    const host::Point3d r = PointFlat(reducer->Position());
    std::vector<host::Point3d> ports;
    (void)KxComn_GetConnectPoint(reducer, ports, KXCONECT_LAYER.c_str(), nullptr);
    if (ports.empty())
        return std::nullopt;
    // The reducer sits on its middle: its far point is the one away from the fitting.
    host::Point3d c = PointFlat(ports.front());
    for (const host::Point3d& port : ports)
        if (PointFlat(port).DistanceTo(w) > c.DistanceTo(w))
            c = PointFlat(port);
    if (c.DistanceTo(r) <= 5.0) {
        (void)band.SetStart(w);
        return std::nullopt;
    }
    const host::Point3d end = PointFlat(band.End());
    const double angle = std::atan2(w.y - end.y, w.x - end.x);
    const host::Point3d along(c.x + std::cos(angle), c.y + std::sin(angle), 0.0);
    host::Point3d start, finish;
    (void)RackCore_PerpendicularFoot(c, along, w, start);
    (void)RackCore_PerpendicularFoot(c, along, PointFlat(dragPoint), finish);
    return RackPieceAxis{start, finish};
}

// The cursor moved without a part under it: the rubber band follows, a changed size or level
// reshapes the preview, and the drag updates follow the cursor.
int FollowCursor(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette, host::Line* band)
{
    CDrag& set = *drag.drag;
    (void)band->SetEnd(PointFlat(drag.point));
    const int n = set.Length();
    set.SetEntEnable(n - 1, 0);
    if (n >= 2)
        set.SetEntEnable(n - 2, 1);
    const PanelNow now = ReadPanel(palette);
    auto* first = dynamic_cast<host::BlockReference*>(set.At(0));
    const bool firstIsFitting =
        first != nullptr && GetRackPartTypeOfBlock(*first) != kStraightType;
    if ((n == 2 && !firstIsFitting && !pieces.empty()) || pieces.empty()) {
        RedrawRubberPiece(set, *band, now, palette);
        RackStraightPieceStyle = now.beam;
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        RackCore_GetSizeState(w1, h1, w2, h2);
        RackCore_SetSizeState(w1, h1, now.width, now.height);
        RackRouteLevel = now.level;
        DuctCore_SetDragColor(set, RackState().colourIndex);
        return 0;
    }
    RackStraightPieceStyle = now.beam;
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    RackCore_GetSizeState(w1, h1, w2, h2);
    const bool changed = now.width != w2 || now.height != h2 ||
                         (!InSection() && std::abs(now.level - RackRouteLevel) >= kLevelChange);
    if (changed) {
        // The palette settles its level, width and height lists as when the user picks in them.
        NotifyRackPaletteSelections(
            palette, {view_ids::kLevelList, view_ids::kWidthList, view_ids::kHeightList});
        const host::ObjectId last = pieces.back();
        if (host::StartsWithCaseless(duct::PartNameOf(last), L"RT")) {
            RackCore_SetSizeState(static_cast<int>(host::WtoF(duct::AttrText(last, L"S121"))),
                                  static_cast<int>(host::WtoF(duct::AttrText(last, L"S122"))),
                                  w2, h2);
            RackBranchLevel = host::WtoF(duct::AttrText(last, L"S401"));
        } else {
            RackCore_SetSizeState(w2, h2, w2, h2);
            RackBranchLevel = RackRouteLevel;
        }
        RackCore_GetSizeState(w1, h1, w2, h2);
        RackCore_SetSizeState(w1, h1, now.width, now.height);
        RackRouteLevel = now.level;
        if (InSection())
            RackBranchLevel = now.level;
        if (host::Line* rebuilt = RebuildForChange(drag, pieces, palette, *band))
            band = rebuilt;
    }
    (void)RackCore_DragUpdate(drag, palette, *band, pieces);
    if (const std::optional<RackPieceAxis> aligned =
            AlignAfterRackReducer(set, *band, drag.point)) {
        host::Line drawn(aligned->start, aligned->end);
        RedrawRubberPiece(set, drawn, now, palette);
    } else {
        RedrawRubberPiece(set, *band, now, palette);
    }
    DuctCore_SetDragColor(set, RackState().colourIndex);
    return 0;
}

// Where the last piece's axis and the located piece's axis, both extended, meet, when the
// corner they make there (from the located piece's far end round to the last piece's far end,
// counter-clockwise) is 90, 135, 225 or 270 degrees within 1; none otherwise.
std::optional<host::Point3d> RightAngleCorner(host::ObjectId last, host::ObjectId located)
{
    host::Point3d a, b, c, d;
    if (GetRackPartType(last) != kStraightType || RuleComn_rootPoint(last, a, b, false) != 0 ||
        RuleComn_rootPoint(located, c, d, false) != 0)
        return std::nullopt;
    a = PointFlat(a), b = PointFlat(b), c = PointFlat(c), d = PointFlat(d);
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denominator = rx * sy - ry * sx;
    if (std::abs(denominator) < 1e-9)
        return std::nullopt;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    const host::Point3d corner(a.x + t * rx, a.y + t * ry, 0.0);
    const host::Point3d lastFar = corner.DistanceTo(a) > corner.DistanceTo(b) ? a : b;
    const host::Point3d locatedFar = corner.DistanceTo(c) > corner.DistanceTo(d) ? c : d;
    const double degrees = 180.0 / std::acos(-1.0);
    double turn = (std::atan2(lastFar.y - corner.y, lastFar.x - corner.x) -
                   std::atan2(locatedFar.y - corner.y, locatedFar.x - corner.x)) *
                  degrees;
    while (turn < 0)
        turn += 360.0;
    while (turn >= 360.0)
        turn -= 360.0;
    for (const double snap : {90.0, 135.0, 225.0, 270.0})
        if (std::abs(turn - snap) <= 1.0)
            return corner;
    return std::nullopt;
}

// A part under the cursor: it becomes the part the route ends on, the drag ending at its
// junction with the rubber band.
bool HasRiserRackPart(host::ObjectId part, const host::Point3d& point)
{
    host::ObjectId rackPart;
    int beam = 0, width = 0, height = 0;
    double level = 0.0;
    return RackCore_FindRiserRackPart(part, point, rackPart, beam, level, width, height);
}

// The junction on a located straight piece turned to the drag's snap angle: the point of the
// piece that a ray from the rubber band's start, turned from the piece's direction in steps of
// that angle, reaches nearest the junction. The piece's ends are its free ends as the route-part
// test reports them (the rail's side picked, answer 0, keeps the ray off the piece's extension),
// else its axis ends. The junction as it was without a snap angle or a hit.
host::Point3d SnappedJunction(const dragdata& drag, const host::Line& band, host::ObjectId piece,
                              const host::Point3d& junction)
{
    const double step = drag.drag != nullptr ? drag.drag->GetSnapAngle() : 0.0;
    if (step <= 0.0)
        return junction;
    const host::Point3d pick = PointFlat(drag.point);
    host::Point3d first, second;
    const int test = KxceComn_GetRoutePartEnds(piece, &first, &second, &pick, kRackRouteKind);
    if (test <= 0 && RuleComn_rootPoint(piece, first, second, false) != 0)
        return junction;
    const host::Intersect mode =
        test == 0 ? host::Intersect::ExtendArgument : host::Intersect::ExtendBoth;
    host::Point3d corrected = junction;
    if (RuleComn_getCorrectPoint(
            static_cast<int>(step),
            {PointFlat(first), PointFlat(second), junction, PointFlat(band.Start())}, junction, 3,
            mode, corrected) != 0)
        return junction;
    return PointFlat(corrected);
}

// Toward a located fitting or equipment with the drag's snap angle: the rubber band's start
// slides along the last piece to where a ray from the part's connection point, turned from the
// piece's direction in steps of that angle, meets the piece's line, and the whole preview moves
// with it (of a line only its start). Nothing without a snap angle, a readable last piece or a
// hit.
void SnapBandStartToPart(dragdata& drag, const host::ObjectIdList& pieces, host::Line& band,
                         const host::Point3d& junction)
{
    CDrag* set = drag.drag;
    const double step = set != nullptr ? set->GetSnapAngle() : 0.0;
    if (step <= 0.0 || pieces.empty() || set->Length() < 2)
        return;
    const host::ObjectId last = pieces.back();
    const host::Point3d start = PointFlat(band.Start());
    // The piece's route ends (its start first, so that the search runs on past its end), else
    // the ends the route rule reports.
    host::Point3d first, second;
    const int test = KxceComn_GetRoutePartEnds(last, &first, &second, &start, kRackRouteKind);
    if (RuleComn_rootPoint(last, first, second, false) != 0 && test <= 0)
        return;
    const host::Intersect mode =
        test == 0 ? host::Intersect::ExtendArgument : host::Intersect::ExtendBoth;
    host::Point3d corrected;
    if (RuleComn_getCorrectPoint(static_cast<int>(step),
                                 {PointFlat(first), PointFlat(second), start, junction}, start, 3,
                                 mode, corrected) != 0)
        return;
    const auto* mark = dynamic_cast<const host::BlockReference*>(set->At(set->Length() - 2));
    if (mark == nullptr)
        return;
    const host::Vector3d shift = PointFlat(corrected) - PointFlat(mark->Position());
    for (int i = 0; i < set->Length(); ++i) {
        if (auto* reference = dynamic_cast<host::BlockReference*>(set->At(i)))
            (void)reference->SetPosition(reference->Position() + shift);
        else if (auto* line = dynamic_cast<host::Line*>(set->At(i)))
            (void)line->SetStart(line->Start() + shift);
    }
}

int LocateEndPart(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette,
                  host::Line& band)
{
    if (InSection()) {
        StopLocating(drag);
        host::Print(kNoJoinFromSection);
        return -1;
    }
    const host::ObjectId part = drag.locate.ids.front();
    if (KxceComn_CheckEntityLayerLock(part, false) != 0 ||
        SameRoutePoint(band.Start(), drag.point)) {
        StopLocating(drag);
        return 0;
    }
    RackEngineState& state = RackState();
    state.endPart = part;
    host::Point3d junction = PointFlat(drag.point);
    if (GetRackPartType(part) == kStraightType) {
        junction = SnappedJunction(drag, band, part,
                                   PointFlat(RuleComn_partsIntersect(&drag, &band, part)));
        if (!pieces.empty() && pieces.back() == part)
            state.endPart = {};
        if (palette.rightAngleConnection && !pieces.empty() && !state.endPart.IsNull())
            if (const auto corner = RightAngleCorner(pieces.back(), part))
                junction = *corner;
    } else {
        int count = 0, freeCount = 0;
        std::vector<host::Point3d> points;
        (void)FindFreeConnectPoint(part, drag.point, count, points, freeCount, junction,
                                   kRackRouteKind);
        junction = PointFlat(junction);
        // Without a free connection point only a riser section whose 45-degree bend is found
        // (and equipment) stays the end part.
        if (freeCount == 0 && GetRackPartType(part) != kEquipmentType &&
            !(GetRackPartType(part) == kRiserType && HasRiserRackPart(part, drag.point)))
            state.endPart = {};
        if (!state.endPart.IsNull())
            SnapBandStartToPart(drag, pieces, band, junction);
    }
    StopLocating(drag);
    if (!state.endPart.IsNull()) {
        drag.drag->Terminate();
        drag.drag->SetTerminatePoint(junction);
    }
    return 0;
}

// The route joined into the straight piece it ends on: one piece with the last piece when both
// run in one line, else the bend or tee the join makes, committed, and the last piece drawn to
// the fitting.
void JoinIntoPiece(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette,
                   host::ObjectId target, const host::Point3d& pick)
{
    RackEngineState& state = RackState();
    const host::ObjectId last = pieces.empty() ? host::ObjectId{} : pieces.back();
    if (!last.IsNull() && GetRackPartType(last) == kStraightType) {
        host::Point3d a, b, c, d;
        if (RuleComn_rootPoint(last, a, b, false) == 0 &&
            RuleComn_rootPoint(target, c, d, false) == 0 &&
            RuleComn_isDirection(a, b, c, d, true)) {
            host::ObjectId joined = last;
            RackCore_JoinPieces(joined, target);
            if (!joined.IsNull()) {
                std::replace(pieces.begin(), pieces.end(), last, joined);
                std::replace(palette.m_madeIds.begin(), palette.m_madeIds.end(), last, joined);
                KxceComn_Draw3D(joined, 0, 1);
                UpdateRackEndSymbols(joined);
                state.endPart = {};
            }
            return;
        }
    }
    int middle = 0;
    host::Point3d p1, p2, p3;
    (void)ComputeRackJoinPoints(drag, pieces, palette, middle, pick, p1, p2, p3);
    CDrag& set = *drag.drag;
    if (middle != 0)
        (void)RackCore_BuildPreview(kTeeMode, set, pick, p1, p2, p3, {}, palette);
    else
        (void)RackCore_BuildPreview(kBendMode, set, p1, p2, pick, {}, {}, palette);
    const std::size_t n = pieces.size();
    pieces.push_back(target);
    state.endPart = {};
    (void)RackCore_CommitPreview(drag, pieces, palette, nullptr, false);
    if (n == 0 || n - 1 >= pieces.size())
        return;
    const host::ObjectId before = pieces[n - 1];
    if (GetRackPartType(before) != kStraightType)
        return;
    host::Point3d meet;
    if (RuleComn_rootReplace2(before, pieces.back(), meet, nullptr, 2) != 0)
        return;
    UpdateRackEndSymbols(before);
    host::Point3d s, e;
    if (RuleComn_rootPoint(before, s, e, false) != 0)
        return;
    const host::ObjectId remade =
        RuleComn_rootMerge(&RackCore_MakePieceCurrentSize, before, s, meet, 0, kRackRouteKind);
    if (!remade.IsNull()) {
        KxceComn_Draw3D(remade, 0, 1);
        pieces[n - 1] = remade;
        std::replace(palette.m_madeIds.begin(), palette.m_madeIds.end(), before, remade);
    }
}

// In a linked pair the route goes on, in the other drawing, from the counterpart of the last
// piece: it becomes the palette's continuation target, at its link point with the section
// distance of the accepted point by the view letter (F: the link point as it is).
void FollowInLinkedDrawing(const host::ObjectIdList& pieces, CCRackView& palette,
                           const host::Point3d& q)
{
    host::Document* const current = host::DocumentManager::Get().Current();
    host::Document* linked = nullptr;
    if (pieces.empty() || current == nullptr || !CSecCtrl::GetPlanRecord(current, linked) ||
        linked == nullptr)
        return;
    const host::DocumentLock lock(*linked);
    host::ObjectId counterpart;
    host::Point3d point;
    if (GetRackPlanLink(pieces.back(), *linked, &point, &counterpart, 0) != 0 ||
        counterpart.IsNull())
        return;
    const std::wstring& letter = palette.sectionDirectionCode;
    if (letter == L"A")
        point.x = q.x;
    else if (letter == L"B")
        point.x = q.y;
    else if (letter == L"C")
        point.x = -q.x;
    else if (letter == L"D")
        point.x = -q.y;
    palette.linkedObject = counterpart;
    palette.linkedPoint = point;
}

// An accepted point: the preview committed, then the next preview, or the join into the end
// part (answer 1).
int AcceptPoint(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette, host::Line& band)
{
    CDrag& set = *drag.drag;
    const host::Point3d q = PointFlat(drag.point);
    const host::Point3d start = PointFlat(band.Start());
    if (SameRoutePoint(start, q))
        return 0;
    palette::EnableSlopeControls(palette, true);
    host::Point3d end = q;
    (void)RackCore_CommitPreview(drag, pieces, palette, &end, true);
    RackEngineState& state = RackState();
    if (state.endPart.IsNull()) {
        (void)RackCore_BuildPreview(kBendMode, set, q, start, q, {}, {}, palette);
        (void)AppendRackStraightPreview(q, q, set, palette);
        const PanelNow now = ReadPanel(palette);
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        RackCore_GetSizeState(w1, h1, w2, h2);
        RackCore_SetSizeState(now.width, now.height, w2, h2);
        RackBranchLevel = now.level;
        if (state.rightAngleFromOption) {
            palette.rightAngleConnection = false;
            state.rightAngleFromOption = false;
        }
        FollowInLinkedDrawing(pieces, palette, q);
        return 0;
    }
    host::ObjectId target = state.endPart;
    int type = GetRackPartType(target);
    // A riser section or 45-degree bend ends the route on its 45-degree bend, as on equipment.
    if (type == kRiserType || type == kFortyFiveType) {
        host::ObjectId rackPart;
        int beam = 0, width = 0, height = 0;
        double level = 0.0;
        if (RackCore_FindRiserRackPart(target, q, rackPart, beam, level, width, height)) {
            target = rackPart;
            state.endPart = rackPart;
            type = kEquipmentType;
        }
    }
    if (type == kStraightType) {
        JoinIntoPiece(drag, pieces, palette, target, q);
    } else {
        if (type == kEquipmentType && IsEquipmentRiserOn(palette))
            (void)RackCore_FinishOnPart(drag, target, palette, pieces);
        const host::ObjectId group = RuleComn_getGroupID(target, kRackRouteKind);
        host::ObjectIdList members;
        if (!group.IsNull() && RootComn_GetGroupMember(group, members) == 0) {
            for (const host::ObjectId member : members) {
                if (GetRackPartType(member) != kEquipmentType)
                    (void)RootComn_DelGroupMember(group, member);
                pieces.push_back(member);
            }
            state.endPart = {};
        }
    }
    if (!state.endPart.IsNull()) {
        pieces.push_back(state.endPart);
        state.endPart = {};
    }
    return 1;
}

}  // namespace

int RackCore_PointCallback(dragdata& drag, host::ObjectIdList& pieces, CCRackView& palette,
                           int accept)
{
    if (drag.drag == nullptr)
        return -1;
    host::Line* band = RubberBand(*drag.drag);
    if (band == nullptr)
        return -1;
    RackState().colourIndex = CurrentRackColourIndex();
    if (accept != 0)
        return AcceptPoint(drag, pieces, palette, *band);
    if (!drag.locate.ids.empty())
        return LocateEndPart(drag, pieces, palette, *band);
    return FollowCursor(drag, pieces, palette, band);
}

}  // namespace tarvo::rack
