// Side points, bend legs, shares, incline angles, arm gaps and the height joint of the
// flexible-duct engine. The share and span rules are the duct engine's own.
#include "tarvo/flexduct/kduct/kduct_geometry.h"

#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/fitting/fitting_shares.h"
#include "tarvo/duct/fitting/route_join_code.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/duct/symbols/fitting_primitives.h"

#include "host/geom/point_vector.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes over once the smaller side is under 400: 300 by 500 would give 150 and gets 200, while 600
// by 500 keeps 250.
constexpr double kMinimumElbowRadius = 200.0;
// Lines built to be intersected are this long; only their direction matters.
constexpr double kGuideLength = 100.0;
// A gap this wide or wider counts as a straight run through the arms.
constexpr double kStraightGap = 179.0;

enum class Side { Right, Left, BySign };

double SideDirection(Side side, int sideType, double distance, double baseAngleDeg)
{
    double turn = 0.0;
    switch (side) {
        case Side::Right:
            turn = sideType == 1 ? -90.0 : 90.0;
            break;
        case Side::Left:
            turn = sideType == 1 ? 90.0 : -90.0;
            break;
        case Side::BySign: {
            const double positive = sideType == 1 ? 90.0 : -90.0;
            // Zero counts as negative here, so type 1 turns by -90 and type 2 by 90.
            turn = distance > 0.0 ? positive : -positive;
            break;
        }
    }
    // The switch handles a type other than 1 as if it were 2, so this reset has to follow it; type
    // 0 or 3 ends on the base angle.
    if (sideType != 1 && sideType != 2)
        turn = 0.0;
    return baseAngleDeg + turn;
}

void SidePoint(Side side, int sideType, double distance, double baseAngleDeg,
               const host::Point3d& reference, const host::Point3d& base, double& angleDeg,
               host::Point3d& out)
{
    // Built in a local, so out may be the same object as base. It must not be the same as
    // reference: the angle is read after out is written and would then span a single point.
    host::Point3d point;
    RootComn_PointRotation2(base, distance, SideDirection(side, sideType, distance, baseAngleDeg),
                            point);
    point.z = 0.0;
    out = point;
    angleDeg = RootComn_Get2PointAngle(out, reference);
}

double InclineAngle(int sideFlag, int a, double angleDeg, int riseFlag)
{
    const bool agree = (a != 0) == (riseFlag != 0);
    double result = angleDeg;
    // With the side flag clear the rise flag plays no part: a = 0 turns 270 into 90. With it set,
    // a = 1 and a rise flag of 0 disagree and 270 stays.
    if ((sideFlag != 0 && agree) || (sideFlag == 0 && a == 0))
        result += 180.0;
    // One subtraction is enough for input from 0 to below 360. Negative angles are not raised.
    return result >= 360.0 ? result - 360.0 : result;
}

}  // namespace

void KDuctCore_GetSidePointRight(int sideType, double distance, double baseAngleDeg,
                                 const host::Point3d& reference, const host::Point3d& base,
                                 double& angleDeg, host::Point3d& out)
{
    SidePoint(Side::Right, sideType, distance, baseAngleDeg, reference, base, angleDeg, out);
}

void KDuctCore_GetSidePointLeft(int sideType, double distance, double baseAngleDeg,
                                const host::Point3d& reference, const host::Point3d& base,
                                double& angleDeg, host::Point3d& out)
{
    SidePoint(Side::Left, sideType, distance, baseAngleDeg, reference, base, angleDeg, out);
}

void KDuctCore_GetSidePointBySign(int sideType, double distance, double baseAngleDeg,
                                  const host::Point3d& reference, const host::Point3d& base,
                                  double& angleDeg, host::Point3d& out)
{
    SidePoint(Side::BySign, sideType, distance, baseAngleDeg, reference, base, angleDeg, out);
}

void KDuctCore_CalcEdgePoints(const host::Point3d& p0, const host::Point3d& p1, double distance,
                              host::Point3d& r0, host::Point3d& r1, host::Point3d& l0,
                              host::Point3d& l1)
{
    // The duct engine's call takes the left pair before the right pair, the reverse of this
    // signature; swapping them would mirror the double line.
    DuctCore_OffsetSegmentBothSides(p0, p1, distance, l0, l1, r0, r1);
    for (host::Point3d* point : {&r0, &r1, &l0, &l1})
        point->z = 0.0;
}

int KDuctCore_GetBothSidePoints(double angleDeg, const host::Point3d& centre, host::Point3d& a,
                                host::Point3d& b)
{
    return DuctCore_GetBothSidePoints(angleDeg, centre, a, b);
}

