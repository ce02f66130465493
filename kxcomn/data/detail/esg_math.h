// Small vector arithmetic on the kernel's Point record, shared by the Esg_ sources.
#pragma once

#include <cmath>

#include "host/base/result.h"
#include "host/geom/angles.h"
#include "kxcomn/data/esg_geometry.h"

namespace kxcomn::esg {

constexpr Point Add(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point Sub(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point Scale(Point v, double s) { return {v.x * s, v.y * s}; }
constexpr bool Equal(Point a, Point b) { return a.x == b.x && a.y == b.y; }
constexpr bool IsDegenerate(const Line& line) { return Equal(line.start, line.end); }
inline double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The unit vector of a direction in degrees.
inline Point DirectionDeg(double angleDeg)
{
    const double rad = host::DegToRad(angleDeg);
    return {std::cos(rad), std::sin(rad)};
}

// An angle in degrees one turn lower when it reaches a full turn.
inline double BelowFullTurn(double angleDeg)
{
    return angleDeg >= 360.0 ? angleDeg - 360.0 : angleDeg;
}

// Runs a body without a result behind the export firewall.
template <class F>
void GuardedVoid(F&& body) noexcept
{
    host::Guarded(0, [&] {
        body();
        return 0;
    });
}

}  // namespace kxcomn::esg
