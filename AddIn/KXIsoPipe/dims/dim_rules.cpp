/*
 * Turns angles, slopes and lengths into the numbers and texts of a dimension, without touching the
 * drawing or keeping state. The drawing code first takes a run's plan angle through IsoRadToDeg
 * and feeds the result to the text rotation and line direction rules.
 */
#include "AddIn/KXIsoPipe/dims/dim_rules.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <cmath>

namespace kxisopipe {

namespace {

constexpr double kAngleNudgeDeg = 0.0001;
constexpr double kLevelRise = 5.0;
// The whole part of a true length is taken after this much is added, not a half.
constexpr double kTrueLengthRounding = 0.4;

double NudgedDegrees(double deg)
{
    // The nudge carries an angle just short of a full turn over to 0: 359.99995 becomes 360.00005
    // and then 0.00005.
    deg += kAngleNudgeDeg;
    return deg >= 360.0 ? deg - 360.0 : deg;
}

}  // namespace

double IsoRadToDeg(double rad)
{
    // Rounded through the text the dimensions were always figured from.
    return host::WtoF(host::Format(L"%.2lf", NudgedDegrees(rad * 180.0 / M_PI)));
}

double IsoDegToRad(double deg)
{
    return NudgedDegrees(deg) * M_PI / 180.0;
}

DimTextTurn DimTextRotation(int viewDir, int kind, double planDeg)
{
    DimTextTurn turn;
    const bool fromBehind = viewDir != 0 && viewDir != 1;  // 2, 3 and anything else as 3
    if (kind == 7) {
        turn.flip = fromBehind;
        return turn;
    }
    // A run reads the same from either end, so the angle is rounded and folded into a half turn:
    // 269.7 becomes 270 and then 90.
    int b = static_cast<int>(planDeg + 0.5);
    if (b >= 180)
        b -= 180;  // 359.6 comes to 360 and so to 180, read as a right angle
    const bool zero = b == 0;
    const bool right = b == 90 || b == 180;
    const bool firstQuarter = b > 0 && b < 90;
    // Columns: b = 0, 0 < b < 90, b = 90 or 180, 90 < b < 180.
    const auto pick = [&](double atZero, double inFirst, double atRight, double inSecond) {
        return zero ? atZero : firstQuarter ? inFirst : right ? atRight : inSecond;
    };
    // For example, a plan angle of 225 folds to 45, which gives 45 in view 0, no rotation in view
    // 1 and 225 in view 2.
    switch (viewDir) {
    case 0: turn.rotationDeg = pick(0, b, 270, 0); break;
    case 1: turn.rotationDeg = pick(0, 0, 0, b); break;
    case 2: turn.rotationDeg = pick(180, b + 180, b, b); break;
    default: turn.rotationDeg = pick(180, b + 180, 270, b + 180); break;
    }
    return turn;
}

double DimLineDirectionDeg(double planDeg)
{
    // 30 gives -60 and so 300; 200 gives 290.
    double direction = planDeg < 180.0 ? planDeg - 90.0 : planDeg + 90.0;
    while (direction < 0.0)
        direction += 360.0;
    while (direction >= 360.0)
        direction -= 360.0;
    return direction;
}

bool IsLevelRise(double dz)
{
    return std::fabs(dz) <= kLevelRise;
}

double SlopeTurnRad(double dz, double slope)
{
    const bool realSlope = slope != 0.0 && slope != 1.0 && slope != -1.0;
    // The slope's own sign is dropped and dz alone sets the direction: slope 0.5 with dz -100
    // gives about -26.57 degrees, in radians.
    const double turn = realSlope ? std::fabs(std::atan(slope)) : M_PI / 4;
    return dz < 0 ? -turn : turn;
}

DimLengthText PieceLengthText(double length, double slope, bool slopeRightValue, int decimals)
{
    length = std::fabs(length);
    if (slope == 0.0)
        return {DimNumberText(length), false};
    const double trueLength = length / std::cos(std::atan(slope));
    if (slopeRightValue && trueLength != 0.0) {
        // The first pass builds the format for the second: 2 decimals give "%.2lf".
        const std::wstring format = host::Format(L"%%.%dlf", decimals);
        return {host::Format(format, trueLength), true};
    }
    // Adding 0.4 makes a fraction of .5 go down and .7 go up: 1000.5 shows 1000, 1000.7 shows
    // 1001.
    const double shown =
        slopeRightValue ? trueLength : std::trunc(trueLength + kTrueLengthRounding);
    return {DimNumberText(shown), false};
}

std::wstring DimNumberText(double value)
{
    if (value == 0.0)
        return L" ";
    return host::Format(L"%.15g", value);
}

}  // namespace kxisopipe
