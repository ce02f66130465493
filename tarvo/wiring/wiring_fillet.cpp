// The shrinking-radius fillet of wiring bends.
#include "tarvo/wiring/wiring_fillet.h"

#include "tarvo/common/settings_access.h"


#include "host/base/numbers.h"

#include <cmath>
#include <numbers>

namespace {

namespace esg = kxcomn::esg;

constexpr double kDefaultShrinkStep = 5.0;
constexpr double kOnLineTolerance = 0.5;
constexpr double kLegOutsideArc = 5.0;  // drawing units of each line that stay outside the arc
// The tangent points come out of the fillet with rounding: a leg of exactly 5 outside the arc
// must count as 5.
constexpr double kLengthRounding = 1e-9;

double Distance(const esg::Point& a, const esg::Point& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

esg::Point PointAtDegrees(const esg::Arcs& arc, double degrees)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return {arc.center.x + arc.radius * std::cos(radians),
            arc.center.y + arc.radius * std::sin(radians)};
}

const esg::Point& NearerEnd(const esg::Line& line, const esg::Point& to)
{
    return Distance(line.start, to) <= Distance(line.end, to) ? line.start : line.end;
}

bool OnSegment(esg::Line segment, esg::Point point)
{
    return Esg_check_onPnt(&segment, &point, kOnLineTolerance) != 0;
}

bool OnEither(const esg::Line& first, const esg::Line& second, const esg::Point& point)
{
    return OnSegment(first, point) || OnSegment(second, point);
}

// Whether the fillet arc leaves at least kLegOutsideArc of each line outside it. The tangent
// point on the first line is measured from that line's end nearer the arc (C), the other from
// the second line's (D).
bool LeavesBothLegs(const esg::Line& first, const esg::Line& second, const esg::Arcs& arc)
{
    const esg::Point startTangent = PointAtDegrees(arc, arc.startAngle);
    const esg::Point endTangent = PointAtDegrees(arc, arc.endAngle);
    if (!OnEither(first, second, startTangent) || !OnEither(first, second, endTangent))
        return false;
    const bool startOnFirst = OnSegment(first, startTangent);
    const esg::Point& firstTangent = startOnFirst ? startTangent : endTangent;
    const esg::Point& secondTangent = startOnFirst ? endTangent : startTangent;
    const esg::Point middle = tarvo::wiring::ArcMiddlePoint(arc);
    const double c = Distance(NearerEnd(first, middle), firstTangent);
    const double d = Distance(NearerEnd(second, middle), secondTangent);
    const double firstLength = Distance(first.start, first.end);
    const double secondLength = Distance(second.start, second.end);
    return std::abs(firstLength - c) >= kLegOutsideArc - kLengthRounding &&
           std::abs(secondLength - d) >= kLegOutsideArc - kLengthRounding;
}

}  // namespace

namespace tarvo::wiring {

double BendShrinkStep()
{
    const std::wstring text = ReadOption(L"配線曲がり調整値");
    if (text.empty())
        return kDefaultShrinkStep;
    const double step = host::WtoF(text);
    // A step of 0 or below would never reach the end of the loop.
    return std::isfinite(step) && step > 0.0 ? step : kDefaultShrinkStep;
}

kxcomn::esg::Point ArcMiddlePoint(const kxcomn::esg::Arcs& arc)
{
    double end = arc.endAngle;
    if (arc.startAngle > end)
        end += 360.0;
    double middle = (arc.startAngle + end) / 2.0;
    if (std::abs(middle - 360.0) < 1e-5)
        middle = 0.0;
    return PointAtDegrees(arc, middle);
}

}  // namespace tarvo::wiring

int FilletWithShrinkingRadius(const kxcomn::esg::Point& sidePoint, const kxcomn::esg::Line& first,
                              const kxcomn::esg::Line& second, double& radius,
                              kxcomn::esg::Arcs& arc, kxcomn::esg::Line& firstTrimmed,
                              kxcomn::esg::Line& secondTrimmed)
{
    if (radius < 0.0)
        return -1;
    const double step = tarvo::wiring::BendShrinkStep();
    for (double tried = radius; tried >= 0.0; tried -= step) {
        esg::Point side = sidePoint;
        esg::Line firstLine = first, secondLine = second;
        esg::Arcs candidate{};
        esg::Line firstCut{}, secondCut{};
        if (Esg_fillet_l2l(&side, &firstLine, &secondLine, tried, &candidate, &firstCut,
                           &secondCut) != 0)
            continue;
        if (!LeavesBothLegs(first, second, candidate))
            continue;
        radius = tried;
        arc = candidate;
        firstTrimmed = firstCut;
        secondTrimmed = secondCut;
        return 0;
    }
    return 1;
}

int FitWiringBendArc(const kxcomn::esg::Point& sidePoint, const kxcomn::esg::Line& first,
                     const kxcomn::esg::Line& second, double& radius, kxcomn::esg::Arcs& arc,
                     kxcomn::esg::Line& firstTrimmed, kxcomn::esg::Line& secondTrimmed)
{
    return FilletWithShrinkingRadius(sidePoint, first, second, radius, arc, firstTrimmed,
                                     secondTrimmed);
}
