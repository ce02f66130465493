// Sampling of preview arcs and ellipses.
#include "kxcomn/data/dxf/preview_sampling.h"

#include <cmath>
#include <numbers>

namespace kxcomn::preview {

// Samples an ellipse by polar angle, giving the drawing code points to join with lines.
std::vector<SamplePoint> SampleEllipse(double majorRadius, double minorRadius, double cx, double cy,
                                       double directionDeg, double startDeg, double endDeg, int n)
{
    std::vector<SamplePoint> points;
    if (n < 2 || n > 128)
        return points;
    // From 270 to 90 the sweep is 360 - 270 + 90 = 180.
    const double sweep = startDeg < endDeg ? endDeg - startDeg : 360.0 - startDeg + endDeg;
    constexpr double kRadPerDeg = std::numbers::pi / 180.0;
    const double direction = directionDeg * kRadPerDeg;
    points.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        // The last point uses the full sweep directly, free of rounding from the division by n.
        const double theta = (i == n ? startDeg + sweep : startDeg + sweep * i / n) * kRadPerDeg;
        const double s = std::sin(theta);
        const double c = std::cos(theta);
        const double denominator =
            std::sqrt(majorRadius * majorRadius * s * s + minorRadius * minorRadius * c * c);
        // With radii 10 and 5, rho is 50 / 5 = 10 at 0 degrees and 50 / 10 = 5 at 90.
        const double rho = denominator > 0 ? majorRadius * minorRadius / denominator : 0.0;
        points.push_back(
            {cx + rho * std::cos(theta + direction), cy + rho * std::sin(theta + direction)});
    }
    return points;
}

}  // namespace kxcomn::preview
