// The model of one route edit, built from the picked part.
#include "tarvo/routeedit/edit/route_edit_model_build.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_facts.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/duct/linked/route_edit_queries.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/routines/equal_spacing_queue.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/edit_collection.h"
#include "tarvo/routeedit/edit/edit_record_builders.h"
#include "tarvo/duct/core/edit_searches.h"
#include "tarvo/routeedit/edit/elbow_run_edit.h"
#include "tarvo/routeedit/edit/end_checks.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/rebuild/drag_copy.h"
#include "tarvo/routeedit/edit/riser_links.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/routines/route_services.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <memory>
#include <string>

namespace tarvo::routeedit {

namespace {

constexpr int kBuildPieceClass = 1;
// The class filter handed to the connection queries when only fittings are wanted; the class for
// equipment below works the same way, while the queries that gather pieces pass 0 as their class.
constexpr int kBuildFittingClass = 2;
constexpr int kBuildEquipmentClass = 5;

// The connection-point number of part at point; kNoRecordIndex when none lies there.
unsigned PointNumberAt(host::ObjectId part, const host::Point3d& point)
{
    // The query wants a counter as well, but only the number matters here. A negative number
    // becomes kNoRecordIndex, so callers can also use this function as a plain test of whether a
    // part has a connection point at a place.
    int count = 0;
    const int number = RootComn_GetConnectPointNo(part, point, count);
    return number < 0 ? kNoRecordIndex : static_cast<unsigned>(number);
}

// The common way out once previews and records may exist: it empties the drag, releases the
// model's records and hands back -1, so a caller can return its result directly. A message of 0
// prints nothing.
int RefuseWith(CDrag& drag, RouteEditModel& model, unsigned message)
{
    if (message != 0)
        host::Print(tarvo::LoadText(message));
    drag.RemoveAll(1);
    (void)ReleaseEditRecords(&model);
    return -1;
}

// Links the piece record's end at point to the moved-part record index.
void LinkPieceEnd(RouteEditPiece& piece, const host::Point3d& point, unsigned partIndex,
                  host::ObjectId part)
{
    // The nearer end takes the link, so point need not match an end exactly. With ends at x = 0
    // and x = 100 and a point at x = 100, the distances are 0 and 100 and the second end is
    // linked. A tie goes to the first end. The other end's link is left as it was, and a second
    // link to the same end replaces the first.
    const unsigned partPoint = PointNumberAt(part, point);
    if (piece.ends[1].DistanceTo(point) < piece.ends[0].DistanceTo(point)) {
        piece.endPart = partIndex;
        piece.endPartPoint = partPoint;
        piece.endEnd = 1;
    } else {
        piece.startPart = partIndex;
        piece.startPartPoint = partPoint;
        piece.startEnd = 0;
    }
}

// The rectangular-duct edit refuses a piece without a hopper, reducer or passing LJD140 tee at
// it (1398), or with an LJD140 tee that does not run along it (1397).
int CheckRectangularChoice(host::ObjectId group, host::ObjectId piece)
{
    host::ObjectIdList fittings;
    (void)RootComn_GetConnectBlock3(group, piece, fittings, nullptr, kBuildFittingClass, 0);
    // Locked layers are tested before the fittings are judged, so a locked neighbour refuses the
    // edit whatever kind it is.
    if (!fittings.empty() && AnyPartLayerLocked(fittings) != 0)
        return -1;
    // One fitting of an accepted kind is enough, but the loop still goes through the rest, because
    // a later tee can refuse the edit after an earlier fitting has made the piece usable.
    bool usable = false;
    for (const host::ObjectId fitting : fittings) {
        if (DuctCore_GetRbhpKind(fitting) != 0)
            usable = true;
        // Both outputs are required by the call and not read afterwards; only its return value
        // decides.
        int round = 0, rectangular = 0;
        if (DuctCore_IsLJD111OrLJD411(fitting, &round, &rectangular) != 0)
            usable = true;
        if (DuctCore_GetLJD140Kind(fitting) != 0) {
            if (DuctCore_IsFittingAlongPart(piece, fitting) != 0) {
                host::Print(tarvo::LoadText(tarvo::res::kRouteEditSideBranch));
                return -1;
            }
            usable = true;
        }
    }
    // A piece with no fittings at all also ends here, since the loop above had nothing to accept.
    if (!usable) {
        host::Print(tarvo::LoadText(tarvo::res::kRouteEditHopper));
        return -1;
    }
    return 0;
}

// The axis of the moving piece; in modes 0, 2 and 3 moved onto the part's insertion point.
void SetUpAxis(int mode, host::ObjectId movingPiece, host::ObjectId part)
{
    RouteEditState& state = RouteEditStateValue();
    const std::vector<host::Point3d> points = ConnectPointsOfPart(movingPiece);
    // With fewer than two connection points there is no direction to take, and the axis fields in
    // the shared state keep their former values.
    if (points.size() < 2)
        return;
    state.axisStart = points[0];
    state.axisEnd = points[1];
    state.axisAngle =
        KXComn_AngleAptitude(KxComn_C4O5I(RootComn_Get2PointAngle(points[1], points[0])));
    // Both further angles are built on the adjusted axis angle and adjusted again after the
    // addition. An axis angle of 30 gives 210 for the way back and 120 for the normal.
    state.axisAngleBack = KXComn_AngleAptitude(state.axisAngle + 180.0);
    state.axisAngleNormal = KXComn_AngleAptitude(state.axisAngle + 90.0);
    // In mode 1 the moving piece is the picked part itself, so its axis already lies where it
    // should, and axisOrigin is left untouched.
    if (mode == 1)
        return;
    // Each end is dropped at a right angle onto the line through the insertion point parallel to
    // the axis. For ends (0,0) and (500,0), angle 0 and an insertion point (200,50), the ends
    // become (0,50) and (500,50). The length 100 only supplies a second point to define each line.
    const host::Point3d origin = tarvo::InsertionPointOf(part);
    host::Point3d along;
    RootComn_PointRotation2(origin, 100.0, state.axisAngle, along);
    for (host::Point3d* end : {&state.axisStart, &state.axisEnd}) {
        host::Point3d across;
        RootComn_PointRotation2(*end, 100.0, state.axisAngleNormal, across);
        host::Point3d foot;
        // An end whose intersection fails stays where it was, so the two ends are handled
        // independently.
        if (RootComn_IntersectionLineAndLine(*end, across, origin, along, foot) == 0)
            *end = foot;
    }
    state.axisOrigin = origin;
}

// The parts that move with an equipment or symbol between two routes in line, and the two
// pieces that stretch on either side.
int BuildStraightThrough(CDrag& drag, int& counter, RouteEditModel& model,
                         const host::ObjectIdList& movedParts, const host::ObjectIdList& pieces)
{
    // The parts are recorded before the pieces, because a piece is accepted only when one of its
    // ends meets a part already in the model.
    const RouteEditState& state = RouteEditStateValue();
    for (const host::ObjectId moved : movedParts) {
        if (FindMovedPartRecord(model, moved) != kNoRecordIndex)
            continue;
        auto record = std::make_unique<RouteEditPart>();
        // The index is read before AppendPartPreview gets the counter by reference, so it names
        // the preview about to be added for this record. The same order is kept for the other
        // records built here.
        record->previewIndex = static_cast<unsigned>(counter);
        record->pointSource = 1;
        record->part = moved;
        const std::vector<host::Point3d> points = ConnectPointsOfPart(moved);
        record->connectCount = static_cast<int>(points.size());
        // Both lists start from the same connection points.
        record->movedPoints = points;
        record->initialPoints = points;
        const host::Point3d position = tarvo::InsertionPointOf(moved);
        // A part of type 0 gets a zero reference point; the others keep their distance from the
        // symbol point. With the symbol point at (100,0,0) and an insertion point at (130,0,0),
        // the reference is (30,0,0).
        record->referencePoint = PipeComn_PgetPartsType(moved) == 0
                                     ? host::Point3d()
                                     : host::Point3d() + (position - state.symbolPoint);
        FillMovedPartRouteData(*record);
        model.parts.push_back(std::move(record));
        model.members.push_back(moved);
        (void)AppendPartPreview(drag, counter, moved);
    }
    // Counts only the pieces really recorded. Pieces that are already in the model, have no
    // connection points or touch no moved part are passed over without using up one of the two
    // places.
    int made = 0;
    for (const host::ObjectId piece : pieces) {
        if (made == 2)
            break;
        if (FindPieceRecordIndex(model, piece) >= 0)
            continue;
        const std::vector<host::Point3d> ends = ConnectPointsOfPart(piece);
        if (ends.empty())
            continue;
        // The end that meets one of the moved parts.
        unsigned partIndex = kNoRecordIndex;
        host::Point3d meeting = ends[0];
        // The outer condition ends the search as soon as a part is found, since the break leaves
        // only the inner loop. The first match in record order wins.
        for (std::size_t i = 0; i < model.parts.size() && partIndex == kNoRecordIndex; ++i)
            for (const host::Point3d& end : ends)
                if (PointNumberAt(model.parts[i]->part, end) != kNoRecordIndex) {
                    partIndex = static_cast<unsigned>(i);
                    meeting = end;
                    break;
                }
        if (partIndex == kNoRecordIndex)
            continue;
        auto record = std::make_unique<RouteEditPiece>();
        record->previewIndex = static_cast<unsigned>(counter);
        // Type 2 is for a piece that stretches; the walk gives type 1 to the pieces that move
        // whole.
        record->type = 2;
        record->piece = piece;
        record->ends[0] = ends[0];
        // A piece with a single connection point uses it for both ends. The distances then tie in
        // LinkPieceEnd, which links the first end.
        record->ends[1] = ends.size() > 1 ? ends[1] : ends[0];
        // Both ends start unlinked, and just one is linked below, so the far end of the stretching
        // piece stays without a moved part.
        record->startPart = record->endPart = kNoRecordIndex;
        record->startPartPoint = record->endPartPoint = kNoRecordIndex;
        record->startEnd = record->endEnd = kNoRecordIndex;
        LinkPieceEnd(*record, meeting, partIndex, model.parts[partIndex]->part);
        model.pieces.push_back(std::move(record));
        model.members.push_back(piece);
        (void)AppendPartPreview(drag, counter, piece);
        ++made;
    }
    return 0;
}

// What the walk needs to know about its beginning. When a piece was picked, only movingPiece and
// wiring are filled; when a symbol or equipment was picked, the fittings found around it and the
// picked part come along too.
struct WalkStart {
    host::ObjectId movingPiece;
    int firstEnd = 0;  // the end of the moving piece walked first
    // Fittings in this list are recorded with a position relative to the edited part instead of
    // their own insertion point.
    host::ObjectIdList routeCountParts;
    host::ObjectId routeCountPart;
    bool wiring = false;  // a wiring route: no fitting chain is followed
};

// True while the equipment tools' equal spacing moves its routes one by one through the edit.
bool EqualSpacingRuns()
{
    return tarvo::equipment::tools::EqualSpacing().equalFlag == 1;
}

// The distance from the part's connection point nearest to at to the preset pick point.
double PresetPickDistance(host::ObjectId part, const host::Point3d& at)
{
    host::Point3d from = at;
    // Starting from at gives the distance a defined value even if the call leaves nearest
    // unchanged, as its result is not checked.
    host::Point3d nearest = at;
    (void)KxComn_GetNearConnectPoint(part, from, nearest, nullptr);
    return nearest.DistanceTo(tarvo::routeedit::RouteEditPreset().point);
}

// While the equal spacing runs, of several fittings at one end only the one nearest to the
// preset pick stays: the spacing moves one route, not every route the fittings carry.
void KeepNearestToPresetPick(host::ObjectIdList& found, const host::Point3d& at)
{
    if (found.size() < 2 || !EqualSpacingRuns())
        return;
    // Only a strictly smaller distance replaces the best one, so on a tie the earlier fitting
    // stays. Distances of 120, 40 and 40 keep the second fitting.
    host::ObjectId best = found.front();
    double bestDistance = PresetPickDistance(best, at);
    for (std::size_t i = 1; i < found.size(); ++i) {
        const double distance = PresetPickDistance(found[i], at);
        if (distance < bestDistance) {
            best = found[i];
            bestDistance = distance;
        }
    }
    found = {best};
}

// Fittings (else equipment, unless it stays) of the group at point touching piece.
host::ObjectIdList PartsAtEnd(host::ObjectId group, host::ObjectId piece, const host::Point3d& at)
{
    const RouteEditState& state = RouteEditStateValue();
    host::ObjectIdList found;
    (void)RootComn_GetConnectBlock5(group, piece, at, found, nullptr, kBuildFittingClass, 0);
    // The query may report the piece itself, which must not count as its own neighbour, or the
    // walk would take it for a moved part.
    found.erase(std::remove(found.begin(), found.end(), piece), found.end());
    // The choice by preset pick comes before the test for an empty list and applies to fittings
    // only; equipment found by the second query is not thinned out.
    KeepNearestToPresetPick(found, at);
    if (found.empty() && !state.equipmentStays) {
        (void)RootComn_GetConnectBlock5(group, piece, at, found, nullptr, kBuildEquipmentClass, 0);
        found.erase(std::remove(found.begin(), found.end(), piece), found.end());
    }
    return found;
}

// The fittings chained behind start, the first fitting joined to part: each next one is the first
// fitting joined to the previous that is neither the part nor one met before. Appended to out.
void FollowFittingChain(host::ObjectId group, host::ObjectId part, host::ObjectId start,
                        host::ObjectIdList& out)
{
    // Starting with the part keeps the chain from running back into it. As each link is added
    // before the next is sought, no part is visited twice and a ring of fittings comes to an end.
    host::ObjectIdList met{part};
    for (host::ObjectId link = start; !link.IsNull();) {
        met.push_back(link);
        if (std::find(out.begin(), out.end(), link) == out.end())
            out.push_back(link);
        // For a part P with fittings A, B and C in a row behind it, A leads to B because P is
        // already met, B leads to C, and C finds nothing new, so the chain ends with A, B and C in
        // out. Where a fitting branches, one branch is followed.
        host::ObjectIdList next;
        (void)RootComn_GetConnectBlock3(group, link, next, nullptr, kBuildFittingClass, 0);
        link = {};
        for (const host::ObjectId candidate : next)
            if (std::find(met.begin(), met.end(), candidate) == met.end()) {
                link = candidate;
                break;
            }
    }
}

// What moves with the part besides it: the fittings chained to it when it is a symbol drawn at
// scale one with route data (never on a wiring route), and the equipment joined to it unless
// equipment stays; filtered by the 3D-connection setting.
host::ObjectIdList PartsJoinedToPart(host::ObjectId group, host::ObjectId part, bool wiring)
{
    const RouteEditState& state = RouteEditStateValue();
    host::ObjectIdList joined;
    // Zero is the positive answer of IsSymbolScaleOne.
    if (!wiring && IsSymbolScaleOne(part) == 0) {
        host::ObjectIdList fittings;
        (void)RootComn_GetConnectBlock3(group, part, fittings, nullptr, kBuildFittingClass, 0);
        int count = static_cast<int>(fittings.size());
        // The filter acts on the fittings joined directly to the part, and the first one left
        // starts the chain. Fittings found further along the chain are not filtered again.
        RouteEdit_Filter3DConnect(part, fittings, count);
        if (!fittings.empty())
            FollowFittingChain(group, part, fittings.front(), joined);
    }
    if (!state.equipmentStays) {
        host::ObjectIdList equipment;
        (void)RootComn_GetConnectBlock3(group, part, equipment, nullptr, kBuildEquipmentClass, 0);
        int count = static_cast<int>(equipment.size());
        RouteEdit_Filter3DConnect(part, equipment, count);
        // Equipment already reached through the chain is not added a second time, which would give
        // it two entries among the moving parts.
        for (const host::ObjectId id : equipment)
            if (std::find(joined.begin(), joined.end(), id) == joined.end())
                joined.push_back(id);
    }
    return joined;
}

// While the equal spacing runs, an elbow symbol passes on only the pieces at its connection point
// nearest to the walk's end, and the piece the walk came along.
void KeepPiecesAtNearestPoint(host::ObjectIdList& candidates, host::ObjectId part,
                              host::ObjectId current, const host::Point3d& at, bool wiring)
{
    if (candidates.size() < 2 || !EqualSpacingRuns())
        return;
    const int type = PipeComn_PgetPartsType(part);
    // Type 2 is thinned out on every kind of route, type 12 on wiring routes only; other parts
    // pass on all their pieces.
    if (type != 2 && !(wiring && type == 12))
        return;
    host::Point3d from = at;
    host::Point3d nearest = at;
    // If no nearest point can be found, the candidates are left complete rather than emptied, so
    // the run can still go on.
    if (KxComn_GetNearConnectPoint(part, from, nearest, nullptr) != 0)
        return;
    host::ObjectIdList kept;
    for (const host::ObjectId candidate : candidates)
        if (candidate == current || PointNumberAt(candidate, nearest) != kNoRecordIndex)
            kept.push_back(candidate);
    candidates = kept;
}

// The walk from both ends of the moving piece along the run: the piece and every piece in line
// behind in-line fittings move whole, the fittings at their ends move, the pieces branching off
// there stretch.
int BuildWalk(CDrag& drag, int& counter, RouteEditModel& model, const WalkStart& start)
{
    // The walk depends on editedGroup, editMode and editedPart being set in the shared state
    // beforehand, which BuildRouteEditModel does at its start.
    RouteEditState& state = RouteEditStateValue();
    const host::ObjectId group = state.editedGroup;
    const std::vector<host::Point3d> movingEnds = ConnectPointsOfPart(start.movingPiece);
    if (movingEnds.size() < 2)
        return RefuseWith(drag, model, 0);
    host::ObjectIdList members;
    (void)GetGroupMemberIds(group, members);
    // Limits the steps taken from each end, so a route that closes on itself cannot keep the walk
    // going. A group of 12 members allows 13 steps per end.
    const int bound = static_cast<int>(members.size()) + 1;
    int stepsTaken = 0;
    // A firstEnd of 1 gives the order 1, 0. Both passes start again at the moving piece, with here
    // as the end being walked and there as the opposite one.
    const int ends[2] = {start.firstEnd, 1 - start.firstEnd};
    for (int endPass = 0; endPass < 2; ++endPass) {
        const int endIndex = ends[endPass];
        host::ObjectId current = start.movingPiece;
        host::Point3d here = movingEnds[static_cast<std::size_t>(endIndex)];
        host::Point3d there = movingEnds[static_cast<std::size_t>(1 - endIndex)];
        for (int step = 0; step < bound; ++step) {
            // Zero means that the piece does carry this data, and the whole edit is refused, not
            // just this end of the run.
            if (HasRotate3DData(current) == 0)
                return RefuseWith(drag, model, tarvo::res::kRouteEditRotated3DRun);
            if (KxceComn_CheckEntityLayerLock(current, false) != 0)
                return RefuseWith(drag, model, 0);
            if (RouteEdit_CheckEnds(endPass, step, group, current, here, there) != 0)
                return RefuseWith(drag, model, 0);
            host::ObjectIdList found = PartsAtEnd(group, current, here);
            if (!found.empty() && AnyPartLayerLocked(found) != 0)
                return RefuseWith(drag, model, 0);
            // The walk does not go on from this end in this step, but a locked part there would
            // hold the piece back as well, and the list is needed below to link the piece to a
            // part already recorded.
            const host::ObjectIdList foundThere = PartsAtEnd(group, current, there);
            if (!foundThere.empty() && AnyPartLayerLocked(foundThere) != 0)
                return RefuseWith(drag, model, 0);
            // On its first step a pass may only look. If the first end is free, pass 0 records
            // nothing and pass 1 records the moving piece because the drag is still empty, even
            // when its second end is free too. If the first end has a part, pass 0 records it.
            // Pieces reached later are recorded unconditionally.
            const bool recordPiece = step > 0 || (endPass == 0 && !found.empty()) ||
                                     (endPass == 1 && drag.Length() == 0);
            // Numbers run on through both passes. If pass 0 took three steps, they used 0, 1 and
            // 2, and pass 1 begins with 3; but a moving piece recorded in pass 0 keeps group 0,
            // and what hangs on its other end is then also given group 0.
            const int pieceGroup = stepsTaken;
            ++stepsTaken;

            // The current piece's record first, so the part records can link to it.
            int pieceIndex = FindPieceRecordIndex(model, current);
            if (recordPiece && pieceIndex < 0) {
                auto record = std::make_unique<RouteEditPiece>();
                record->group = pieceGroup;
                record->type = 1;
                record->piece = current;
                const std::vector<host::Point3d> points = ConnectPointsOfPart(current);
                for (std::size_t i = 0; i < 2 && i < points.size(); ++i)
                    record->ends[i] = points[i];
                record->startPart = record->endPart = kNoRecordIndex;
                record->startPartPoint = record->endPartPoint = kNoRecordIndex;
                record->startEnd = record->endEnd = kNoRecordIndex;
                // In mode 2 the reference point keeps its initial value; in the other modes it is
                // the insertion point moved by the pick offset.
                if (state.editMode != 2)
                    (void)RouteEdit_AddPickOffset(tarvo::InsertionPointOf(current),
                                                  record->referencePoint);
                // Taken before the record is appended, so it is the position the record is about
                // to get.
                pieceIndex = static_cast<int>(model.pieces.size());
                model.pieces.push_back(std::move(record));
                model.members.push_back(current);
                model.pieces.back()->previewIndex = static_cast<unsigned>(counter);
                (void)AppendPartPreview(drag, counter, current);
            }
            // A part met at the far end already (the other end's walk) keeps its link.
            if (pieceIndex >= 0)
                for (const host::ObjectId other : foundThere)
                    if (const unsigned index = FindMovedPartRecord(model, other);
                        index != kNoRecordIndex) {
                        // From the second step on, this is also how a continuing piece is tied
                        // back to the part the walk has just passed, since that part lies at
                        // there.
                        LinkPieceEnd(*model.pieces[static_cast<std::size_t>(pieceIndex)], there,
                                     index, other);
                        break;
                    }
            // A free end finishes this pass. The test comes after the recording above, so a piece
            // with nothing at its end is still in the model.
            if (found.empty())
                break;
            // What hangs on this end follows the piece record it hangs on.
            const int partGroup = pieceIndex >= 0
                                      ? model.pieces[static_cast<std::size_t>(pieceIndex)]->group
                                      : pieceGroup;

            // The walk goes on through the first part found; the others at this end served only
            // for the lock test.
            const host::ObjectId first = found.front();
            // A part recorded earlier is reused, so two pieces meeting at it link to the same
            // record.
            unsigned partIndex = FindMovedPartRecord(model, first);
            if (partIndex == kNoRecordIndex) {
                auto record = std::make_unique<RouteEditPart>();
                record->group = static_cast<unsigned>(partGroup);
                record->previewIndex = static_cast<unsigned>(counter);
                const bool listed = IdListContains(first, start.routeCountParts) != 0;
                // Listed fittings get source 2 outside mode 1; the rest get 1.
                record->pointSource = listed && state.editMode != 1 ? 2 : 1;
                record->part = first;
                record->ownPoint = static_cast<int>(PointNumberAt(first, here));
                // With an offset from the edited part of (10,20,0) and a pick offset of (5,0,0), a
                // listed fitting is stored with the reference (15,20,0).
                const host::Point3d reference =
                    listed ? host::Point3d() + GetOriginOffset(first, state.editedPart)
                           : tarvo::InsertionPointOf(first);
                (void)RouteEdit_AddPickOffset(reference, record->referencePoint);
                const std::vector<host::Point3d> points = ConnectPointsOfPart(first);
                record->connectCount = static_cast<int>(points.size());
                record->movedPoints = points;
                record->initialPoints = points;
                FillMovedPartRouteData(*record);
                record->movingPiecePreview =
                    pieceIndex >= 0
                        ? model.pieces[static_cast<std::size_t>(pieceIndex)]->previewIndex
                        : kNoRecordIndex;
                partIndex = static_cast<unsigned>(model.parts.size());
                model.parts.push_back(std::move(record));
                model.members.push_back(first);
                (void)AppendPartPreview(drag, counter, first);
            }
            // This link has to wait until the part has its index, while the part record above
            // needed the piece's preview index. That is why the order is piece, part, link.
            if (pieceIndex >= 0)
                LinkPieceEnd(*model.pieces[static_cast<std::size_t>(pieceIndex)], here, partIndex,
                             first);

            // The fittings chained to the part and the equipment joined to it move with it.
            const host::ObjectIdList joined = PartsJoinedToPart(group, first, start.wiring);
            // The refusal also discards everything recorded in earlier steps, so no half-built run
            // is left behind.
            if (!joined.empty() && AnyPartLayerLocked(joined) != 0)
                return RefuseWith(drag, model, 0);
            (void)AddEndPartEntries(drag, counter, model, joined, partGroup, start.routeCountParts,
                                    start.routeCountPart);
            // Settling equipment: the route ends at the equipment.
            if (state.settleEquipment &&
                (PipeComn_PgetPartsType(first) == 0 ||
                 std::any_of(joined.begin(), joined.end(),
                             [](host::ObjectId id) { return PipeComn_PgetPartsType(id) == 0; })))
                break;

            // The pieces beyond the part: branches stretch, the first in line continues.
            SymbolRun run;
            run.movingPiece = start.movingPiece;
            run.symbol = first;
            // The piece the walk came along is handed over so that it can be told apart from the
            // pieces beyond the part.
            run.neighbour = current;
            run.exitPoint = here;
            run.group = partGroup;
            run.symbolRecord = partIndex;
            // The second query is used only when the first reports a failure.
            if (RootComn_GetConnectBlock2(group, first, run.candidates, nullptr, 0) != 0)
                (void)RootComn_GetConnectBlock3(group, first, run.candidates, nullptr, 0, 0);
            KeepPiecesAtNearestPoint(run.candidates, first, current, here, start.wiring);
            if (CollectSymbolRunPieces(drag, counter, model, run) != 0)
                return RefuseWith(drag, model, 0);
            // No piece in line means the run ends at this part. A continuing piece already in the
            // model means the walk has come back to something it has covered, and going on would
            // repeat it.
            if (run.continuing.IsNull() || FindPieceRecordIndex(model, run.continuing) >= 0)
                break;
            const std::vector<host::Point3d> next = ConnectPointsOfPart(run.continuing);
            if (next.size() < 2)
                break;
            // The walk goes on from the continuing piece's end away from the part.
            const bool firstTouches = PointNumberAt(first, next[0]) != kNoRecordIndex;
            // With the part at (500,0) and a next piece from (500,0) to (900,0), there becomes
            // (500,0) and here (900,0), so the next step looks for parts at the far end.
            there = firstTouches ? next[0] : next[1];
            here = firstTouches ? next[1] : next[0];
            current = run.continuing;
        }
    }
    return 0;
}

}  // namespace

// The factor jumps at the range limits, and each lower limit belongs to its range. Scale 50 gives
// 0.625 * 50 / 100 = 0.3125, scale 100 gives 1.0 and scale 200 gives 1.6 * 200 / 100 = 3.2. Scales
// below 1 also use 1.6.
double RouteEditDisplayFactor(double scale)
{
    double factor = 1.0;
    if (scale >= 1.0 && scale < 30.0)
        factor = 1.0;
    else if (scale >= 30.0 && scale < 100.0)
        factor = 0.625;
    else if (scale >= 100.0 && scale < 200.0)
        factor = 1.0;
    else
        factor = 1.6;
    return factor * scale / 100.0;
}

// Returns 0 for a rectangular part, so callers compare with 0. S041 is read only when S016 is
// empty; a part with neither value counts as not rectangular. Upper and lower case are treated
// alike.
int RouteEdit_IsNotRectangular(host::ObjectId part)
{
    std::wstring shape = tarvo::pipe::PartAttribute(part, L"S016");
    if (shape.empty())
        shape = tarvo::pipe::PartAttribute(part, L"S041");
    return host::EqualCaseless(shape, L"KAKU") ? 0 : 1;
}

// Moves a point by the pick offset in the shared state. The sum is complete before out is written,
// so in and out may be the same point. The returned z is ignored by the callers here.
double RouteEdit_AddPickOffset(const host::Point3d& in, host::Point3d& out)
{
    const host::Point3d& offset = RouteEditStateValue().offsetPoint;
    out = host::Point3d(in.x + offset.x, in.y + offset.y, in.z + offset.z);
    return out.z;
}

// Fills the shared state, finds the moving piece, then records the run by BuildWalk or
// BuildStraightThrough, adds the extra objects and finally links and checks all members. It
// returns 0 on success and -1 on refusal. Refusals before the run is built return directly, as
// nothing has been recorded yet; later ones go through RefuseWith. The order matters, because the
// helpers read the state and the later steps need the complete member list.
int BuildRouteEditModel(int mode, host::ObjectId group, host::ObjectId part, int routeKind,
                        CDrag& drag, RouteEditModel& model, RouteEditMotion& motion)
{
    // Building the model reads the drawing only: each part's connection points and name, and the
    // group's members, are read once for the whole build instead of once per query.
    const kxcomn::route::SharedPartFactsScope sharedFacts;
    // The previews only add blocks while the model is built.
    const DragCopyNamingScope copyNames;
    // Records are only appended while the model is built.
    const ModelRecordLookupScope recordLookup(model);
    RouteEditState& state = RouteEditStateValue();
    // The default until two routes in line are found; the caller receives it even when the edit is
    // refused.
    motion = RouteEditMotion::Walk;
    state.editMode = mode;
    state.editedPart = part;
    // Cleared so that ends from an earlier edit do not survive; only a rectangular piece of route
    // kind 2 picked in mode 1 fills it again.
    state.pickedPieceEnds = {};
    state.editedGroup = group;
    model.anchor = group;
    // In a section document nothing is moved along, so the loop over the extra objects further
    // down finds an empty list.
    if (CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current()))
        state.extraSelection.clear();
    if (KxceComn_CheckEntityLayerLock(part, false) != 0)
        return -1;
    if (state.editChoice != 0 && CheckRectangularChoice(group, part) != 0)
        return -1;

