// Rounding and angle routines of the duct route core.
#include "tarvo/duct/core/angle_routines.h"

#include "hostutil/files.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/real_precision.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

// Rounds lengths and angles and turns directions into slopes and components. No routine here calls
// another one defined beside it or keeps state between calls, but DuctCore_RoundByPrecision
// depends on a setting read at call time. The slope tangent normalises its angle before any
// trigonometry, while the polar components use the angle exactly as given.
double DuctCore_RoundUpTo50(double value)
{
    const int whole = tarvo::WholePart32(value);
    // The fraction is already gone here, so 100.9 counts as 100 and returns 100, not 150.
    if (whole % 50 == 0)
        return static_cast<double>(whole);
    return static_cast<double>(whole / 50 * 50) + 50.0;
}

double DuctCore_StepAngleInto90(double value)
{
    while (value > 90.0)
        value -= 1.0;
    // Runs only for input below 0: the loop above stops above 89, so a value it lowered never gets
    // here negative.
    while (value < 0.0)
        value += 1.0;
    return value;
}

double DuctCore_RoundFraction7(double value)
{
    const double whole = std::trunc(value);
    if (value == whole)
        return value;
    // Only the fraction is scaled, so 2.00000006 becomes 0.6, plus 0.5 cut to 1, giving 2.0000001.
    constexpr double kScale = 1e7;
    return whole + std::trunc((value - whole) * kScale + 0.5) / kScale;
}

double DuctCore_RoundByPrecision(double value, int mode)
{
    const int digits = tarvo::duct::RealPrecision();
    // A non-zero setting decides the result alone; mode counts only when the setting is 0.
    if (digits != 0) {
        const std::wstring text = KxComn_RealFormat(value, digits, 1);
        return ApiComn_atof(text.c_str());
    }
    switch (mode) {
        case 1:
            return std::trunc(value);
        case 3:
            return value;
        default:
            return value >= 0.0 ? std::floor(value + 0.5) : std::ceil(value - 0.5);
    }
}

double DuctCore_GetSlopeTangent(double angleDeg)
{
    const double turn = KXComn_AngleAptitude(KxComn_C4O5I(angleDeg));
    // Exact comparison works because the angle was brought to a whole degree first.
    if (turn == 0.0 || turn == 90.0 || turn == 180.0 || turn == 270.0)
        return 0.0;
    double fromHalfTurn = turn >= 180.0 ? turn - 180.0 : turn;
    if (fromHalfTurn >= 90.0)
        fromHalfTurn = 180.0 - fromHalfTurn;
    // Scaled as the slope tables are, so that the quotient matches their values.
    const double rad = KxceComn_DegToRad(DuctCore_Round3(fromHalfTurn));
    const double cosine = 10000.0 * std::cos(rad);
    const double sine = 10000.0 * std::sin(rad);
    const double tangent = cosine == 0.0 ? 0.0 : sine / cosine;
    // The fold above loses the half turn, so the sign comes from turn: 330 folds to 150, then 30,
    // and returns -0.577.
    return turn >= 180.0 ? -tangent : tangent;
}

void DuctCore_PolarComponents(double angleDeg, double length, double& x, double& y)
{
    const double rad = angleDeg * std::numbers::pi / 180.0;
    x = std::fabs(length * std::cos(rad));
    y = length * std::sin(rad);
}
