// Length shares by cross-section, the inclined branch's span and the double-line edges.
#include "tarvo/duct/fitting/fitting_shares.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/angle_routines.h"

#include "host/geom/point_vector.h"

#include <cmath>
#include <numbers>

namespace {

// Neither share of a fitting's length drops below this.
constexpr double kShortestShare = 200.0;
// Branch spans come in steps of this.
constexpr double kSpanStep = 300.0;

double Share(double length, double ownArea, double otherArea)
{
    const double total = ownArea + otherArea;
    if (total == 0.0)
        return kShortestShare;
    const double share = length * ownArea / total;
    return share < kShortestShare ? kShortestShare : share;
}

}  // namespace

double DuctCore_SplitLengthByArea(double length, double b, double c, double d, double e)
{
    return Share(length, b * c, d * e);
}

double DuctCore_SplitLengthByArea2(double length, double b, double c, double d, double e)
{
    return DuctCore_SplitLengthByArea(length, b, c, d, e);
}

double DuctCore_SplitLengthByOtherArea(double length, double b, double c, double d, double e)
{
    return Share(length, d * e, b * c);
}

double DuctCore_CalcBranchSpan(double length, double b, double c, double angleDeg, double d,
                               double e)
{
    const double share = DuctCore_SplitLengthByArea(length, b, c, d, e);
    const double turnRad = DuctCore_Round3(90.0 - angleDeg) * std::numbers::pi / 180.0;
    const double span = std::cos(turnRad) * (share + b) + 50.0;
    if (span <= kSpanStep)
        return kSpanStep;
    return std::ceil(span / kSpanStep) * kSpanStep;
}

void DuctCore_OffsetSegmentBothSides(const host::Point3d& first, const host::Point3d& second,
                                     double distance, host::Point3d& leftFirst,
                                     host::Point3d& leftSecond, host::Point3d& rightFirst,
                                     host::Point3d& rightSecond)
{
    const double directionDeg = RootComn_Get2PointAngle(second, first);
    const double leftDeg = KXComn_AngleAptitude(directionDeg + 90.0);
    const double rightDeg = KXComn_AngleAptitude(directionDeg - 90.0);
    RootComn_PointRotation2(first, distance, leftDeg, leftFirst);
    RootComn_PointRotation2(second, distance, leftDeg, leftSecond);
    RootComn_PointRotation2(first, distance, rightDeg, rightFirst);
    RootComn_PointRotation2(second, distance, rightDeg, rightSecond);
}
