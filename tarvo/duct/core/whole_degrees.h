// Whole-degree angles and directions, as the route and connection code compares them.
#pragma once

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

namespace tarvo::duct {

// angleDeg folded into one turn and rounded to the nearest whole degree (halves up), in
// [0, 360): 359.6 gives 0, -90 gives 270.
inline int WholeDegreeAngle(double angleDeg)
{
    return static_cast<int>(KxComn_C4O5I(KXComn_AngleAptitude(angleDeg))) % 360;
}

// The whole-degree direction from `from` to `to`, in [0, 360); 0 for points equal in X and Y.
inline int WholeDirectionDegrees(const host::Point3d& from, const host::Point3d& to)
{
    return WholeDegreeAngle(RootComn_Get2PointAngle(to, from));
}

// The same folded below 180: a direction and its opposite give one value.
inline int HalfTurnDirectionDegrees(const host::Point3d& from, const host::Point3d& to)
{
    const int degrees = WholeDirectionDegrees(from, to);
    return degrees >= 180 ? degrees - 180 : degrees;
}

}  // namespace tarvo::duct
