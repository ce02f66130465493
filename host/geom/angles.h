// Angle constants and conversions, and the angle and polar point of the XY plane that commands use
// for picked points. Angles are radians unless the name says degrees.
#pragma once

#include "host/export.h"
#include "host/geom/fwd.h"

namespace host {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kHalfPi = kPi / 2.0;
inline constexpr double kTwoPi = kPi * 2.0;

constexpr double DegToRad(double angleDeg) { return angleDeg * (kPi / 180.0); }
constexpr double RadToDeg(double angleRad) { return angleRad * (180.0 / kPi); }

// The same angle in [0, 2pi): -pi/2 gives 3pi/2, exactly 2pi gives 0. Non-finite input is returned
// unchanged.
HOST_API double NormalizeAngle(double angleRad);

// Angle of the direction from -> to in the XY plane (z ignored), counter-clockwise from the X axis,
// in [0, 2pi). Equal points give 0.
HOST_API double AngleOf(const Point2d& from, const Point2d& to);
HOST_API double AngleOf(const Point3d& from, const Point3d& to);

// The point dist away from base in the XY-plane direction angleRad; a 3D base keeps its z.
HOST_API Point2d PolarPoint(const Point2d& base, double angleRad, double dist);
HOST_API Point3d PolarPoint(const Point3d& base, double angleRad, double dist);

}  // namespace host
