// Join points, leg neighbours, the three-leg size text and the leg size rules of the end fitting
// of a resized round run.
#include "tarvo/duct/rework/round_run_end.h"

#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/rework/reducer_insertion.h"
#include "tarvo/duct/rework/rework_reads.h"
#include "tarvo/common/routines/part_reads.h"

#include "kxcomn/data/route/connected_parts.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cstddef>
#include <string>
#include <vector>

namespace {

// The limit is exclusive: a gap of 0.049 counts as touching, a gap equal to this value does not.
constexpr double kJoinToleranceMm = 0.05;

}  // namespace

int DuctCore_GetJoinPoint(host::ObjectId partA, host::ObjectId partB, host::Point3d& point)
{
    const std::vector<host::Point3d> pointsA = tarvo::ConnectPointsOf(partA);
    const std::vector<host::Point3d> pointsB = tarvo::ConnectPointsOf(partB);
    bool found = false;
    double best = 0.0;
    host::Point3d bestPoint;
    for (const host::Point3d& a : pointsA) {
        for (const host::Point3d& b : pointsB) {
            const double distance = a.DistanceTo(b);
            // The found flag admits the first pair whatever its distance, so best needs no large
            // starting value.
            if (!found || distance < best) {
                found = true;
                best = distance;
                bestPoint = a;
            }
        }
    }
    // The negated comparison also sends a distance that is not a number to the failure branch. The
    // point is reset there so that a value left by the caller cannot pass for a join.
    if (!found || !(best < kJoinToleranceMm)) {
        point = host::Point3d();
        return -1;
    }
    point = bestPoint;
    return 0;
}

void DuctCore_GetLegNeighbours(host::ObjectId fitting, const std::vector<host::Point3d>& points,
                               host::ObjectIdList candidates, int firstLeg, int secondLeg,
                               host::ObjectId& firstNeighbour, host::ObjectId& secondNeighbour)
{
    const auto neighbourAt = [&](int leg) {
        // The sign is tested before the cast, because an unclassified leg is -1 in the callers'
        // Legs and would turn into a huge index.
        if (leg < 0 || static_cast<std::size_t>(leg) >= points.size())
            return host::ObjectId();
        host::ObjectIdList found;
        int count = 0;
        (void)RootComn_GetConnectBlock7(candidates, fitting, points[static_cast<std::size_t>(leg)],
                                        found, &count, tarvo::duct::kStraightPieceClass,
                                        tarvo::duct::kDuctRouteKind);
        return found.empty() ? host::ObjectId() : found.front();
    };
    firstNeighbour = neighbourAt(firstLeg);
    secondNeighbour = neighbourAt(secondLeg);
}

int DuctCore_SetTripleSizeText(host::ObjectId part, const std::wstring& first,
                               const std::wstring& second, const std::wstring& third)
{
    // Each text passes through WtoI, so "200", "150" and "200" are stored as "200x150x200".
    return DuctCore_SetEntityAttr(part, L"SSP1",
                                  host::Format(L"%dx%dx%d", host::WtoI(first), host::WtoI(second),
                                               host::WtoI(third)));
}

namespace tarvo::duct {

BranchChange PlanBranchChange(const TeeLegSizes& legs, int pieceSize)
{
    BranchChange change{false, legs};
    if (legs.d1 < pieceSize) {
        change.reducer = true;
        return change;
    }
    // The piece is no wider than D1 here, so its size can go straight to the branch: 200x100x200
    // with a piece of 150 becomes 200x150x200.
    change.legs.d2 = pieceSize;  // the smaller of D1 and the piece's size
    return change;
}

RunLegChange PlanRunLegChange(int d1, int newSize)
{
    if (newSize < d1)
        return RunLegChange::ReducerAtPiece;
    if (d1 < newSize)
        return RunLegChange::WidenRun;
    return RunLegChange::Nothing;
}

int FarSideSize(const FarRun& far, int newSize)
{
    // Starts from the run piece; the piece past the reducer takes over only when it is at least as
    // long. With a run of 200 and length 300, a beyond piece of 150 and length 1000 gives 150.
    int size = far.runSize;
    if (far.beyondFound && !(far.beyondLength < far.runLength))
        size = far.beyondSize;
    // A new size below the run piece's own diameter overrides the length rule: in the same case a
    // new size of 180 gives 200, not 150.
    if (newSize < far.runSize)
        size = far.runSize;
    return size;
}

BesideReducerChange PlanRunLegBesideReducer(int farSize, int pieceSize, int branchSize,
                                            int newSize)
{
    // The run becomes the largest of far side, piece and branch, so no leg is narrower than what
    // it must carry.
    int run = farSize < pieceSize ? pieceSize : farSize;
    if (run < branchSize)
        run = branchSize;
    BesideReducerChange change{{run, branchSize, run}, BesideReducerMode::ReducerAtPiece};
    // Far 150, piece 250, branch 100 and new size 250 give 250x100x250 with the reducer beyond the
    // run. Far 300 with a new size of 200 leaves the reducer at the piece. Nothing remains only
    // when the far side equals the new size.
    if (newSize >= run)
        change.mode = farSize < newSize ? BesideReducerMode::ReducerBeyondRun
                                        : BesideReducerMode::Nothing;
    return change;
}

}  // namespace tarvo::duct
