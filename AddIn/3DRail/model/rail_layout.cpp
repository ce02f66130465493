/*
 * Turns the leg widths into plan corners and counts the posts between a leg's ends.
 */
#include "AddIn/3DRail/model/rail_layout.h"

#include <cmath>

namespace rail {

std::array<host::Point3d, 4> RailCorners(const RailParams& params)
{
    const double left = params.leftWidthMm;
    const double middle = params.middleWidthMm;
    return {host::Point3d{0, 0, 0}, host::Point3d{0, left, 0}, host::Point3d{middle, left, 0},
            host::Point3d{middle, left - params.rightWidthMm, 0}};
}

int IntermediatePostCount(double legMm, double spacingMm)
{
    if (!(spacingMm > 0))
        return 0;
    const double bays = legMm / spacingMm;
    if (bays < 1)
        return 0;
    // An exact fit drops the last post: 1200 / 400 gives 2, while 1300 / 400 gives 3.
    const double whole = std::trunc(bays);
    return static_cast<int>(whole) - (whole == bays ? 1 : 0);
}

}  // namespace rail
