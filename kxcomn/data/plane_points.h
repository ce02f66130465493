// Points at a distance and angle from others, directions between points and the nearer of two
// points, as C++ for the library's own code; the RootComn_ exports of points_angles.h are
// firewalls over these. All in the drawing's XY plane; angles counter-clockwise from +X.
#pragma once

#include "host/geom/fwd.h"

namespace kxcomn {

// The base itself when distance is 0; else the point at distance from base in the direction
// angleDeg, brought into [0, 360) first. The z of base is kept.
host::Point3d PointAtDeg(const host::Point3d& base, double distance, double angleDeg);
// The same with the angle taken as given.
host::Point3d PointAtDegAsGiven(const host::Point3d& base, double distance, double angleDeg);
// The point at distance from base in the direction angleRad (also when distance is 0); z kept.
host::Point3d PointAtRad(const host::Point3d& base, double distance, double angleRad);
// point turned about center by angleDeg around the Z axis, keeping its XY distance and its z.
host::Point3d TurnedAbout(const host::Point3d& center, const host::Point3d& point, double angleDeg);
// The direction from origin to target in degrees, [0, 360); 0 for points equal in X and Y.
double DirectionDeg(const host::Point3d& target, const host::Point3d& origin);
// The same in radians, [0, 2 pi).
double DirectionRad(const host::Point3d& target, const host::Point3d& origin);
// 0 when a is not farther from p than b (ties go to a), else 1.
int NearerOf(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b);

}  // namespace kxcomn
