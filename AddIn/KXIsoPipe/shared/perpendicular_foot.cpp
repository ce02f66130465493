/*
 * Solves the meeting of axis and normal as two line parameters in plan, checks each against its
 * segment unless the mode extends that line, and interpolates the foot along A-B.
 */
#include "AddIn/KXIsoPipe/shared/perpendicular_foot.h"

#include <cmath>

namespace kxisopipe {

namespace {

constexpr double kNormalLength = 100.0;
constexpr double kParameterTolerance = 1e-10;

// The tolerance keeps a foot lying exactly on an end from being lost to rounding.
bool WithinSegment(double parameter)
{
    return parameter >= -kParameterTolerance && parameter <= 1.0 + kParameterTolerance;
}

}  // namespace

int PerpendicularFoot(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                      FootExtend extend, host::Point3d& foot)
{
    foot = c;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double planLength2 = dx * dx + dy * dy;
    // Both divisions below need a plan length above zero; a vertical axis ends here.
    if (planLength2 <= 0.0)
        return 1;
    // t along A-B; s along the normal C + s * 100 * n, n = the plan direction turned left.
    const double t = ((c.x - a.x) * dx + (c.y - a.y) * dy) / planLength2;
    const double planLength = std::sqrt(planLength2);
    const double nx = -dy / planLength;
    const double ny = dx / planLength;
    // For A (0,0), B (10,0) and C (4,-50), t is 0.4 and s is 0.5, so the foot is (4,0). With C at
    // (4,50), s is -0.5 and the normal must be extended.
    const double s = ((a.x - c.x) * nx + (a.y - c.y) * ny) / kNormalLength;
    const int mode = static_cast<int>(extend);
    const bool normalExtended = (mode & 1) != 0;
    const bool axisExtended = (mode & 2) != 0;
    if ((!axisExtended && !WithinSegment(t)) || (!normalExtended && !WithinSegment(s)))
        return 1;
    foot = host::Point3d{a.x + t * dx, a.y + t * dy, a.z + t * (b.z - a.z)};
    return 0;
}

}  // namespace kxisopipe
