// Whole-degree angles and directions, as the route and connection code compares them.
#pragma once

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/route_geometry_rules.h"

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

// Whether p-b and a-c (each unless its end lies within 0.5 of its start) run at the whole-degree
// direction of p-a, modulo 180.
inline bool IsSameWholeDegreeDirection(const host::Point3d& p, const host::Point3d& a,
                                       const host::Point3d& b, const host::Point3d& c)
{
    const auto fold = [](int degrees) { return degrees >= 180 ? degrees - 180 : degrees; };
    const int d = fold(RuleComn_getIntAngle(p, a));
    if ((b - p).Length() > 0.5 && fold(RuleComn_getIntAngle(p, b)) != d)
        return false;
    if ((c - a).Length() > 0.5 && fold(RuleComn_getIntAngle(a, c)) != d)
        return false;
    return true;
}

}  // namespace tarvo::duct
