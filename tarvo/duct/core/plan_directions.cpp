// Directions and points along them in the plan.
#include "tarvo/duct/core/plan_directions.h"

#include "kxcomn/data/points_angles.h"

#include "host/geom/point_vector.h"

namespace tarvo::duct {

double DirectionFrom(const host::Point3d& origin, const host::Point3d& target)
{
    return RootComn_Get2PointAngle(target, origin);
}

host::Point3d PointAlong(const host::Point3d& origin, double distance, double angleDeg)
{
    host::Point3d point;
    RootComn_PointRotation2(origin, distance, angleDeg, point);
    return point;
}

}  // namespace tarvo::duct
