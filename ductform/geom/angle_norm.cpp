// Esg_norm_angle on its own, with nothing but the standard library behind it, so that a plug-in
// that needs the same rule for its angles (the P&ID symbols' angle) compiles this one file too.
#include "ductform/geom/detail/kernel_math.h"
#include "ductform/geom/kernel.h"

#include <cmath>

namespace {

// Past this size whole turns are taken off at once; one turn at a time would not change it.
constexpr double kLargeAngleDeg = 1e6;

}  // namespace

extern "C" {

int Esg_norm_angle(double* angle) noexcept
{
    if (angle == nullptr)
        return 1;
    double value = *angle;
    if (!std::isfinite(value))
        return 0;
    if (std::fabs(value) > kLargeAngleDeg)
        value = std::fmod(value, 360.0);
    for (;;) {
        if (std::fabs(value) < ductform::geom::kSameAngleDeg) {
            value = 0.0;
            break;
        }
        if (value >= 0.0 && value < 360.0)
            break;
        value += value >= 360.0 ? -360.0 : 360.0;
    }
    *angle = value;
    return 0;
}

}  // extern "C"
