// What the shape library's geometry sources share: the common kernel's vector arithmetic and C++
// routines (built into this library from the common library's sources) in the geometry
// namespace, and the tolerances that follow the project unit factor.
#pragma once

#include "ductform/geom/kernel.h"
#include "ductform/model/library_state.h"
#include "kxcomn/data/detail/esg_math.h"
#include "kxcomn/data/esg_kernel.h"

namespace ductform::geom {

using namespace kxcomn::esg;

// Angle pairs closer than this count as equal.
inline constexpr double kSameAngleDeg = 0.01;
// Length of the construction rays whose crossings give feet and centres.
inline constexpr double kRayLength = 1000.0;

// The ray of the length from a point in a direction (degrees).
inline Line Ray(Point from, double angleDeg, double length = kRayLength)
{
    return {from, Add(from, Scale(DirectionDeg(angleDeg), length))};
}

// std::fmin and std::fmax, inline (the library calls cost more than the comparison): a NaN gives
// way to the other value. Of two zeros either may come back, as the library's own may.
inline double Lesser(double a, double b) { return b < a || a != a ? b : a; }
inline double Greater(double a, double b) { return b > a || a != a ? b : a; }

// A point on the circle at the angle (degrees).
inline Point OnCircle(Point center, double radius, double angleDeg)
{
    return Add(center, Scale(DirectionDeg(angleDeg), radius));
}

}  // namespace ductform::geom
