// The filter of a route part's gap points.
#include "tarvo/routeedit/part_axis_filter.h"

#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/geom/point_vector.h"

// Thins the gap points in place: the part's connection points give the axis and its hide marks the
// accepted spots, and each point for which MatchPointAlongAxis answers 0 is dropped.
void FilterPointsOnPartAxis(host::ObjectId part, const host::Point3d& /*origin*/,
                            std::vector<host::Point3d>& points)
{
    std::vector<host::Point3d> connections;
    GetRouteConnectPoints(part, connections);
    if (connections.size() < 2) {
        points.clear();
        return;
    }
    if (points.empty())
        return;
    std::vector<host::Point3d> marks;
    (void)GetHideMarkPoints(part, marks, false, nullptr);
    const int endRule = 1;
    // Walking down from the last index keeps the positions still to be tested unchanged by an
    // erase.
    for (std::size_t i = points.size(); i-- > 0;)
        if (MatchPointAlongAxis(connections[0], connections[1], points[i], marks, &endRule,
                                nullptr, part) == 0)
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
}
