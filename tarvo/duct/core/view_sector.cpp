// The 45-degree sector a direction falls in.
#include "tarvo/duct/core/view_sector.h"

#include <cmath>

int GetViewSector(int view, double angle)
{
    const double turn = angle >= 360.0 ? angle - 360.0 : angle;
    const double quarters = turn / 90.0;
    const double whole = std::floor(quarters);
    if (quarters == whole)
        return static_cast<int>(whole) * 2 % 8;
    if (view != 1 && view != 2)
        return 0;
    return (static_cast<int>(whole) * 2 + 1) % 8;
}
