// The end collection of the wire-group hit's parallel model.
#include "tarvo/routeedit/edit/wire_group_ends.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/routeedit/edit/edit_record_builders.h"
#include "tarvo/routeedit/edit/end_checks.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/routeedit/edit/route_edit_model.h"

#include <algorithm>

namespace tarvo::routeedit {
namespace {

constexpr int kEndPieceClass = 1;
constexpr int kEndFittingClass = 2;
constexpr int kEndEquipmentClass = 5;

// The fittings and symbols, then the equipment, of the selection with a connection point at the
// point, each once.
host::ObjectIdList PartsAtPoint(const host::ObjectIdList& selection, host::ObjectId piece,
                                const host::Point3d& point)
{
    host::ObjectIdList found;
    // Fittings are searched first, so they precede equipment in the result. The check below keeps
    // a part found by both searches from counting twice, which would make CollectParallelEndParts
    // skip the end.
    for (const int partClass : {kEndFittingClass, kEndEquipmentClass}) {
        host::ObjectIdList some;
        (void)RootComn_GetConnectBlock7(selection, piece, point, some, nullptr, partClass, 0);
        for (const host::ObjectId id : some)
            if (std::find(found.begin(), found.end(), id) == found.end())
                found.push_back(id);
    }
    return found;
}

unsigned PointNumber(host::ObjectId part, const host::Point3d& point)
{
    int count = 0;
    const int number = RootComn_GetConnectPointNo(part, point, count);
    // A negative number means no connection point there; it is mapped before the cast, which would
    // otherwise turn it into a large index.
    return number < 0 ? kNoRecordIndex : static_cast<unsigned>(number);
}

std::unique_ptr<RouteEditPart> NewEndPartRecord(ParallelEndContext& context, host::ObjectId part)
{
    auto record = std::make_unique<RouteEditPart>();
    record->group = static_cast<unsigned>(context.group);
    // The index is noted before AppendPartPreview is handed the same counter below; keep this
    // order so that the record names the preview added for it.
    record->previewIndex = static_cast<unsigned>(context.previewCounter);
    record->pointSource = 1;
    record->part = part;
    const std::vector<host::Point3d> points = ConnectPointsOfPart(part);
    record->connectCount = static_cast<int>(points.size());
    record->movedPoints = points;
    record->initialPoints = points;
    record->referencePoint = host::Point3d();
    (void)AppendPartPreview(context.drag, context.previewCounter, part);
    return record;
}

// The branch candidates at the end part: the selection's route pieces meeting it, only those of
// its first group when it belongs to one.
host::ObjectIdList BranchCandidates(const host::ObjectIdList& selection, host::ObjectId endPart)
{
    host::ObjectIdList candidates;
    (void)RootComn_GetConnectBlock4(selection, endPart, candidates, kEndPieceClass, 0);
    host::ObjectIdList groups;
    // An end part without a group puts no limit on the branches.
    if (!KxceComn_GetObjectGroups(endPart, groups, false) || groups.empty())
        return candidates;
    const host::ObjectId first = groups.front();
    // Only the first group counts: for an end part whose first group is A, a candidate listed
    // under B and then A is dropped, and so is one without a group.
    std::erase_if(candidates, [first](host::ObjectId candidate) {
        host::ObjectIdList own;
        return !KxceComn_GetObjectGroups(candidate, own, false) || own.empty() ||
               own.front() != first;
    });
    return candidates;
}

// Of the pieces meeting the end part at the point: the only one, or the first of several that
// the model does not hold yet; null when none.
host::ObjectId PieceAtPoint(const host::ObjectIdList& pieces, host::ObjectId endPart,
                            const host::Point3d& point, const RouteEditModel& model)
{
    host::ObjectIdList there;
    (void)RootComn_GetConnectBlock7(pieces, endPart, point, there, nullptr, kEndPieceClass, 0);
    // A lone piece is returned even when the model already holds it; membership decides only among
    // several, and if the model holds all of those the result is null.
    if (there.size() == 1)
        return there.front();
    for (const host::ObjectId candidate : there)
        if (RouteEdit_IsModelMember(candidate, model) == 0)
            return candidate;
    return {};
}

// A stretched-piece record for the branch piece, its end at point l of the end part tied to it.
std::unique_ptr<RouteEditPiece> NewBranchRecord(ParallelEndContext& context, host::ObjectId branch,
                                                unsigned ownPoint, unsigned partIndex,
                                                unsigned partPoint)
{
    auto record = std::make_unique<RouteEditPiece>();
    record->group = context.group;
    record->previewIndex = static_cast<unsigned>(context.previewCounter);
    (void)AppendPartPreview(context.drag, context.previewCounter, branch);
    record->type = 2;
    record->piece = branch;
    const std::vector<host::Point3d> points = ConnectPointsOfPart(branch);
    for (std::size_t i = 0; i < points.size() && i < record->ends.size(); ++i)
        record->ends[i] = points[i];
    // Any ownPoint but 0 counts as the end, so the caller lets through 0 and 1 alone. With
    // ownPoint 1, partIndex 4 and partPoint 2, endPart is 4, endPartPoint 2 and endEnd 1, while
    // the three start fields hold kNoRecordIndex.
    const bool atStart = ownPoint == 0;
    record->startPart = atStart ? partIndex : kNoRecordIndex;
    record->startPartPoint = atStart ? partPoint : kNoRecordIndex;
    record->startEnd = atStart ? 0u : kNoRecordIndex;
    record->endPart = atStart ? kNoRecordIndex : partIndex;
    record->endPartPoint = atStart ? kNoRecordIndex : partPoint;
    record->endEnd = atStart ? kNoRecordIndex : 1u;
    record->referencePoint = host::Point3d();
    return record;
}

}  // namespace

double WholeDegreeDirection(host::ObjectId piece)
{
    double angle = 0.0;
    (void)PartAngleFromConnectPoints(piece, angle);
    // Whole degrees let CollectParallelBranchPieces compare directions with == and !=.
    return KXComn_AngleAptitude(KxComn_C4O5I(angle));
}

int CollectParallelBranchPieces(ParallelEndContext& context, host::ObjectId piece,
                                host::ObjectId endPart, unsigned partIndex, unsigned pointAtPiece,
                                ParallelPieceEnds& ends)
{
    const double a = WholeDegreeDirection(piece);
    const double aBack = KXComn_AngleAptitude(a + 180.0);
    host::ObjectIdList taken;
    double f = -1.0, fBack = -1.0;
    for (const host::ObjectId candidate : BranchCandidates(context.selection, endPart)) {
        if (candidate == piece)
            continue;
        const double d = WholeDegreeDirection(candidate);
        // A piece running along the given one, either way, is no branch and is passed over.
        if (d == a || d == aBack)
            continue;
        if (taken.empty()) {
            // The first branch sets the direction for the rest. For a piece at 0, branches at 90
            // and 270 are taken together, while a further one at 45 ends the collection before a
            // branch record is made.
            f = d;
            fBack = KXComn_AngleAptitude(d + 180.0);
        } else if (d != f && d != fBack) {
            return -1;  // a second branch direction
        }
        taken.push_back(candidate);
    }
    const std::vector<host::Point3d> points = ConnectPointsOfPart(endPart);
    host::ObjectIdList takenOver;
    for (const host::Point3d& point : points) {
        // At most one piece is kept for each point of the end part, and a piece found at two
        // points is kept once; the loop below builds its records from this reduced list.
        const host::ObjectId chosen = PieceAtPoint(taken, endPart, point, context.model);
        if (!chosen.IsNull() && std::find(takenOver.begin(), takenOver.end(), chosen) ==
                                    takenOver.end())
            takenOver.push_back(chosen);
    }
    const int routeKind = tarvo::RouteKindOf(endPart);
    for (unsigned l = 0; l < points.size(); ++l) {
        // For route kind 0 the point shared with the piece is examined too, so a branch meeting
        // there can get a record.
        if (l == pointAtPiece && routeKind != 0)
            continue;  // where the piece itself meets the end part
        host::ObjectIdList there;
        (void)RootComn_GetConnectBlock7(takenOver, endPart, points[l], there, nullptr,
                                        kEndPieceClass, 0);
        if (there.empty())
            continue;
        const unsigned own = PointNumber(there.front(), points[l]);
        if (own > 1)
            continue;  // neither end of the branch lies there
        // furtherPieces and furtherGroups grow together, so the same index in both belongs to one
        // branch; the group is the counter's value before it advances.
        ends.furtherPieces.push_back(NewBranchRecord(context, there.front(), own, partIndex, l));
        ends.furtherGroups.push_back(context.recordCounter);
        ++context.recordCounter;
    }
    return 0;
}

int CollectParallelEndParts(ParallelEndContext& context, host::ObjectId piece,
                            ParallelPieceEnds& ends)
{
    ends = ParallelPieceEnds();
    const std::vector<host::Point3d> points = ConnectPointsOfPart(piece);
    // Only the two ends can take an end part: a record made anywhere else would be kept by no one.
    for (std::size_t end = 0; end < points.size() && end < 2; ++end) {
        const host::ObjectIdList found = PartsAtPoint(context.selection, piece, points[end]);
        // None or several parts leave this end without a record, and the other end is still looked
        // at.
        if (found.size() != 1)
            continue;
        const host::ObjectId part = found.front();
        std::unique_ptr<RouteEditPart> record = NewEndPartRecord(context, part);
        // The index is the counter's value before it advances. The branch records refer to the end
        // part by it, so it must be fixed before CollectParallelBranchPieces runs.
        const unsigned index = context.partCounter++;
        const unsigned number = PointNumber(part, points[end]);
        if (end == 0) {
            ends.startPart = std::move(record);
            ends.startPartIndex = index;
            ends.startPartPoint = number;
        } else {
            ends.endPart = std::move(record);
            ends.endPartIndex = index;
            ends.endPartPoint = number;
        }
        if (CollectParallelBranchPieces(context, piece, part, index, number, ends) != 0) {
            // A second branch direction at one end drops the results of both, including those
            // already made for the start. The counters in context are not set back, so numbers
            // used up here are not given out again.
            ends.startPart.reset();
            ends.endPart.reset();
            while (!ends.furtherPieces.empty())
                ends.furtherPieces.pop_back();
            ends.furtherGroups.clear();
            return -1;
        }
    }
    return 0;
}

}  // namespace tarvo::routeedit
