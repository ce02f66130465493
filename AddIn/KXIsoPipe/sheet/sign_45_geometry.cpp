/*
 * Plain geometry for the 45-degree sign, with no access to a drawing and no state kept between
 * calls. Is45Class picks the fittings. Sign45Layout turns three points and the label's size into
 * line end, hatches and label middle, with LabelOnLeft's rule deciding the side. The leg angle it
 * returns, whole degrees from 0 to 359, is what Sign45LabelTurn needs to keep the label readable.
 */
#include "AddIn/KXIsoPipe/sheet/sign_45_geometry.h"

#include <cmath>
#include <cwchar>
#include <numbers>

namespace kxisopipe {

namespace {

constexpr double kFirstHatch = 1.75;
constexpr double kHatchStep = 60;
constexpr double kLabelBeyond = 240;
constexpr double kLabelOffset = 50;

host::Point3d At(const host::Point3d& p, double distance, double degrees)
{
    const double rad = degrees * std::numbers::pi / 180;
    return {p.x + distance * std::cos(rad), p.y + distance * std::sin(rad), p.z};
}

// Where the line through p and q meets the line through r and s in the plan; false when they
// run parallel.
bool Meet(const host::Point3d& p, const host::Point3d& q, const host::Point3d& r,
          const host::Point3d& s, host::Point3d& out)
{
    const double dx1 = q.x - p.x, dy1 = q.y - p.y, dx2 = s.x - r.x, dy2 = s.y - r.y;
    const double det = dx1 * dy2 - dy1 * dx2;
    // Also catches a zero-length line, for example a second joint lying on the insertion point;
    // out is then left untouched.
    if (std::fabs(det) < 1e-9)
        return false;
    const double t = ((r.x - p.x) * dy2 - (r.y - p.y) * dx2) / det;
    out = {p.x + dx1 * t, p.y + dy1 * t, p.z};
    return true;
}

double WholeDegrees(double radians)
{
    if (radians == 0)
        return 0;
    // floor(x + 0.5) rounds halves upwards, also below zero: -90 degrees becomes 270, and -0.3
    // becomes 0 rather than 360.
    double degrees = std::floor(radians * 180 / std::numbers::pi + 0.5);
    if (degrees >= 360)
        degrees -= 360;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

bool Is45Class(const std::wstring& sscl, const std::wstring& partName)
{
    const std::size_t slash = sscl.rfind(L'/');
    // This comes before the part name test, so a name beginning "RB45" does not help a fitting
    // whose SSCL is malformed.
    if (sscl.empty() || slash == std::wstring::npos || slash == 0)
        return false;
    if (std::wcstol(sscl.c_str() + slash + 1, nullptr, 10) == 3)
        return true;
    return partName.starts_with(L"RB45") || partName.starts_with(L"RBL4");
}

bool LabelOnLeft(bool vertical, int viewCode)
{
    return vertical ? viewCode == 5 : viewCode != 1;
}

Sign45Shape Sign45Layout(const host::Point3d& origin, const host::Point3d& c1,
                         const host::Point3d& c2, double labelWidth, double labelHeight,
                         bool sideLeft)
{
    Sign45Shape shape;
    const double a = WholeDegrees(std::atan2(origin.y - c1.y, origin.x - c1.x));
    shape.legAngle = a;
    shape.lineEnd = At(origin, kSignLineLength, a);
    // Measured in space, while the directions below use x and y only.
    const double d = std::hypot(origin.x - c2.x, origin.y - c2.y, origin.z - c2.z);
    for (int k = 0; k < 4; ++k) {
        const double s = kFirstHatch * d + kHatchStep * k;
        const host::Point3d q = At(origin, s, a);
        // At 45 degrees the turned leg lies as far sideways as along, so s serves for both. With
        // origin (0,0), c1 (-100,0) and c2 (70.7,70.7), d is 100 and the first hatch runs from
        // (175,0) to (175,175). Meet then finds the true crossing, also when the leg turns to the
        // a - 90 side.
        host::Point3d end = At(q, s, a + 90);
        host::Point3d met;
        if (Meet(q, end, origin, c2, met))
            end = met;
        shape.hatches[k] = {q, end};
    }
    // The last hatch stands 180 past the first, so the label begins 60 beyond it; the half height
    // and half width then lead to its middle.
    const host::Point3d t1 = At(origin, kFirstHatch * d + kLabelBeyond, a);
    const host::Point3d t2 = At(t1, labelHeight / 2 + kLabelOffset, sideLeft ? a + 90 : a - 90);
    shape.labelAt = At(t2, labelWidth / 2, a);
    return shape;
}

LabelTurn Sign45LabelTurn(double a, int u, bool vertical, int viewCode, double angle)
{
    LabelTurn turn;
    double v = a;
    const bool upsideDown = u == 0   ? (a >= 90 && a < 270)
                            : u == 1 ? a > 135
                            : u == 2 ? (a <= 45 || a >= 225)
                                     : a <= 135;
    if (upsideDown)
        v += 180;
    // One subtraction is enough because a is below 360: 300 + 180 gives 480, then 120.
    if (v >= 360)
        v -= 360;
    if (vertical && (viewCode == 5 || viewCode == 6)) {
        const double A = angle;
        bool mirrored = false;
        bool back = false;
        const bool five = viewCode == 5;
        switch (u) {
            case 0:
                mirrored = five ? (A > 45 && A <= 225) : (A < 45 || A >= 225);
                back = five ? (A >= 90 && A < 270) : (A < 90 || A >= 270);
                break;
            case 1:
                mirrored = five ? (A > 135 && A < 315) : (A <= 120 || A >= 315);
                back = five ? A > 135 : (A < 180 || A >= 315);
                break;
            case 2:
                mirrored = five ? (A < 45 || A >= 225) : (A >= 45 && A < 225);
                back = mirrored;
                break;
            default:
                mirrored = five ? (A < 135 || A >= 315) : (A > 135 && A <= 315);
                back = five ? A < 135 : (A >= 180 && A <= 315);
                break;
        }
        // The two answers are separate: a label can be mirrored without being turned back. With u
        // 0, view code 5, a 135 and A 100 both hold: 135 became 315 and returns to 135.
        turn.mirrored = mirrored;
        if (back)
            v -= 180;
    }
    if (v < 0)
        v += 360;
    turn.rotation = v;
    return turn;
}

}  // namespace kxisopipe