    // The Shift key is read once and the answer kept in the state, so every later search treats
    // equipment alike even if the key is released meanwhile. A negative key state means the key is
    // down.
    state.equipmentStays = tarvo::duct::DuctOptions().routeEditKeepEquipment && mode == 1 &&
                           host::KeyState(host::kVirtualKeyShift) < 0;
    double scale = 1.0;
    if (KxComn_GetScale(&scale) != 0)
        state.displayFactor = 1.0;
    else
        state.displayFactor = RouteEditDisplayFactor(scale);

    // One counter runs through all builders and numbers the previews in the order they enter the
    // drag.
    int counter = 0;
    WalkStart start;
    start.wiring = routeKind == 3 || state.pickedRouteKind == 3;
    if (mode == 1) {
        const std::vector<host::Point3d> points = ConnectPointsOfPart(part);
        if (routeKind == 2 && RouteEdit_IsNotRectangular(part) == 0 && points.size() >= 2) {
            const host::Point3d& offset = state.offsetPoint;
            // The pick offset is taken off here, the reverse of RouteEdit_AddPickOffset. With an
            // offset of (10,0,0), an end at (100,0,0) is stored as (90,0,0).
            state.pickedPieceEnds = {points[0] - host::Vector3d(offset.x, offset.y, offset.z),
                                     points[1] - host::Vector3d(offset.x, offset.y, offset.z)};
        }
        start.movingPiece = part;
    } else {
        int found = 0;
        host::ObjectIdList pieces, fittings;
        const int routes = CollectPiecesAndFittingsAround(found, group, part, pieces, fittings);
        if (routes == 0) {
            host::Print(tarvo::LoadText(tarvo::res::kRouteEditNoRoute));
            return -1;
        }
        // A negative count is a failure of the search and, unlike zero routes, prints no message
        // here.
        if (routes < 0)
            return -1;
        if (routes == 1) {
            start.movingPiece = pieces.front();
            start.routeCountParts = fittings;
            start.routeCountPart = part;
            // The first end touched by one of the fittings is walked first, so the walk begins on
            // the side of the picked part. If neither end is touched, it begins with end 0.
            const std::vector<host::Point3d> ends = ConnectPointsOfPart(start.movingPiece);
            for (std::size_t i = 0; i < ends.size() && i < 2; ++i) {
                host::ObjectIdList there;
                (void)RootComn_GetConnectBlock7(fittings, start.movingPiece, ends[i], there,
                                                nullptr, 0, 0);
                if (!there.empty()) {
                    start.firstEnd = static_cast<int>(i);
                    break;
                }
            }
        } else if (routes == 2 && (mode == 0 || mode == 3)) {
            // Only equipment with no picked route kind gets this test; a single touching part
            // whose name starts with RBS is enough to refuse.
            if (mode == 0 && state.pickedRouteKind == 0) {
                host::ObjectIdList touching;
                (void)RootComn_GetConnectBlock3(group, part, touching, nullptr, 0, 0);
                for (const host::ObjectId other : touching) {
                    const std::wstring name = tarvo::PartNameOf(other);
                    if (host::StartsWithCaseless(name, L"RBS")) {
                        host::Print(host::Format(tarvo::LoadText(tarvo::res::kEquipmentPortsTaken),
                                                 name.c_str()));
                        return -1;
                    }
                }
            }
            // Needed here because the straight-through case skips the call further down. If the
            // walk is chosen instead, the same piece is used there and the axis comes out the
            // same.
            SetUpAxis(mode, pieces.front(), part);
            // Mode 3 goes straight through whatever the route kind; mode 0 does so only with kind
            // 0 and otherwise walks from the first piece.
            if (mode == 3 || state.pickedRouteKind == 0) {
                motion = RouteEditMotion::StraightThrough;
                (void)BuildStraightThrough(drag, counter, model, fittings, pieces);
            } else {
                start.movingPiece = pieces.front();
                start.routeCountParts = fittings;
                start.routeCountPart = part;
            }
        } else {
            // Reached with more than two routes, and in mode 2 already with two. Mode 1 cannot
            // come here, so the last message belongs to mode 3.
            const unsigned message = mode == 0   ? tarvo::res::kRouteEditEquipmentRoutes
                                     : mode == 2 ? tarvo::res::kRouteEditSymbolRoutes
                                                 : tarvo::res::kRouteEditThreeRoutes;
            host::Print(tarvo::LoadText(message));
            return -1;
        }
    }
    if (motion == RouteEditMotion::Walk) {
        SetUpAxis(mode, start.movingPiece, part);
        // BuildWalk has already emptied the drag and released the records when it fails.
        if (BuildWalk(drag, counter, model, start) != 0)
            return -1;
    }
    // Objects chosen to move along.
    for (const host::ObjectId extra : state.extraSelection) {
        // The opened object is let go at the end of this statement, so it is not still held here
        // when the preview is built.
        const bool isReference = static_cast<bool>(host::OpenForRead<host::BlockReference>(extra));
        if (isReference) {
            if (!AppendPartPreview(drag, counter, extra))
                continue;
        } else if (auto entity = host::OpenForRead<host::Entity>(extra)) {
            auto copy = entity->Clone();
            auto* clone = host::Cast<host::Entity>(copy.get());
            // On failure the copy is still owned here and is freed when the loop goes on.
            if (clone == nullptr || drag.Append(clone, nullptr, 1) == 0)
                continue;
            (void)copy.release();
            // The clone went into the drag without AppendPartPreview, so the counter is advanced
            // by hand; otherwise the numbers of later previews would no longer match their places.
            ++counter;
        } else {
            continue;
        }
        // Only objects that got a preview become members; those skipped above stay out of the
        // edit.
        model.members.push_back(extra);
    }
    // Runs after the last object has joined the members from the run and the selection, so that
    // none of them is missed.
    PrepareMemberRecords(drag, counter, model);
    if (state.settleEquipment)
        LinkEquipmentInModel(model);
    if (!CSecCtrl::IsSectionDocument(host::DocumentManager::Get().Current())) {
        // The elbow run edit needs its keys held and is left out in mode 0. Neither it nor the
        // riser links are prepared in a section document.
        if (mode != 0 && ElbowRunEditKeysHeld())
            PrepareElbowRunEdit(part, drag, counter, model);
        PreparePipeRiserLinks(part, model);
    }
    // The walk tested only the pieces it went along. This test covers all members, including
    // fittings and extra objects, and also the straight-through case, which has no such test of
    // its own. Here too, zero means the data was found.
    host::ObjectIdList checked = model.members;
    if (!checked.empty() && AnyHasRotate3DData(checked) == 0)
        return RefuseWith(drag, model, tarvo::res::kRouteEditRotated3DRun);
    return 0;
}

}  // namespace tarvo::routeedit
