/*
 * Pure rules for turning a part symbol round, without drawing access. ReversedSymbol chooses
 * variant and plan rotation from view code, angle and flag; ReversalTilt gives axis and angle of
 * the turn that follows for isometric symbols. Both must be given the facing before the reversal,
 * with the old flag.
 */
#include "AddIn/KXIsoPipe/sheet/symbol_reversal_rules.h"

#include <cmath>
#include <numbers>

namespace kxisopipe {

namespace {

// A single step suffices for angles already in [0, 360), as the turns added here lie between -135
// and +270.
double IntoCircle(double degrees)
{
    if (degrees >= 360)
        return degrees - 360;
    if (degrees < 0)
        return degrees + 360;
    return degrees;
}

// The angle as the host's radian conversion gives it, cut to whole degrees after adding 0.5.
double WholeTurnDegrees(double degrees)
{
    double whole = std::floor(degrees + 0.5);
    return whole >= 360 ? whole - 360 : whole;
}

}  // namespace

Reversal ReversedSymbol(const SymbolFacing& f)
{
    Reversal r;
    const int w = f.viewCode;
    const double v = f.angle;
    if (!f.isometric) {
        const double turn = f.bend45 ? 135 : 90;
        // View 1 at 300 degrees gives variant 2 and 390, brought back to 30.
        r.variant = w == 1 ? 2 : 1;
        r.rotation = w == 1 ? v + turn : v - turn;
    } else if (w <= 6) {
        r.variant = w == 3 || w == 4 ? 2 : 1;
        if (f.flag != 0) {
            r.rotation = w == 3 ? v + 90 : w == 4 ? v + 270 : w == 6 ? v + 180 : v;
        } else {
            r.rotation = w == 4 ? v + 180 : w == 5 ? v + 270 : w == 6 ? v + 90 : v;
            // A bend falls 45 degrees short of a right angle: view 6 at 10 degrees gives 10 + 90 -
            // 45 = 55.
            if (f.bend45)
                r.rotation += r.variant == 1 ? -45 : 45;
        }
    } else if (f.flag != 0) {
        r.variant = w == 13 || w == 16 ? 1 : 2;
        r.rotation = w >= 15 ? v + 90 : v;
    } else {
        r.variant = w == 13 || w == 16 ? 2 : 1;
        r.rotation = w == 13 ? v + 90 : w == 14 ? v - 90 : w == 16 ? v + 180 : v;
    }
    r.rotation = IntoCircle(r.rotation);
    return r;
}

Tilt ReversalTilt(int w, double angle, int flag)
{
    const double v = WholeTurnDegrees(angle);
    const double rad = v * std::numbers::pi / 180;
    // a1 points along the angle, a3 is its mirror image in the x axis, a2 has x and y exchanged,
    // and a4 is opposite to a2.
    const host::Vector3d a1{std::cos(rad), std::sin(rad), 0};
    const host::Vector3d a2{std::sin(rad), std::cos(rad), 0};
    const host::Vector3d a3{std::cos(rad), -std::sin(rad), 0};
    const host::Vector3d a4{-std::sin(rad), -std::cos(rad), 0};
    if (w <= 6) {
        // Views up to 4 tilt by -90 with flag 0 and +90 otherwise; 5 and 6 the other way round.
        // Higher views ignore the flag.
        const double sign = (w < 5) == (flag == 0) ? -1 : 1;
        return {a1, sign * 90};
    }
    // Opposite directions share a case, so 270 folds to 90 and counts as straight. View 13 at 135
    // is not straight and tilts -45 about a3.
    double z = std::floor(angle + 0.5);
    if (z >= 180)
        z -= 180;
    const bool straight = std::fmod(z, 90) == 0;
    switch (w) {
        case 13:
        case 14: {
            const double sign = w == 13 ? 1 : -1;
            if (straight)
                return {a2, (v == 90 || v >= 270) ? sign * 45 : -sign * 45};
            return {a3, z < 90 ? sign * 45 : -sign * 45};
        }
        case 15:
            if (straight)
                return {a3, (v < 90 || (v >= 180 && v < 270)) ? 45.0 : -45.0};
            return {a4, z <= 90 ? -45.0 : 45.0};
        default:
            if (straight)
                return {a1, -45};
            return {a4, z <= 90 ? 45.0 : -45.0};
    }
}

}  // namespace kxisopipe
