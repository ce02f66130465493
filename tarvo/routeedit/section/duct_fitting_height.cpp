// The placement rules of duct fitting section pieces.
#include "tarvo/routeedit/section/duct_fitting_height.h"

#include "tarvo/routeedit/section/duct_section_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

// Turns a fitting's attribute values into a direction, a vertical size, a position and a turn by
// pure arithmetic. DrawFittingSection runs the steps in order: an off-axis direction goes through
// AdjustFittingDirection, the adjusted direction feeds FittingVerticalSize, and that size feeds
// PlaceFittingPiece, which hands sloped LMDP001 and LMDP001SS pieces on to AdjustSlopedPartAngle.
// No state is kept between calls. Angles are in degrees and become radians just for the
// trigonometric calls.
constexpr double kHeightPi = 3.141592653589793;

// Compares whole codes, so LJD121 does not cover LJD121K; a variant with a suffix must be listed
// itself.
bool CodeIn(const std::wstring& code, std::initializer_list<std::wstring_view> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool InElbowFamily(const std::wstring& code)
{
    return CodeIn(code, {L"LJD120", L"LJD121", L"LJD126", L"LJD127", L"LJD12B", L"LMJD12A",
                         L"LJD121K", L"LJD127K", L"LJD12BK", L"LJD120T"});
}

// A subset of InElbowFamily, without LJD126, LJD12B, LMJD12A and LJD12BK. FittingVerticalSize
// tests the two for different representations.
bool InElbowSubFamily(const std::wstring& code)
{
    return CodeIn(code, {L"LJD120", L"LJD121", L"LJD127", L"LJD121K", L"LJD127K", L"LJD120T"});
}

bool InAngledFamily(int type)
{
    // LJD120, LJD121K, LJD120T, LJD420, LJD421
    return type == 15 || type == 30 || type == 33 || type == 42 || type == 43;
}

bool IsSlopedTee(const std::wstring& code)
{
    return CodeIn(code, {L"LJD110", L"LJD111", L"LJD410", L"LJD411"});
}

// fmod keeps the sign of its input, hence the added turn: -90 gives 270, and 720 gives 0.
double Normalised360(double a)
{
    a = std::fmod(a, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

// The comparison is exact and does not know 360, so the angle must have gone through Normalised360
// first.
bool IsAxisAngle(double a)
{
    return a == 0.0 || a == 90.0 || a == 180.0 || a == 270.0;
}

double HeightRadians(double deg)
{
    return deg * kHeightPi / 180.0;
}

// The axis angle nearest a (0 and 360 both 0; the first of 0, 90, 180, 270 on a tie) and its
// distance.
double NearestAxis(double a, double& distance)
{
    constexpr std::array<double, 4> kAxes{0.0, 90.0, 180.0, 270.0};
    double best = 0.0;
    distance = 360.0;
    for (double axis : kAxes) {
        double gap = std::fabs(a - axis);
        // The gap to 0 is also measured round through 360; without it 350 would be taken as 80
        // from 270 instead of 10 from 0.
        if (axis == 0.0)
            gap = std::min(gap, std::fabs(a - 360.0));
        if (gap < distance) {
            distance = gap;
            best = axis;
        }
    }
    return best;
}

bool IsRoundedAxisPair(int direction, int first, int second)
{
    const int d = ((direction % 360) + 360) % 360;
    return d == first || d == second;
}

}  // namespace

namespace tarvo::section::duct {

// Weighs two candidates and keeps the one whose axis is nearer. r1 comes from f, turned by 180
// except for vsNo 4 and 6; r2 exists for vsNo 1 and 2 and is the axis nearest d with a2 added or
// taken off, so it can lie off the axes or below 0. The caller normalises the result.
double SnapFittingDirection(int vsNo, double a2, double f, double d)
{
    double e1 = 0.0;
    const double n1 = NearestAxis(f, e1);
    const double r1 = (vsNo != 4 && vsNo != 6) ? Normalised360(n1 + 180.0) : n1;
    double r2 = 0.0;
    double e2 = 360.0;
    if (vsNo == 1 || vsNo == 2) {
        const double n2 = NearestAxis(d, e2);
        r2 = vsNo == 1 ? n2 + a2 : n2 - a2;
    }
    // For vsNo other than 1 and 2, e2 is still 360, so r1 wins whenever a2 is not zero. With a2
    // zero the answer is r2.
    return a2 != 0.0 && e1 <= e2 ? r1 : r2;
}

double AdjustFittingDirection(int type, int vsNo, double a2, double direction)
{
    const double a = Normalised360(a2);
    const double c = Normalised360(direction);
    if (!InAngledFamily(type))
        return IsAxisAngle(c) ? c : SnapFittingDirection(vsNo, a, c, c);
    switch (vsNo) {
        case 1:
        case 2: {
            // d is the direction of the second arm. If either arm already lies on an axis the
            // direction stays. Otherwise, for vsNo 1, a2 45 and direction 50, f is 230 (40 from
            // 270) and d is 5 (5 from 0), so the second arm wins and the result is 0 + 45 = 45.
            const double d = Normalised360(vsNo == 1 ? c - a : c + a);
            if (IsAxisAngle(c) || IsAxisAngle(d))
                return c;
            return SnapFittingDirection(vsNo, a, c + 180.0, d);
        }
        case 3:
        case 5: {
            // The snap works on the opposite direction and turns the axis back by 180: with a
            // nonzero a2, direction 100 gives f 280, nearest axis 270, result 90.
            const double f = Normalised360(c + 180.0);
            return IsAxisAngle(f) ? f : SnapFittingDirection(vsNo, a, f, f);
        }
        case 4:
        case 6:
            return IsAxisAngle(c) ? c : SnapFittingDirection(vsNo, a, c, c);
        default:
            return c;
    }
}

// The tests run from the special codes to the general ones and the first match wins, so their
// order matters: elbows in representations from 3 up and LJD140 or LJD141 seen that way are
// settled before the round test, and a round fitting that gets past them takes D1.
double FittingVerticalSize(const FittingValues& f, const double* connectedDepth, int direction,
                           int firstDirection)
{
    const int z = f.vsNo;
    const bool high = z == 3 || z == 4;
    const bool side = z == 5 || z == 6;
    if (InElbowFamily(f.code) && z >= 3) {
        if (connectedDepth != nullptr)
            return *connectedDepth;
        // With no connected duct the view decides which width stands upright: W1 300 and W2 200
        // give 200 for vsNo 3 or 4 and 300 for vsNo 5 or 6.
        if (f.w1 != f.w2)
            return high ? f.w2 : side ? f.w1 : f.w2;
        return f.w2;
    }
    // The adjusted direction can still be off the axes here, because SnapFittingDirection may
    // return an axis plus or minus A2.
    if (InElbowSubFamily(f.code) && (z == 1 || z == 2) && direction % 90 != 0 && f.a2 == 45.0)
        return f.h2;
    if (f.code == L"LJD141" && (high || side))
        return high ? f.w2 : f.w1;
    if (f.code == L"LJD140" && high)
        return IsRoundedAxisPair(direction, 0, 180) ? f.w2 : f.h2;
    // Uses the direction from before the adjustment, unlike the vsNo 3 and 4 case above.
    if (f.code == L"LJD140" && side)
        return IsRoundedAxisPair(firstDirection, 0, 180) ? f.w1 : f.h2;
    if (!f.rectangular)
        return f.d1;
    if (f.code == L"LJD150" && (high || side))
        return high ? f.w2 : f.w1;
    if (f.code == L"LJD110" || f.code == L"LJD410")
        return f.rev != 0.0 ? f.h1 : f.h2;
    if (f.code == L"LJD411")
        return f.h2;
    return f.h1;
}

FittingPlacement PlaceFittingPiece(const FittingValues& f, double h, int view, int viewAngleDeg,
                                   double x, double theta, double baseY, bool rvm)
{
    const int z = f.vsNo;
    // b is the fitting's S401 level in section coordinates. A rectangular piece without slope is
    // mostly raised from it by half its size, while a round one without slope stays on it.
    const double b = f.s401 + baseY;
    const double half = h / 2.0;
    FittingPlacement place{x, b, theta};
    if (f.rectangular) {
        // The slope is tested before the code and the rvm rule, so a sloped rectangular fitting
        // gets the same start height in both variants.
        if (f.as != 0.0) {
            place.y = b - std::cos(HeightRadians(f.as)) * f.z2 / 2.0;
        } else if (f.code == L"LJD110") {
            place.y = (z == 3 || z == 4) ? b : (z == 5 || z == 6) ? b + f.w1 / 2.0 : b + f.h1 / 2.0;
        } else if (rvm) {
            if (z == 3 || z == 4)
                place.y = f.code == L"LJD111" ? b + f.l2 / 2.0 : b + half;
            else if (z == 5 || z == 6)
                place.y = b + half + (f.code == L"LJD111" ? (z == 5 ? -f.s4 : f.s4) : 0.0);
            else
                place.y = b + half;
        } else {
            place.y = b + half;
        }
    } else if (f.as != 0.0 && f.code == L"LJD410") {
        const double t = std::tan(HeightRadians(f.as)) * RoundSlopedTeeAllowance(f.d1, f.d2) / 2.0;
        place.y = f.rev != 0.0 ? b + t : b - t;
    } else if (f.as != 0.0 && f.code == L"LJD411") {
        place.y = b - std::cos(HeightRadians(f.as)) * f.z2 / 2.0;
    }
    bool slopeTurn = true;
    // Takes back the half size added above, which brings a flat rectangular piece to b; vsNo 5 and
    // 6 then add half of W1.
    if (f.code == L"LMDP001" && z != 1 && z != 2)
        place.y -= half;
    if (f.type == 29 && (z == 3 || z == 4))
        place.y = b;
    if (z == 5 || z == 6) {
        if (f.code == L"LMDP001") {
            place.y += f.w1 / 2.0;
            slopeTurn = false;  // on to the turn of the sloped hoppers
        } else if (f.type == 29) {
            place.y = b + f.w1 / 2.0;
            return place;  // straight to the insertion
        }
    }
    if (slopeTurn && IsSlopedTee(f.code) && f.as != 0.0) {
        const double sigma = f.z2 > 0.0 ? 1.0 : f.z2 < 0.0 ? -1.0 : 0.0;
        // cos(90 - |AS|) is the sine of the slope, so u is the sideways reach of half of Z2: AS 30
        // and Z2 100 give 25.
        const double u = std::cos(HeightRadians(90.0 - std::fabs(f.as))) * std::fabs(f.z2) / 2.0;
        const bool ownWay = f.code == L"LJD111" || f.code == L"LJD411" || f.rev != 0.0;
        const double shift = f.as >= 0.0 ? sigma * u : -sigma * u;
        if (f.z2 != 0.0 && (view == 1 || view == 2)) {
            // For rectangular tees and LJD411 this cancels the cosine term subtracted above and
            // leaves y at b.
            place.y += std::cos(HeightRadians(std::fabs(f.as))) * f.z2 / 2.0;
        } else if (view == 5) {
            // Views 5 and 6 look from opposite sides, so turn and shift change sign together. For
            // LJD111 in view 5 with AS 30 and Z2 100, theta grows by 30 and x by 25.
            place.theta += ownWay ? f.as : -f.as;
            place.x += ownWay ? shift : -shift;
        } else if (view == 6) {
            place.theta += ownWay ? -f.as : f.as;
            place.x += ownWay ? -shift : shift;
        }
    }
    if ((f.code == L"LMDP001" || f.code == L"LMDP001SS") && f.as != 0.0)
        place.theta = AdjustSlopedPartAngle(z, viewAngleDeg, view, f.rev, f.as, place.theta);
    return place;
}

// Picks the sign of the slope from view, view angle and current turn; theta is compared with 0
// exactly. The result may leave the range 0 to 360, and DrawFittingSection normalises it for the
// insertion.
double AdjustSlopedPartAngle(int vsNo, int a, int view, double rev, double as, double theta)
{
    const double plus = theta + as;
    const double minus = theta - as;
    const bool reversed = rev != 0.0;
    if (view == 1 || view == 2) {
        // At 90 and 270 the reversal plays no part; the sign depends on theta alone.
        if (a == 90 || a == 270)
            return theta != 0.0 ? minus : plus;
        if (a == 180)
            return reversed ? plus : minus;
        if (theta != 0.0)
            return minus;
        return reversed ? minus : plus;
    }
    if (view != 5 && view != 6)
        return theta;
    if (a == 180)
        return (vsNo == 1 || vsNo == 2) ? (reversed ? plus : minus) : theta;
    // The case of 180 has returned already, so this stands for every angle but 90, such as 0 and
    // 270.
    const bool other = a != 90 && a != 180;
    const bool first = (a == 90 && vsNo == 1) || (other && vsNo == 2);
    const bool second = (a == 90 && vsNo == 2) || (other && vsNo == 1);
    // At view angle 0, vsNo 2, AS 10 and no reversal, theta 0 becomes -10 and theta 180 becomes
    // 190. The second group below has the opposite signs.
    if (first)
        return theta == 0.0 ? (reversed ? plus : minus) : (reversed ? minus : plus);
    if (second)
        return theta == 0.0 ? (reversed ? minus : plus) : (reversed ? plus : minus);
    return theta;
}

}  // namespace tarvo::section::duct
