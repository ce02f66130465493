// The rebuild of the run through a split tee.
#include "tarvo/duct/route/route_commit_tee.h"

#include "tarvo/duct/core/part_classification.h"

#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include <cmath>

namespace {

constexpr int kTeeRunPiece = 1;          // straight pieces among the part kinds
constexpr double kTeeRunTolerance = 0.5;  // how far start may lie off the piece's axis

// Whether p lies on the infinite line through a and b.
bool OnAxis(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    const host::Vector3d along = b - a;
    const double length = along.Length();
    if (length == 0.0)
        return false;
    const host::Vector3d off = p - a;
    const double cross = along.x * off.y - along.y * off.x;
    return std::abs(cross) / length <= kTeeRunTolerance;
}

}  // namespace

int DuctCore_RebuildTeeJoin(host::ObjectId& newId, RouteLineMaker maker, host::ObjectId first,
                            host::ObjectId second, host::ObjectId& replaced,
                            const host::Point3d& start, const host::Point3d& end, int pieceKind,
                            int routeKind)
{
    newId = host::ObjectId();
    replaced = host::ObjectId();
    for (const host::ObjectId candidate : {second, first}) {
        if (candidate.IsNull() || DuctCore_GetPartKind(candidate) != kTeeRunPiece)
            continue;
        host::Point3d pieceStart;
        host::Point3d pieceEnd;
        if (RuleComn_rootPoint(candidate, pieceStart, pieceEnd, false) != 0 ||
            !RuleComn_isDirection(pieceStart, pieceEnd, start, end, true) ||
            !OnAxis(pieceStart, pieceEnd, start))
            continue;
        // The end nearer to the new run is the one the rebuild leaves; the far end stays.
        const host::Point3d near =
            pieceStart.DistanceTo(start) <= pieceEnd.DistanceTo(start) ? pieceStart : pieceEnd;
        const host::ObjectId rebuilt =
            RuleComn_rootMerge(maker, candidate, near, end, pieceKind, routeKind);
        if (rebuilt.IsNull())
            return -1;
        newId = rebuilt;
        replaced = candidate;
        return 0;
    }
    return -1;
}
