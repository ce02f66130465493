// The arm-gap analysis of a tee and the points beside a point.
#include "tarvo/duct/symbols/fitting_primitives.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/one_turn_steps.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/symbols/symbol_arms.h"

#include "host/geom/point_vector.h"

namespace tarvo::duct {
namespace {

// A gap this wide or wider is a straight run.
constexpr double kStraightGapDeg = 179.0;
// The end ticks of a fitting are 120 across.
constexpr double kSideDistance = 60.0;

// The counter-clockwise way from one angle to the other, above 0 and at most 360 for angles within
// one turn. From 270 to 0 the difference is -270, which gives 90; equal angles give 360 and not 0.
double PositiveDifference(double toDeg, double fromDeg)
{
    const double difference = toDeg - fromDeg;
    return difference <= 0.0 ? difference + 360.0 : difference;
}

// Gap numbers run 1, 2, 3 counter-clockwise: the one before 1 is 3.
int GapBefore(int gap)
{
    return gap == 1 ? 3 : gap - 1;
}
int GapAfter(int gap)
{
    return gap == 3 ? 1 : gap + 1;
}

host::Point3d Beside(const host::Point3d& point, double angleDeg)
{
    host::Point3d beside;
    // Adding 90 or 270 can pass a full turn, so the angle is first brought back: 350 + 90 becomes
    // 80.
    RootComn_PointRotation2(point, kSideDistance, kxcomn::OnceBelowFullTurn(angleDeg), beside);
    beside.z = 0.0;
    return beside;
}

// The results 4 to 6 name an arrangement and are not gap numbers, so they must not be used to
// index the gaps. The tests ask for exactly 180, not for the 179 that counts as straight
// elsewhere.
int FirstGapOfMode2(const std::array<double, 3>& g)
{
    if (g[2] == 180.0 && g[0] == g[1])
        return 6;
    if (g[1] == 180.0 && g[0] == g[2])
        return 5;
    return 4;
}

}  // namespace

// Arms at 0, 180 and 90 give e = 180 and f = 90, hence gaps of 180, 90 and 90. Gap 1 is straight,
// and the tie gives firstGap 3 in mode 0, 2 in mode 1 and 4 in mode 2.
ArmGaps AnalyseArmGaps(double arm1Deg, double arm2Deg, double arm3Deg, int mode)
{
    const double e = PositiveDifference(arm2Deg, arm1Deg);
    const double f = PositiveDifference(arm3Deg, arm1Deg);
    ArmGaps out;
    if (e <= f)
        out.gaps = {e, f - e, 360.0 - f};
    else
        out.gaps = {360.0 - e, e - f, f};
    // Rounding comes before the comparisons: 178.6 becomes 179 and counts as straight, and the
    // equality tests below compare whole numbers. A gap of 360 turns into 0.
    for (double& gap : out.gaps)
        gap = KXComn_AngleAptitude(KxComn_C4O5I(gap));

    // Without a straight gap the comparisons still give numbers: the straight gap falls to 2.
    if (out.gaps[0] >= kStraightGapDeg)
        out.straightGap = 1;
    else if (out.gaps[2] >= kStraightGapDeg)
        out.straightGap = 3;
    else
        out.straightGap = 2;
    const int before = GapBefore(out.straightGap);
    const int after = GapAfter(out.straightGap);
    const double gapBefore = out.gaps[before - 1];
    const double gapAfter = out.gaps[after - 1];
    if (gapBefore == gapAfter)
        out.firstGap = mode == 0 || mode == 2 ? before : after;
    else
        out.firstGap = gapBefore > gapAfter ? before : after;
    if (mode == 2)
        out.firstGap = FirstGapOfMode2(out.gaps);
    return out;
}

}  // namespace tarvo::duct

double DuctCore_GetArmGapAngles(const host::Point3d& centre, const double* arm1Deg,
                                const double* arm2Deg, const double* arm3Deg, int& firstGap,
                                int& straightGap, host::Point3d (&armPoints)[3], int mode)
{
    using namespace tarvo::duct;
    // The angles are read through the pointers without a null test, so the caller must supply all
    // three.
    const double arms[3] = {*arm1Deg, *arm2Deg, *arm3Deg};
    for (int i = 0; i < 3; ++i)
        armPoints[i] = SymbolArmPoint(centre, arms[i]);
    const ArmGaps gaps = AnalyseArmGaps(arms[0], arms[1], arms[2], mode);
    firstGap = gaps.firstGap;
    straightGap = gaps.straightGap;
    return gaps.gaps[2];
}

// For an angle of 0 at the origin, left is (0, 60) and right is (0, -60).
int DuctCore_GetBothSidePoints(double angleDeg, const host::Point3d& point, host::Point3d& left,
                               host::Point3d& right)
{
    left = tarvo::duct::Beside(point, angleDeg + 90.0);
    right = tarvo::duct::Beside(point, angleDeg + 270.0);
    return 0;
}
