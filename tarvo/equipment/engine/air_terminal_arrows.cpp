// Where the flow arrows of an air terminal stand about its body.
#include "tarvo/equipment/engine/air_terminal_arrows.h"

#include <numbers>

namespace tarvo::equipment {

double AirTerminalArrowGap(double drawingScale)
{
    // Scale 50 gives 50 / 100 * 150 = 75; a scale of exactly 0.5 or less keeps the full 150.
    constexpr double kGap = 150;
    return drawingScale > 0.5 ? drawingScale / 100 * kGap : kGap;
}

std::vector<ArrowPlace> AirTerminalArrowPlaces(double halfWidth, double halfDepth, double gap,
                                               bool onePlace)
{
    constexpr double kDegree = std::numbers::pi / 180;
    const double x = halfWidth + gap;
    const double y = halfDepth + gap;
    if (onePlace)
        return {{host::Point3d(0, -y, 0), 270 * kDegree}};
    // Half width 300, half depth 200 and gap 150 put the first arrow at (450, 350); the others
    // follow counterclockwise, each 90 degrees further round.
    return {{host::Point3d(x, y, 0), 45 * kDegree},
            {host::Point3d(-x, y, 0), 135 * kDegree},
            {host::Point3d(-x, -y, 0), 225 * kDegree},
            {host::Point3d(x, -y, 0), 315 * kDegree}};
}

}  // namespace tarvo::equipment
