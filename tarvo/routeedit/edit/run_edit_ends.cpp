// Which way round pipe pieces run, for the riser run edit.
#include "tarvo/routeedit/edit/run_edit_ends.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"

#include <algorithm>

namespace tarvo::routeedit {

namespace {
// Answers two questions about end points by comparing distances alone: whether two pieces pair up
// first-to-first or second-to-second, and which end of a neighbouring piece a point is nearer.
constexpr int kEndsPieceClass = 1;
}  // namespace

bool EndsMeetSameOrder(const std::vector<host::Point3d>& a, const std::vector<host::Point3d>& b)
{
    if (a.size() < 2 || b.size() < 2)
        return false;
    const double firsts = a[0].DistanceTo(b[0]);
    const double crossed1 = a[0].DistanceTo(b[1]);
    const double crossed2 = a[1].DistanceTo(b[0]);
    const double seconds = a[1].DistanceTo(b[1]);
    // Pieces laid head to tail fail both tests: a from 0 to 10 and b from 10 to 20 on one line
    // give 10, 20, 0 and 10, so a crossed pair is closest and the answer is false.
    if (firsts <= std::min({crossed1, crossed2, seconds}))
        return true;
    return seconds <= std::min({firsts, crossed1, crossed2});
}

bool EndsMeetSameOrder(host::ObjectId a, host::ObjectId b)
{
    return EndsMeetSameOrder(ConnectPointsOfPart(a), ConnectPointsOfPart(b));
}

bool PieceFarEndNearerSecond(host::ObjectId part, const host::Point3d& p)
{
    host::Point3d nearest;
    double distance = 0.0;
    if (RootComn_GetNearConnectPoint(part, p, nearest, distance) != 0)
        return false;
    host::ObjectIdList pieces;
    (void)RootComn_GetConnectBlock5(RouteEditStateValue().pipeEditGroup, part, nearest, pieces,
                                    nullptr, kEndsPieceClass, 0);
    // The search's status is dropped, so an empty list is the one sign that nothing met the part.
    if (pieces.empty())
        return false;
    const std::vector<host::Point3d> ends = ConnectPointsOfPart(pieces.front());
    if (ends.size() < 2)
        return false;
    return p.DistanceTo(ends[0]) > p.DistanceTo(ends[1]);
}

}  // namespace tarvo::routeedit
