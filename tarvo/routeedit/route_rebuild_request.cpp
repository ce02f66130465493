// The snapshot and rebuild forms the annotation carry-over and the wiring drag call.
#include "tarvo/routeedit/route_rebuild_request.h"

#include "tarvo/routeedit/edit/rebuild/part_redraw.h"

// Fits the two calls to the piece snapshot and redraw routines, with the run record linking them:
// collecting notes the part in run.of, and rebuilding compares against it.
int CollectRouteRun(host::ObjectId part, tarvo::routeedit::RouteRunData& run,
                    std::vector<host::Point3d>* signPoints)
{
    run.of = part;
    run.count = CollectRouteRun(part, run.snapshot, nullptr, signPoints != nullptr);
    if (signPoints != nullptr)
        *signPoints = run.snapshot.signPoints;
    return run.count;
}

int RebuildRoutePart(host::ObjectId part, tarvo::routeedit::RouteRunData& run, int /*extra*/,
                     int routeKind, bool /*reversed*/, int collected)
{
    if (collected != 0)
        return 0;
    // A snapshot taken of part A and passed with part B only carries A's notes to B; B's block is
    // not redrawn.
    if (run.of != part) {
        CarryNotesToReplacedPart(part, run.snapshot);
        return 0;
    }
    RebuildRoutePart(part, run.snapshot.origin, run.snapshot, &routeKind, nullptr, nullptr);
    return 0;
}
