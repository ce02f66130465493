// Directions, points and elbow table names of the level-change and end pieces.
#include "tarvo/duct/preview/level_piece_steps.h"

#include "tarvo/duct/core/route_table_names.h"
#include "tarvo/duct/preview/placement_steps.h"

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

void AskElbowTableFor(PieceTableNames* names, int slot, int shape, double angleADeg,
                      double angleBDeg, int material)
{
    if (std::wstring* name = SlotName(names, slot))
        (void)DuctCore_GetElbowTableName(shape, angleADeg, angleBDeg, name, material);
}

}  // namespace tarvo::duct
