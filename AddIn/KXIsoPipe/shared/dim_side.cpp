#include "AddIn/KXIsoPipe/shared/dim_side.h"

#include <cmath>
#include <numbers>

namespace kxisopipe {

namespace {

// The plan angle of the direction in whole degrees, 0 to 360, rounded half up.
int WholeDegrees(const host::Point3d& from, const host::Point3d& to)
{
    double degrees = std::atan2(to.y - from.y, to.x - from.x) * 180.0 / std::numbers::pi;
    if (degrees < 0.0)
        degrees += 360.0;
    return static_cast<int>(degrees + 0.5);
}

}  // namespace

int DimSide(const host::Point3d& p0, const host::Point3d& p1, const host::Point3d& p2)
{
    int s = 90 - WholeDegrees(p0, p1) + WholeDegrees(p0, p2);
    if (s < 0)
        s += 360;
    if (s < 90 || s > 270)
        return 1;
    if (s > 90 && s < 270)
        return 2;
    return 0;
}

}  // namespace kxisopipe