double KDuctCore_CalcBendLegLength(double offset, double angleBDeg, double angleCDeg)
{
    // Runs at 30 and 165 differ by 135, so the deflection is 45. Runs at 0 and 180 give 0 and runs
    // at equal angles give 180.
    const double deflectionDeg = std::fabs(std::fabs(angleCDeg - angleBDeg) - 180.0);
    const host::Point3d corner(0, 0, 0);
    host::Point3d firstEnd;
    host::Point3d secondEnd;
    RootComn_PointRotation2(corner, kGuideLength, 0.0, firstEnd);
    RootComn_PointRotation2(corner, kGuideLength, deflectionDeg, secondEnd);
    // The parallels at offset on the left of each leg.
    host::Point3d a1, a2, b1, b2;
    RootComn_PointRotation2(corner, offset, 90.0, a1);
    RootComn_PointRotation2(firstEnd, offset, 90.0, a2);
    // For deflection 45 and offset 100 this parallel starts at (-70.7, 70.7) and meets the first
    // one, y = 100, at x = -41.4. The crossing lies behind the corner, hence the absolute value on
    // return.
    RootComn_PointRotation2(corner, offset, deflectionDeg + 90.0, b1);
    RootComn_PointRotation2(secondEnd, offset, deflectionDeg + 90.0, b2);
    host::Point3d crossing;
    if (RootComn_IntersectionLineAndLine(a1, a2, b1, b2, crossing) != 0)
        return 0.0;
    // The foot of the crossing on the first leg (along X) lies at its X.
    return std::fabs(crossing.x);
}

double KDuctCore_GetDefaultElbowRadius(double a, double b)
{
    return std::max(std::min(a, b) / 2.0, kMinimumElbowRadius);
}

// The two shares add up to a unless the floor steps in: a = 1000 with areas 60000 and 40000 splits
// into 600 and 400, but a = 400 gives 240 and 160, the latter raised to 200.
double KDuctCore_CalcShareLength(double a, double b, double c, double d, double e)
{
    return DuctCore_SplitLengthByArea(a, b, c, d, e);
}

double KDuctCore_CalcOtherShareLength(double a, double b, double c, double d, double e)
{
    return DuctCore_SplitLengthByOtherArea(a, b, c, d, e);
}

double KDuctCore_CalcTeeRunLength(double a, double b, double c, double angleDeg, double e, double f)
{
    // sin(t) is the duct span's cos(90 - t); the arms here are whole degrees.
    return DuctCore_CalcBranchSpan(a, b, c, angleDeg, e, f);
}

// The up and down variants run through the same InclineAngle, so a change to that rule moves both.
double KDuctCore_GetInclineDownAngle(int sideFlag, int a, double angleDeg, int riseFlag)
{
    return InclineAngle(sideFlag, a, angleDeg, riseFlag);
}

double KDuctCore_GetInclineUpAngle(int sideFlag, int a, double angleDeg, int riseFlag)
{
    return InclineAngle(sideFlag, a, angleDeg, riseFlag);
}

