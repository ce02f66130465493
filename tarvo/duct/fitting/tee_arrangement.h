// How three arm directions form a tee: the gaps around the centre, the right-angle configuration
// or the lateral case, and the arms a tee's ends are listed from. Shared by the tee, the riser
// tee and the X-variant tee calculators. Angles in degrees.
#pragma once

namespace tarvo::duct {

// The three arms of a tee, named by where they lie counter-clockwise from the first arm.
enum class TeeArm { First, Lo, Hi, None };

struct TeeGaps {
    double lo = 0.0, hi = 0.0;           // the other arms relative to the first, lo <= hi
    double g1 = 0.0, g2 = 0.0, g3 = 0.0;  // lo, hi - lo, 360 - hi
    TeeArm third = TeeArm::None;          // where the caller's third arm lies (exact comparison)
};

// The gaps of arms a1, a2, a3 (each relative angle reduced once into [0, 360)).
TeeGaps TeeGapsOf(double a1, double a2, double a3);

// True when gap equals target: within [target - 0.005, target + 0.005) when tolerant, else
// exactly.
bool TeeGapIs(double gap, double target, bool tolerant);

// The right-angle configuration (1: 90/90/180, 2: 90/180/90, 3: 180/90/90) or 0.
int TeeRightAngleConfig(const TeeGaps& gaps, bool tolerant);

// The branch arm of a right-angle configuration (config 1 lo, 2 the first arm, 3 hi).
TeeArm TeeBranchOf(int config);
// The run end from which the branch is the next arm counter-clockwise (1 first, 2 hi, 3 lo): the
// base of the round and the direct tees.
TeeArm TeeCounterClockwiseBase(int config);
// The arm after arm counter-clockwise (first, lo, hi, first ...).
TeeArm TeeNextArm(TeeArm arm);

// The arm's angle relative to the first arm (0 for the first).
double TeeArmAngle(const TeeGaps& gaps, TeeArm arm);

// angle reduced into [0, 360).
double ReduceTurn(double angle);

// The branch offset of a direct tee by tee kind: 75 for kind 1, -75 for kind 2, else 0.
double TeeBranchOffset(int teeKind);

// The position (1-3) of the caller's third arm among ends, 0 when it is none of them.
int TeePositionOf(const TeeGaps& gaps, const TeeArm (&ends)[3]);

}  // namespace tarvo::duct

// p = a - 90, q = b + 90 (each reduced into [0, 360)); r = q - p when it lies in (0, 90], else
// p - q when that does; 0 when r was found, 1 otherwise (r then 0). s is the other difference.
int DuctCore_GetBranchAngle(double a, double b, double& p, double& q, double& r, double& s);
