#include "AddIn/KXWater/app/water_angles.h"

#include <cmath>

namespace kxwater {

namespace {

constexpr double kPi = 3.141592653589793;

// Any number of whole turns removed, so 725 gives 5 and -30 gives 330.
double IntoOneTurn(double degrees)
{
    double turned = std::fmod(degrees, 360.0);
    if (turned < 0.0)
        turned += 360.0;
    return turned >= 360.0 ? turned - 360.0 : turned;
}

}  // namespace

double Water_DegToRad(double degrees)
{
    return IntoOneTurn(degrees) * kPi / 180.0;
}

double Water_RadToDeg(double radians)
{
    return IntoOneTurn(radians * 180.0 / kPi);
}

}  // namespace kxwater
