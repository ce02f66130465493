// The move of an equipment move set: the parts shifted, the route pieces rebuilt to follow them,
// the views and hidden lines brought up to date.
#include "tarvo/routeedit/rework/equipment_route_move.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/drag_move_step.h"
#include "tarvo/routeedit/edit/duct_para_rewrites.h"
#include "tarvo/routeedit/edit/rebuild/hidden_line_bookkeeping.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/routeedit/edit/route_edit_refresh.h"
#include "tarvo/routeedit/rework/equipment_route_move_set.h"
#include "tarvo/common/rebuild/route_run.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_upkeep.h"

#include <vector>

namespace tarvo::routeedit {
namespace {

// Applies a finished move set to the drawing in a fixed order. The hidden lines around the pieces
// are first taken up with step 0, then the parts are placed, the pieces are rebuilt against them,
// and views and hidden lines are refreshed. The part in front of the list sets the shared offset
// in EquipmentMove(), which the other parts and the pieces then reuse. Pieces reach their parts
// through list indices, so the lists must stay as the walk built them until the move is done.
constexpr double kLineReach = 100.0;

host::Point3d ApplyFlat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

host::Point3d Shifted(const host::Point3d& p, const host::Point3d& offset)
{
    return {p.x + offset.x, p.y + offset.y, 0.0};
}

// Where the equipment's insertion point goes: the foot, along the move direction, of the line
// across it through the target.
host::Point3d EquipmentTarget(const host::Point3d& origin, const host::Point3d& target,
                              double directionDeg)
{
    // Two lines are crossed, each given by a start point and a second point kLineReach away. With
    // origin (0,0), target (30,40) and direction 0, the first runs along y = 0 and the second
    // along x = 30, so the result is (30,0): only the share of the drag along the route counts.
    host::Point3d along, across;
    RootComn_PointRotation2(origin, kLineReach, directionDeg, along);
    RootComn_PointRotation2(target, kLineReach, directionDeg + 90.0, across);
    // Starting from the origin means the equipment stays where it is if the intersection call
    // writes no point.
    host::Point3d meet = origin;
    (void)RootComn_IntersectionLineAndLine(origin, along, target, across, meet);
    return ApplyFlat(meet);
}

void MoveParts(EquipmentMoveSet& set, const host::Point3d& target)
{
    EquipmentMoveValues& move = EquipmentMove();
    // The offset of an earlier move is still held here, as the values outlive one command.
    move.offset = {};
    for (std::size_t i = 0; i < set.parts.size(); ++i) {
        MovedPartRecord& record = set.parts[i];
        const host::Point3d old = InsertionPointOf(record.part);
        host::Point3d moved;
        // Only the first record is projected onto the move direction. It must be the equipment,
        // since each later part is shifted by the offset worked out here.
        if (i == 0) {
            moved = EquipmentTarget(old, target, move.directionDeg);
            move.offset = {moved.x - old.x, moved.y - old.y, 0.0};
        } else {
            moved = Shifted(old, move.offset);
        }
        (void)SetBlockPosition(record.part, moved);
        // Read again after the placement, because RebuildPiece snaps linked ends to these points
        // and would otherwise pull them back to the old position.
        record.points = ConnectPointsOf(record.part);
        record.pointCount = static_cast<int>(record.points.size());
    }
}

const MovedPartRecord* LinkedPart(const EquipmentMoveSet& set, const MoveLink& link)
{
    // An unset link, or an index outside the lists, gives null, and the caller then keeps the
    // plainly shifted end.
    if (!link.IsSet() || link.record < 0 ||
        static_cast<std::size_t>(link.record) >= set.parts.size())
        return nullptr;
    const MovedPartRecord& part = set.parts[static_cast<std::size_t>(link.record)];
    if (link.point < 0 || static_cast<std::size_t>(link.point) >= part.points.size())
        return nullptr;
    return &part;
}

// Rebuilds the piece along its new ends: shifted whole, or one end moved with the part it hangs
// on, the linked ends snapped onto their parts' connection points.
void RebuildPiece(const EquipmentMoveSet& set, const MovedPieceRecord& record)
{
    const std::vector<host::Point3d> connections = ConnectPointsOf(record.piece);
    if (connections.size() < 2)
        return;
    // The length marks are a second pair of ends, kept apart from the connection points; without
    // two of them the connection points stand in.
    std::vector<host::Point3d> lengths = MarksOn(record.piece, KXLENGTH_LAYER);
    if (lengths.size() < 2)
        lengths = connections;
    const host::Point3d& o = EquipmentMove().offset;
    const bool shifted = record.mode == kPieceShifted;
    // A shifted piece moves both ends, a stretched one just the end named by nearEnd. A piece from
    // (0,0) to (100,0) with nearEnd 1 and offset (30,0) becomes (30,0) to (100,0), and its
    // quantity drops from 100 to 70.
    const bool firstMoves = shifted || record.nearEnd == 1;
    const bool secondMoves = shifted || record.nearEnd == 2;
    host::Point3d c0 = firstMoves ? Shifted(connections[0], o) : ApplyFlat(connections[0]);
    host::Point3d l0 = firstMoves ? Shifted(lengths[0], o) : ApplyFlat(lengths[0]);
    host::Point3d c1 = secondMoves ? Shifted(connections[1], o) : ApplyFlat(connections[1]);
    host::Point3d l1 = secondMoves ? Shifted(lengths[1], o) : ApplyFlat(lengths[1]);
    if (firstMoves)
        if (const MovedPartRecord* part = LinkedPart(set, record.linkA)) {
            c0 = part->points[static_cast<std::size_t>(record.linkA.point)];
            // At a symbol the length runs to the insertion point, not to the connection point. At
            // the equipment (kind 0) the shifted length mark is kept.
            if (part->kind != 0)
                l0 = InsertionPointOf(part->part);
        }
    if (secondMoves)
        if (const MovedPartRecord* part = LinkedPart(set, record.linkB)) {
            c1 = part->points[static_cast<std::size_t>(record.linkB.point)];
            if (part->kind != 0)
                l1 = InsertionPointOf(part->part);
        }
    (void)RootReplaceBlockByKind(RouteKindOf(record.piece), record.piece, c0, c1, l0, l1);
    (void)RouteEdit_SetQuantity(record.piece, l0.DistanceTo(l1), L"S304");
}

void RedrawPiece(const EquipmentMoveSet& set, const MovedPieceRecord& record)
{
    // The snapshot has to be taken before RebuildPiece changes the piece, as the redraw works from
    // the old run and from the old ends stored in the record.
    RoutePieceSnapshot snapshot;
    (void)CollectRouteRun(record.piece, snapshot, nullptr);
    const int annotations = CountAnnotationEntities(snapshot.copies);
    RebuildPiece(set, record);
    RedrawRoutePartBetween(record.piece, record.point0, record.point1, snapshot.origin,
                           snapshot.copies, snapshot.linePoints, snapshot.gapPoints, nullptr,
                           nullptr, nullptr, nullptr);
    // Without annotation entities in the first snapshot, a second pass collects the rebuilt run
    // and redraws it between the ends as they now stand.
    if (annotations != 0)
        return;
    RoutePieceSnapshot again;
    (void)CollectRouteRun(record.piece, again, nullptr);
    const std::vector<host::Point3d> ends = ConnectPointsOf(record.piece);
    if (ends.size() >= 2)
        RedrawRoutePartBetween(record.piece, ends[0], ends[1], again.origin, again.copies,
                               again.linePoints, again.gapPoints, nullptr, nullptr, nullptr,
                               nullptr);
}

}  // namespace

void MoveEquipmentSet(EquipmentMoveSet& set, const host::Point3d& base, const host::Point3d& target)
{
    if (set.parts.empty())
        return;
    const host::Point3d origin = InsertionPointOf(set.parts.front().part);
    // The drag from base to target is carried over to the insertion point. Origin (100,50), base
    // (10,10) and target (40,30) give (130,70); with direction 0 the equipment then lands on
    // (130,50) and the offset is (30,0).
    const host::Point3d goal{origin.x - base.x + target.x, origin.y - base.y + target.y, 0.0};

    // One list per piece, filled by step 0 before anything moves and handed back under the same
    // index to steps 1 and 2 after the move.
    std::vector<host::ObjectIdList> related(set.pieces.size());
    host::ObjectIdList done;
    for (std::size_t i = 0; i < set.pieces.size(); ++i)
        (void)RedoHiddenLinesAroundPart(0, set.pieces[i].piece, related[i], done);

    // All parts move before the first piece is rebuilt, since a piece can hang on two parts and
    // needs the new connection points of both as well as the offset.
    MoveParts(set, goal);
    for (const MovedPieceRecord& record : set.pieces)
        RedrawPiece(set, record);

    host::ObjectIdList parts, pieces;
    for (const MovedPartRecord& record : set.parts)
        parts.push_back(record.part);
    for (const MovedPieceRecord& record : set.pieces)
        pieces.push_back(record.piece);
    RouteEdit_RefreshRecordViews(parts, pieces);

    for (std::size_t i = 0; i < set.pieces.size(); ++i) {
        (void)RedoHiddenLinesAroundPart(1, set.pieces[i].piece, related[i], done);
        (void)RedoHiddenLinesAroundPart(2, set.pieces[i].piece, related[i], done);
    }
    for (const MovedPartRecord& record : set.parts)
        if (record.kind == 0)
            (void)KxceComn_AutoHideEntity(record.part);
    for (const host::ObjectId piece : pieces) {
        (void)KxceComn_AutoHideEntity(piece);
        (void)RuleComn_blockRefresh(piece);
    }
    PipeComn_UpdateDisplay();
}

}  // namespace tarvo::routeedit
