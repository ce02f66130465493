// The hopper incline's numbers and record texts.
#include "tarvo/duct/commands/hopper_incline_values.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>

namespace tarvo::duct {
// With theta 90 and bend 30, code 1 gives plan direction 120 and code 2 gives 60, both level with
// a rising slope of about 0.577, while code 6 gives 270 and a slope of about -0.577.
InclineRun HopperInclineRun(double thetaDeg, int directionCode, double bendDeg)
{
    InclineRun run;
    switch (directionCode) {
        case 1:
            run.planDeg = KXComn_AngleAptitude(thetaDeg + bendDeg);
            break;
        case 2:
            run.planDeg = KXComn_AngleAptitude(thetaDeg - bendDeg);
            break;
        case 6:
            run.planDeg = KXComn_AngleAptitude(thetaDeg + 180.0);
            break;
        default:
            run.planDeg = thetaDeg;
            break;
    }
    run.falling = directionCode == 4 || directionCode == 6;
    run.sinA = std::sin(host::DegToRad(bendDeg));
    run.cosA = std::cos(host::DegToRad(bendDeg));
    // The factor 1000 cancels in the quotient and matters only to the threshold below, where the
    // cosine's remainder at 90 degrees stays far under 1e-9.
    const double rise = run.sinA * 1000.0;
    const double run1000 = run.cosA * 1000.0;
    // A right angle leaves a rounding remainder in the cosine: that run is vertical.
    run.slope = std::abs(run1000) < 1e-9 ? 0.0 : rise / run1000;
    // Only the slope takes the sign; sinA and cosA keep theirs, so MainHopperLevels needs the
    // falling flag as well.
    if (run.falling)
        run.slope = -run.slope;
    return run;
}

double RoundHopperStraightLength(double diameter)
{
    return diameter <= 125.0 ? 75.0 : diameter <= 300.0 ? 95.0 : 115.0;
}

double RoundHopperLength(double d, double d2, double bendDeg, double length)
{
    const double w = RoundHopperStraightLength(std::max(d, d2));
    const double cosA = std::cos(host::DegToRad(bendDeg));
    // Keeps the division below from blowing up on a vertical run. Otherwise, diameters 300 and 200
    // at 60 degrees give (95 + 140) / 0.5 = 470.
    if (std::abs(cosA) < 1e-12)
        return length;
    return (w + 1.4 * std::abs(d - d2)) / cosA;
}

bool HopperNarrows(bool rectangular, int kind, const HopperSizes& s)
{
    // The comparisons are strict, so equal sizes do not count as narrowing.
    if (rectangular)
        return kind == 0 ? s.h2 > s.w : s.h2 > s.d;
    return kind == 2 ? s.d2 > s.d : s.d2 > s.w;
}

double HopperSectionOffset(int kind, int sectionAlign, const HopperSizes& s)
{
    if (sectionAlign != 1 && sectionAlign != 2)
        return 0.0;
    const double outlet = kind == 0 || kind == 1 ? s.w2 : s.d2;
    const double reference = kind == 0 || kind == 3 ? s.h : s.d;
    double off = std::abs(outlet - reference) / 2.0;
    if (sectionAlign == 2)
        off = -off;
    // The absolute value above lost which size is larger; kinds 1 and 3 get that back here. Kind 1
    // with W2 300, D 200 and alignment 1 gives -50, whereas kind 0 with W2 300 and H 200 stays at
    // +50.
    if (off != 0.0 && ((kind == 1 && s.w2 > s.d) || (kind == 3 && s.d2 > s.h)))
        off = -off;
    return off;
}

HopperInclineRoutine ChooseHopperInclineRoutine(bool rectangular, int kind, int sectionAlign,
                                                const HopperSizes& s)
{
    if (!rectangular || kind != 0)
        return HopperInclineRoutine::Main;
    if (sectionAlign == 2)
        return HopperInclineRoutine::BottomFlush;
    if (sectionAlign != 1)
        return HopperInclineRoutine::Main;
    // Must come before the next test, which would send a square outlet with H equal to W2 to the
    // main routine.
    if (s.w2 == s.h2)
        return HopperInclineRoutine::TopFlush;
    // With H 200, W2 300 and W 400, an H2 of 500 stays with the main routine and an H2 of 350 goes
    // to the top-flush one.
    const bool mainKeeps = s.h == s.w2 || (s.w2 > s.h && s.h2 >= s.w);
    return mainKeeps ? HopperInclineRoutine::Main : HopperInclineRoutine::TopFlush;
}

HopperLevelPair MainHopperLevels(double j, double sinA, double length, double o2, bool falling,
                                 int kind)
{
    const double u = sinA * length / 2.0;
    HopperLevelPair levels;
    if (!falling) {
        levels.z = levels.zf = j + u;
        if (o2 != 0.0) {
            levels.z -= o2 / 2.0;
            // Starts from the z already shifted above: J 1000, u 100 and o2 40 give z 1080, and zf
            // 1100 for kind 1 or 1060 for the others.
            levels.zf = kind == 1 ? levels.z + o2 / 2.0 : levels.z - o2 / 2.0;
        }
        return levels;
    }
    levels.z = levels.zf = j - u;
    if (o2 != 0.0) {
        levels.z += o2 / 2.0;
        // Kind 3 sides with kind 1 only when falling. The same numbers give z 920, and zf 900 for
        // kinds 1 and 3 or 940 for the others.
        levels.zf = kind == 1 || kind == 3 ? levels.z - o2 / 2.0 : levels.z + o2 / 2.0;
    }
    return levels;
}

int HopperBlockKind(int kind, const HopperSizes& s)
{
    if (kind == 1)
        return s.d <= s.h1 ? 1 : 3;
    // Result 0 also stands for the plain reducer, so the caller needs the hopper kind to tell the
    // two apart.
    if (kind == 3)
        return s.w <= s.d1 ? 0 : 2;
    return 0;
}

std::wstring InclineNumberText(double value, int decimals)
{
    // Zero decimals means unrounded, not whole: 12.5 stays "12.5".
    if (decimals != 0)
        return KxComn_RealFormat(value, decimals, 1);
    return host::Format(L"%.*g", 15, value);
}

std::wstring InclineSizeText(double value)
{
    return host::Format(L"%d", static_cast<int>(value));
}

std::wstring HopperSlopeNumberText(double value, int decimals)
{
    if (decimals != 0)
        return KxComn_RealFormat(value, decimals, 1);
    // Writes six decimals, so 0.5 becomes "0.500000" where InclineNumberText gives "0.5".
    return host::Format(L"%f", value);
}

std::wstring HopperLinkFromElbow(const std::wstring& elbowLink)
{
    // Counted as the record is cut at every "|", the empty rest after the last one included.
    const host::StringList fields = routeedit::SplitLinkRecord(elbowLink);
    const std::size_t pieces = fields.size() + (!elbowLink.empty() && elbowLink.back() == L'|');
    if (pieces < 12)
        return {};
    // The elbow's own kind in field 0 is replaced and anything after field 10 is dropped.
    host::StringList hopper{L"2"};
    hopper.insert(hopper.end(), fields.begin() + 1, fields.begin() + 11);
    return host::Join(hopper, L"|") + L"|";
}

bool ReplaceLinkField(std::wstring& link, std::size_t field, const std::wstring& value)
{
    host::StringList fields = routeedit::SplitLinkRecord(link);
    if (field >= fields.size())
        return false;
    fields[field] = value;
    // The rebuilt record ends with a bar even if the one passed in did not.
    link = host::Join(fields, L"|") + L"|";
    return true;
}

int LinkDoubleLineField(const std::wstring& link)
{
    const host::StringList fields = routeedit::SplitLinkRecord(link);
    return fields.size() > 10 ? host::WtoI(fields[10]) : -1;
}

}  // namespace tarvo::duct
