// Distance from a line, segment lengthening and the one-number extended-data record.
#include "tarvo/common/routines/edit_geometry.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/points_angles.h"

#include "host/base/format.h"
#include "host/db/database.h"
#include "host/db/entity.h"

#include <cmath>
#include <string>

// Works in plan: measures a point's distance from a line by dropping a perpendicular, lengthens a
// two-point segment, and stores a number as extended data on an entity.
int DistanceToLine(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p,
                   double& distance)
{
    // Points that differ in z alone count as the same, since the line then has no direction in
    // plan.
    if (p1.x == p2.x && p1.y == p2.y)
        return -1;
    host::Point3d normalEnd;
    RootComn_PointRotation2(p, 100.0, RootComn_Get2PointAngle(p2, p1) + 90.0, normalEnd);
    host::Point3d foot;
    if (RootComn_IntersectionLineAndLine(p1, p2, p, normalEnd, foot) != 0)
        return -1;
    distance = std::fabs(foot.DistanceTo(p));
    return 0;
}

void ExtendSegmentBothEnds(double x, std::vector<host::Point3d>& points)
{
    if (x <= 0.0 || points.size() < 2)
        return;
    // With x 2, (0,0) and (10,0) become (-2,0) and (12,0). Two equal points give angle 0, so they
    // part along the x axis.
    const double a = std::atan2(points[1].y - points[0].y, points[1].x - points[0].x);
    const double dx = x * std::cos(a);
    const double dy = x * std::sin(a);
    points[0] = {points[0].x - dx, points[0].y - dy, 0.0};
    points[1] = {points[1].x + dx, points[1].y + dy, 0.0};
}

int WriteIntXData(host::Entity& entity, std::wstring_view app, int value)
{
    // An entity without a database skips the registration, but its data is still set.
    if (host::Database* db = entity.GetDatabase())
        (void)host::RegisterApp(*db, app);
    // Group 1001 names the application and 1000 holds a string, so a reader must turn the text
    // back into a number.
    const host::CodedList list{{1001, std::wstring(app)},
                               {1000, host::Format(L"%d", value)}};
    (void)entity.SetXData(list);
    return 0;
}
