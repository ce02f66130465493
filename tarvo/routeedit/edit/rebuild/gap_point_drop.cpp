// Gap points dropped where the piece's marks or ends already stand.
#include "tarvo/routeedit/edit/rebuild/gap_point_drop.h"

#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/common/routines/route_part_geometry.h"

// Thins a piece's gap points in place, testing each against hide marks read once and the axis
// through the first two connection points.
void DropGapPointsOnPartAxis(host::ObjectId part, std::vector<host::Point3d>& points)
{
    std::vector<host::Point3d> axis;
    GetRouteConnectPoints(part, axis);
    if (axis.size() < 2) {
        points.clear();
        return;
    }
    std::vector<host::Point3d> marks;
    (void)GetHideMarkPoints(part, marks, false, nullptr);
    const int endRule = 1;
    // Counting down keeps the indexes still to be visited valid when a point is erased.
    for (std::size_t i = points.size(); i-- > 0;)
        if (MatchPointAlongAxis(axis[0], axis[1], points[i], marks, &endRule, nullptr, part) == 1)
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
}
