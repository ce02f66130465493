// The arithmetic of duct section pieces.
#include "tarvo/routeedit/section/duct_section_geometry.h"

#include "tarvo/duct/core/fitting_para_reads.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace {

// Pure arithmetic for duct section pieces: turning plan points into the view, classing a piece's
// course, working out band and riser heights, and choosing how fittings are shown. Nothing here
// opens or changes the drawing, and no state is kept between calls. Angles are in degrees and are
// folded into one turn before they are compared or used in the trigonometry.
constexpr double kPi = 3.141592653589793;
constexpr double kRiserLowest = -1200.0;
constexpr double kRiserHighest = 4000.0;
constexpr double kNoUpperLimit = 10'000'000.0;
constexpr double kNoLowerLimit = -10'000'000.0;

// Rounds to a thousandth before folding into 0 up to but not including 360, so small noise
// disappears: -90.0004 becomes 270.
double NormalisedDegrees(double angleDeg)
{
    double a = std::round(angleDeg * 1000.0) / 1000.0;
    a = std::fmod(a, 360.0);
    if (a < 0.0)
        a += 360.0;
    return a;
}

bool WithinOneOf(int d, int target)
{
    // Measures the shorter way round the circle, so 359 is within one degree of 0. Both values
    // must already lie between 0 and 360.
    const int diff = std::abs(d - target);
    return std::min(diff, 360 - diff) <= 1;
}

bool IsOneOf(const std::wstring& code, std::initializer_list<std::wstring_view> codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

namespace tarvo::section::duct {

host::Point3d RotatePointAboutBase(const host::Point3d& p, const host::Point3d& base, double angleDeg)
{
    const double a = NormalisedDegrees(angleDeg) * kPi / 180.0;
    const double dx = p.x - base.x;
    const double dy = p.y - base.y;
    return {base.x + dx * std::cos(a) - dy * std::sin(a), base.y + dx * std::sin(a) + dy * std::cos(a),
            p.z};
}

PieceCourse CourseInView(int viewAngleDeg, double planDirectionDeg)
{
    // The direction is rounded to a whole degree before the one-degree tolerance applies: a view
    // of 90 and a direction of 91.4 make 181, which is still Along.
    int d = viewAngleDeg + static_cast<int>(std::lround(planDirectionDeg));
    d = ((d % 360) + 360) % 360;
    if (WithinOneOf(d, 90) || WithinOneOf(d, 270))
        return PieceCourse::Into;
    if (WithinOneOf(d, 0) || WithinOneOf(d, 180))
        return PieceCourse::Along;
    return PieceCourse::Oblique;
}

BandHeights DuctBandHeights(double s401, double s122, bool rectangular, double slope, double run,
                            double baseY)
{
    // S401 is the centre of a round duct but the underside of a rectangular one, hence the added
    // half S122. For 3000, 400, a slope of 0.01, a run of 2000 and a base of 0, the heights are
    // 3190 and 3210.
    const double c = s401 + baseY + (rectangular ? s122 / 2.0 : 0.0);
    const double k = std::fabs(run) / 2.0 * slope;
    return {c - k, c + k};
}

RiserSpan RiserHeights(const std::wstring& s401Text, const std::wstring& s304Text, double upper,
                       double lower)
{
    const std::wstring bottomText = s401Text.empty() ? L"4000" : s401Text;
    const double s401 = host::WtoF(bottomText);
    const wchar_t lead = s304Text.empty() ? L'\0' : s304Text.front();
    const int sign = lead == L'-' ? -1 : (lead == L'+' || (lead >= L'0' && lead <= L'9')) ? 1 : 0;
    const double length = std::fabs(host::WtoF(s304Text));
    const bool hasRange = upper != lower;
    RiserSpan span{lower, upper};
    // Without a range, or with an explicit length, the span is S401 plus the signed rise. With a
    // range and no direction, the full range set above remains.
    if (!hasRange || length != 0.0) {
        span = {s401, s401 + (sign < 0 ? -length : length)};
    } else if (sign < 0) {
        // A downward riser with no length reaches the lowest level. With S401 3000 and a range of
        // 500 to 3500, it goes from -1200 to 3000 and is clamped to 500 to 3000. One already at or
        // below that level takes the whole range.
        span = s401 <= kRiserLowest ? RiserSpan{lower, upper} : RiserSpan{s401, kRiserLowest};
    } else if (sign > 0) {
        span = s401 >= kRiserHighest ? RiserSpan{lower, upper} : RiserSpan{kRiserHighest, s401};
    }
    // A bare "-" or "+" with no height range reaches to the riser's far level.
    if (!hasRange && s304Text.size() == 1 && sign != 0)
        span.top = sign < 0 ? kRiserLowest : kRiserHighest;
    // Open limits are replaced before the ends are ordered, so that the order is decided on the
    // final levels.
    for (double* end : {&span.bottom, &span.top}) {
        if (*end == kNoUpperLimit)
            *end = kRiserHighest;
        else if (*end == kNoLowerLimit)
            *end = kRiserLowest;
    }
    if (span.bottom > span.top)
        std::swap(span.bottom, span.top);
    // std::clamp requires lower not to exceed upper, so callers must pass the limits in that
    // order.
    if (hasRange) {
        span.bottom = std::clamp(span.bottom, lower, upper);
        span.top = std::clamp(span.top, lower, upper);
    }
    return span;
}

int GetDuctFittingType(const std::wstring& code)
{
    return DuctFittingNumberOfCode(code);
}

bool FittingDirectionAllowed(const std::wstring& code, int vsNo, bool hasA2, double a2)
{
    // A fitting without the A2 value is accepted. Otherwise only the listed codes in view 1 or 2
    // may have any angle, and the rest need exactly 45 or 90.
    if (!hasA2)
        return true;
    const bool angled = IsOneOf(code, {L"LJD120", L"LJD121K", L"LJD120T", L"LJD420", L"LJD421"});
    return (angled && (vsNo == 1 || vsNo == 2)) || a2 == 45.0 || a2 == 90.0;
}

void SlopedTeeRepresentation(const std::wstring& code, double as, double rev, int& v, double& theta)
{
    // Views other than 3 and 4 leave both references untouched.
    if (v != 3 && v != 4)
        return;
    // Reversed tees and LJD111/LJD411 take the first pairing, plain LJD110/LJD410 the mirrored one.
    const bool first = rev != 0.0 || IsOneOf(code, {L"LJD111", L"LJD411"});
    // A zero AS falls on opposite sides: not rising for the first pairing, rising for the mirrored
    // one. In view 3 with AS 10, LJD111 gives view 2 and theta plus 90, while an unreversed LJD110
    // gives view 1 and theta minus 90.
    const bool rising = first ? as > 0.0 : as <= 0.0;
    if (v == 3) {
        v = rising ? 2 : 1;
        theta += rising ? 90.0 : -90.0;
    } else {
        if (first) {
            v = rising ? 1 : 2;
            theta += rising ? 90.0 : -90.0;
        } else {
            // Plain tees at v 4: AS > 0 gives 2 with theta - 90, else 1 with theta + 90.
            v = as > 0.0 ? 2 : 1;
            theta += as > 0.0 ? -90.0 : 90.0;
        }
    }
}

double RoundSlopedTeeAllowance(double d1, double d2)
{
    // The larger diameter decides, and the limits are inclusive: 100 with 125 gives 75, and 100
    // with 200 gives 95.
    const double d = std::max(d1, d2);
    return d <= 125.0 ? 75.0 : d <= 300.0 ? 95.0 : 115.0;
}

}  // namespace tarvo::section::duct
