// Ordering a part's two ends by distance.
#include "tarvo/routeedit/rework/two_point_order.h"

#include "tarvo/common/routines/part_reads.h"

#include <vector>

// Sorts connection points 0 and 1 by distance and ignores further ones: distances 5 and 3 make
// point 1 nearer and point 0 other.
int OrderTwoConnectPoints(host::ObjectId part, const host::Point3d& point, host::Point3d& nearer,
                          host::Point3d& other)
{
    const std::vector<host::Point3d> points = tarvo::ConnectPointsOf(part);
    if (points.size() < 2)
        return -2;
    // Decided before either output is written, so point may be the same object as nearer or other.
    const bool firstIsNearer = points[0].DistanceTo(point) <= points[1].DistanceTo(point);
    nearer = firstIsNearer ? points[0] : points[1];
    other = firstIsNearer ? points[1] : points[0];
    return 0;
}
