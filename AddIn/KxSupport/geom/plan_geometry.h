// The supports' plan geometry: angles in radians counter-clockwise from the x axis, points whose
// height the plan operations ignore and set to 0. The constants and tolerances are the ones the
// member layouts were tuned with; every builder of the add-in uses these and no others.
#pragma once

#include "host/geom/point_vector.h"

namespace kxsupport {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;
inline constexpr double kHalfPi = 1.570796326794895;
inline constexpr double kThreeHalvesPi = 4.712388980384685;

// Plan distance of a and b.
double PlanDistance(const host::Point3d& a, const host::Point3d& b);
// The point at distance along angle from base, at height 0.
host::Point3d PolarPoint(const host::Point3d& base, double angle, double distance);
host::Point3d MidPoint(const host::Point3d& a, const host::Point3d& b);
double DegToRad(double degrees);
// Removes one turn from an angle of more than a turn (only one, as the stored rotations expect).
double RadToDeg(double radians);

// The plan angle from one point to another, in [0, 2 pi); false (angle 0) when they are closer
// than 1e-5.
bool PlanAngle(const host::Point3d& from, const host::Point3d& to, double& angle);

// Where the line p1-p2 meets the line p3-p4: 0 parallel; otherwise 4 when the point lies on
// both segments, else 1 (off the first), 2 (off the second) or 3 (off both).
int IntersectLines(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                   const host::Point3d& p4, host::Point3d& point);

// p against the line from a to b: -1 left, 1 right, 0 on the segment (or at an end), 2 on the
// line beyond a, 3 beyond b.
int PointSide(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p);

// The unit direction from start to end and a unit reference: the end replaced by the point at the
// same distance straight along +y from the start, at height 0 (so the reference leans when the
// start is not at height 0). False when either length is under 0.05.
bool Directions(const host::Point3d& start, host::Point3d& end, host::Vector3d& direction,
                host::Vector3d& reference);

// How far below (or above) the start the edge of a sloped member of this width meets the
// vertical through the start, in the member's vertical plane; 0 when they do not meet.
double SlantEdgeDrop(const host::Point3d& start, const host::Point3d& end, double width);

// Half the plan width a sloped member of this width covers; callers pass sloped members only.
double SlantHalfWidth(const host::Point3d& start, const host::Point3d& end, double width);

}  // namespace kxsupport