namespace tarvo::duct::flex {
namespace {

// The three gaps pass through here before they are compared; the exact equality tests in
// ThroughRun and Arrangement rely on them being treated alike.
double Gap(double value)
{
    return KXComn_AngleAptitude(KxComn_C4O5I(value));
}

struct ArmPair {
    int first = 0, second = 0;
};

// The through run by the first row of the gap table that matches; row is 1-6, 0 for none.
ArmPair ThroughRun(double a1, double a2, double a3, bool o, bool modeOne, int& row)
{
    // Matters only for ties in rows 3 and 5.
    const bool flagged = modeOne ? !o : o;  // the rows' [mode 1: o clear; modes 0/2: o set]
    // Each row is one order of the gaps by size, tried from the top, so equal gaps go to the first
    // row that admits them. The pair follows the gap numbers by rank: largest, middle while the
    // largest is under 179; middle, largest once it reaches 179; smallest, largest when the middle
    // one reaches 179 too. So 150, 120, 90 gives 1, 2; 200, 100, 60 gives 2, 1; 180, 179, 1 gives
    // 3, 1.
    if (a1 >= a2 && a2 >= a3) {
        row = 1;
        if (a1 < kStraightGap)
            return {1, 2};
        if (a2 < kStraightGap) {
            // For a tie such as 180, 90, 90 mode 1 takes 3, 1 with o set and 2, 1 with o clear;
            // the other modes do the reverse.
            const bool take31 = a2 == a3 && (modeOne ? o : !o);
            return take31 ? ArmPair{3, 1} : ArmPair{2, 1};
        }
        return {3, 1};
    }
    if (a3 >= a2 && a1 >= a3) {
        row = 2;
        if (a1 < kStraightGap)
            return {1, 3};
        if (modeOne)
            return a3 < kStraightGap ? ArmPair{3, 1} : ArmPair{2, 1};
        if (a3 >= kStraightGap)
            return {2, 1};
        return o && a3 == a2 ? ArmPair{2, 1} : ArmPair{3, 1};
    }
    if (a2 > a3 && a2 >= a1 && a1 >= a3) {
        row = 3;
        if (a2 < kStraightGap)
            return {2, 1};
        if (a1 >= kStraightGap)
            return {3, 2};
        // a1 is at least a3 in this row, so the test holds only on a tie: 90, 180, 90 gives 3, 2
        // when flagged and 1, 2 otherwise.
        return {a3 >= a1 && flagged ? 3 : 1, 2};
    }
    if (a2 >= a3 && a3 >= a1) {
        row = 4;
        if (a2 < kStraightGap)
            return {2, 3};
        return a3 < kStraightGap ? ArmPair{3, 2} : ArmPair{1, 2};
    }
    if (a3 >= a1 && a1 >= a2) {
        row = 5;
        if (a3 < kStraightGap)
            return {3, 1};
        if (a1 >= kStraightGap)
            return {2, 3};
        // The flag makes a difference only when a1 equals a2: 90, 90, 180 gives 1, 3 when flagged
        // and 2, 3 otherwise.
        if (flagged)
            return {1, 3};
        return {a2 >= a1 ? 2 : 1, 3};
    }
    if (a3 >= a2 && a2 >= a1) {
        row = 6;
        if (a3 < kStraightGap)
            return {3, 2};
        return a2 < kStraightGap ? ArmPair{2, 3} : ArmPair{1, 3};
    }
    // The six orders cover all ordinary numbers, ties included, so only a NaN gap gets this far.
    row = 0;
    return {};
}

// The comparisons are exact: 90, 180, 90 gives 5 and 90, 90, 180 gives 6, while 100, 180, 80 gives
// 4.
int Arrangement(int row, double a1, double a2, double a3)
{
    if ((row == 3 || row == 4) && a2 == 180.0 && a1 == a3)
        return 5;
    if ((row == 5 || row == 6) && a3 == 180.0 && a1 == a2)
        return 6;
    return 4;
}

}  // namespace

FlexArmGaps AnalyseFlexArmGaps(double pDeg, double qDeg, double rDeg, int mode)
{
    // Counter-clockwise turns from p to q and to r, above 0 and up to 360, so an arm on top of p
    // counts as a full turn. One added turn is enough only for angles less than a turn apart: p =
    // 350 and q = 80 give -270, then 90.
    double e = qDeg - pDeg;
    double f = rDeg - pDeg;
    if (e <= 0.0)
        e += 360.0;
    if (f <= 0.0)
        f += 360.0;
    // Set when r is met before q on the way round from p. With p 0, q 270 and r 90 the raw gaps
    // are 90, 180 and 90; taking e itself for a1 would give 270, a gap with r inside it.
    const bool o = e > f;
    FlexArmGaps gaps;
    gaps.a1 = Gap(o ? 360.0 - e : e);
    gaps.a2 = Gap(o ? e - f : f - e);
    gaps.a3 = Gap(o ? f : 360.0 - f);
    // A mode other than 0 and 2 counts as mode 1.
    const bool modeOne = mode != 0 && mode != 2;
    int row = 0;
    const ArmPair run = ThroughRun(gaps.a1, gaps.a2, gaps.a3, o, modeOne, row);
    if (row == 0)
        return gaps;
    gaps.written = true;
    // Mode 2 discards the first arm of the run, while secondArm remains an arm number.
    gaps.firstArm = mode == 2 ? Arrangement(row, gaps.a1, gaps.a2, gaps.a3) : run.first;
    gaps.secondArm = run.second;
    return gaps;
}

int HeightJoinKind(bool rectangular, double levelDifference, double ductHeight)
{
    if (!rectangular)
        return kJoinOpenRise;
    // Height 500 gives radius 250 and a limit of 1000: a difference of 400 yields 19, 900 yields
    // 20 and 1200 yields 4. At height 300 the radius floor makes the limit 700.
    return PlainOpenRiseCode(levelDifference, ductHeight,
                             KDuctCore_GetDefaultElbowRadius(ductHeight, ductHeight));
}

}  // namespace tarvo::duct::flex

double KDuctCore_GetArmGapAngles(const host::Point3d& centre, double pDeg, double qDeg, double rDeg,
                                 int& firstArm, int& secondArm, host::Point3d (&armPoints)[3],
                                 int mode)
{
    const double symbolLength = tarvo::duct::flex::KDuctEngine().symbolLength;
    const double angles[3] = {pDeg, qDeg, rDeg};
    // The points are filled before the gap analysis, so they are set even when firstArm and
    // secondArm stay as they were.
    for (int i = 0; i < 3; ++i) {
        RootComn_PointRotation2(centre, symbolLength, angles[i], armPoints[i]);
        armPoints[i].z = 0.0;
    }
    const tarvo::duct::flex::FlexArmGaps gaps =
        tarvo::duct::flex::AnalyseFlexArmGaps(pDeg, qDeg, rDeg, mode);
    if (gaps.written) {
        firstArm = gaps.firstArm;
        secondArm = gaps.secondArm;
    }
    return gaps.a3;
}

int KDuctCore_GetPerpendicularCorner(double aDeg, double bDeg, const host::Point3d& p1,
                                     const host::Point3d& p2, host::Point3d& corner,
                                     double& distance, double& angle1Deg, double& angle2Deg)
{
    // The symbol length is read from the engine at call time, so equal arguments give another
    // corner once that setting changes.
    return tarvo::duct::PerpendicularCorner(tarvo::duct::flex::KDuctEngine().symbolLength, aDeg,
                                            bDeg, p1, p2, corner, distance, angle1Deg, angle2Deg);
}
