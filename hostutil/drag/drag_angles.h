// Degrees as the drag's readouts and locks give them.
#pragma once

#include <cmath>
#include <numbers>

namespace hostutil::drag {

inline constexpr double kDegPerRad = 180.0 / std::numbers::pi;
inline constexpr double kFullTurnDeg = 360.0;

// The same angle in [0, 360).
inline double WrapDegrees(double degrees)
{
    const double a = std::fmod(degrees, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

}  // namespace hostutil::drag
