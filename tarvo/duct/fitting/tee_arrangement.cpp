// Tee arm gaps and configurations.
#include "tarvo/duct/fitting/tee_arrangement.h"

#include <utility>

#include "kxcomn/data/one_turn_steps.h"

namespace tarvo::duct {

TeeGaps TeeGapsOf(double a1, double a2, double a3)
{
    TeeGaps gaps;
    // Working relative to the first arm makes the gaps independent of the tee's rotation. Arms 30,
    // 120 and 210 give lo 90 and hi 180, so the gaps are 90, 90 and 180.
    double r2 = kxcomn::OnceIntoFullTurn(a2 - a1);
    const double r3 = kxcomn::OnceIntoFullTurn(a3 - a1);
    gaps.lo = r2 < r3 ? r2 : r3;
    gaps.hi = r2 < r3 ? r3 : r2;
    gaps.g1 = gaps.lo;
    gaps.g2 = gaps.hi - gaps.lo;
    gaps.g3 = 360.0 - gaps.hi;
    // Exact comparison works because lo and hi are copies of r2 and r3. The order settles ties: a
    // third arm on top of the first counts as First, and one on top of the second as Lo.
    if (r3 == 0.0)
        gaps.third = TeeArm::First;
    else if (r3 == gaps.lo)
        gaps.third = TeeArm::Lo;
    else if (r3 == gaps.hi)
        gaps.third = TeeArm::Hi;
    return gaps;
}

bool TeeGapIs(double gap, double target, bool tolerant)
{
    if (!tolerant)
        return gap == target;
    return gap >= target - 0.005 && gap < target + 0.005;
}

int TeeRightAngleConfig(const TeeGaps& gaps, bool tolerant)
{
    const auto is = [tolerant](double gap, double target) {
        return TeeGapIs(gap, target, tolerant);
    };
    if (is(gaps.g1, 90.0) && is(gaps.g2, 90.0) && is(gaps.g3, 180.0))
        return 1;
    if (is(gaps.g1, 90.0) && is(gaps.g2, 180.0) && is(gaps.g3, 90.0))
        return 2;
    if (is(gaps.g1, 180.0) && is(gaps.g2, 90.0) && is(gaps.g3, 90.0))
        return 3;
    return 0;
}

// The branch is the arm that does not border the 180 degree gap. In configuration 1 that gap runs
// from hi back to the first arm, which leaves lo.
TeeArm TeeBranchOf(int config)
{
    switch (config) {
    case 1: return TeeArm::Lo;
    case 2: return TeeArm::First;
    case 3: return TeeArm::Hi;
    default: return TeeArm::None;
    }
}

// Keep this in step with TeeBranchOf: TeeNextArm of the arm returned here is the branch of the
// same configuration.
TeeArm TeeCounterClockwiseBase(int config)
{
    switch (config) {
    case 1: return TeeArm::First;
    case 2: return TeeArm::Hi;
    case 3: return TeeArm::Lo;
    default: return TeeArm::None;
    }
}

TeeArm TeeNextArm(TeeArm arm)
{
    switch (arm) {
    case TeeArm::First: return TeeArm::Lo;
    case TeeArm::Lo: return TeeArm::Hi;
    case TeeArm::Hi: return TeeArm::First;
    default: return TeeArm::None;
    }
}

double TeeArmAngle(const TeeGaps& gaps, TeeArm arm)
{
    switch (arm) {
    case TeeArm::Lo: return gaps.lo;
    case TeeArm::Hi: return gaps.hi;
    default: return 0.0;
    }
}

double ReduceTurn(double angle)
{
    while (angle < 0.0)
        angle += 360.0;
    while (angle >= 360.0)
        angle -= 360.0;
    return angle;
}

double TeeBranchOffset(int teeKind)
{
    return teeKind == 1 ? 75.0 : teeKind == 2 ? -75.0 : 0.0;
}

int TeePositionOf(const TeeGaps& gaps, const TeeArm (&ends)[3])
{
    // The None test keeps a missing third arm from matching ends that were never listed.
    for (int i = 0; i < 3; ++i) {
        if (gaps.third != TeeArm::None && ends[i] == gaps.third)
            return i + 1;
    }
    return 0;
}

}  // namespace tarvo::duct

int DuctCore_GetBranchAngle(double a, double b, double& p, double& q, double& r, double& s)
{
    p = tarvo::duct::ReduceTurn(a - 90.0);
    q = tarvo::duct::ReduceTurn(b + 90.0);
    r = q - p;
    s = p - q;
    if (r > 0.0 && r <= 90.0)
        return 0;
    // With a = 0 and b = 135, p is 270 and q is 225, so q - p is -45 and the exchange gives r =
    // 45.
    std::swap(r, s);
    if (r > 0.0 && r <= 90.0)
        return 0;
    r = 0.0;
    return 1;
}
