// Points at a distance and angle from others, angles between points and the nearer of two
// points: the vocabulary route drawing places its pieces with. All in the drawing's XY plane;
// angles are degrees counter-clockwise from +X unless the name says radians. C exports, and the
// angle snap the leader of a note takes; none throws.
#pragma once

#include "host/geom/fwd.h"
#include "kxcomn/export.h"

extern "C" {

// (outX, outY) = the point at distance from (x, y) in the direction angleDeg, brought into
// [0, 360) first.
KXCOMN_API void RootComn_PointRotation(double x, double y, double distance, double angleDeg,
                                       double& outX, double& outY) noexcept;
// The base itself when distance is 0; else the point at distance from base in the direction
// angleDeg, brought into [0, 360) first. The z of base is kept.
KXCOMN_API void RootComn_PointRotation2(const host::Point3d& base, double distance,
                                        double angleDeg, host::Point3d& point) noexcept;
// The point at distance from base in the direction angleRad. The z of base is kept.
KXCOMN_API void RootComn_PointRotation3(const host::Point3d& base, double distance,
                                        double angleRad, host::Point3d& point) noexcept;
// As RootComn_PointRotation2, the angle taken as given.
KXCOMN_API void RootComn_PointRotation4(const host::Point3d& base, double distance,
                                        double angleDeg, host::Point3d& point) noexcept;
// Turns point about center by angleDeg around the Z axis, keeping its distance in the XY plane
// and its z. Returns 0.
KXCOMN_API int RootComn_2PointRotation(const host::Point3d& center, host::Point3d& point,
                                       double angleDeg) noexcept;
// The direction from b to a in degrees, [0, 360); 0 for points equal in X and Y.
KXCOMN_API double RootComn_Get2PointAngle(const host::Point3d& a, const host::Point3d& b) noexcept;
// The direction from b to a in radians, [0, 2 pi).
KXCOMN_API double RootComn_Get2PointRadian(const host::Point3d& a,
                                           const host::Point3d& b) noexcept;
// choice = 0 when a is not farther from p than b (ties go to a), else 1. Returns 0.
KXCOMN_API int RootComn_GetNearPointToPoint(const host::Point3d& p, const host::Point3d& a,
                                            const host::Point3d& b, int& choice) noexcept;

}  // extern "C"

namespace kxcomn {

// The multiple of step nearest to value, an exact half going down; value itself for 0 or a step
// not above 0.
KXCOMN_API double RoundToMultiple(double value, double step);
// SnapToAngleStep: point turned about base so that its direction from base, in whole degrees
// (route::WholeDegrees), becomes the nearest multiple of stepDeg (RoundToMultiple); its distance
// from base in XY and its own z are kept.
KXCOMN_API host::Point3d SnapToAngleStep(const host::Point3d& base, const host::Point3d& point,
                                         double stepDeg);

}  // namespace kxcomn
