// The tee override angle of the continued height change, from the kept fitting parameters.
#include "tarvo/duct/symbols/tee_branch_angle.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/one_turn_steps.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/detail/outline_runner.h"

#include <string>

namespace tarvo::duct {
namespace {

// The branch values taken the other way round: X from S3, Y from Z3.
void SwapBranchValues(KeptFittingParams& kept, double sign = 1.0)
{
    // The sign touches X alone: with S3 150 and sign -1, X becomes -150 while Y is Z3 as it
    // stands.
    kept.branchX = sign * kept.s3;
    kept.branchY = kept.z3;
}

void RiserCollarAngle(KeptFittingParams& kept, int callType, int upDown, double a1, double a2,
                      double a3)
{
    // Call type 2 matches neither branch, so the angle kept from before stays and only passes
    // through the fold below.
    if (callType == 0)
        kept.teeOverrideAngleDeg = upDown != 0 ? a1 + 180.0 : a3 + 180.0;
    else if (callType == 1)
        kept.teeOverrideAngleDeg = upDown != 0 ? a1 : a2;
    kept.teeOverrideAngleDeg = kxcomn::OnceBelowFullTurn(kept.teeOverrideAngleDeg);
}

void BranchCollarAngle(KeptFittingParams& kept, int callType, double a3)
{
    // Other call types, and views other than 1, 2, 5 and 6, leave the override angle at its
    // earlier value, which the caller then gets back.
    if (callType != 2)
        return;
    const double r = kept.doubleAngleDeg;
    if (kept.vsNo == 1)
        kept.teeOverrideAngleDeg = KXComn_AngleAptitude(r + 180.0);
    else if (kept.vsNo == 2)
        kept.teeOverrideAngleDeg = r;
    else if (kept.vsNo == 5 || kept.vsNo == 6)
        kept.teeOverrideAngleDeg = a3 + 90.0;
}

void BranchTeeAngle(KeptFittingParams& kept, int callType, double a2, double a3)
{
    // The plain pairing is stored before any choice is made, so the paths that return early or do
    // not swap still leave both values set for this fitting.
    kept.branchX = kept.z3;
    kept.branchY = kept.s3;
    const double spread = KXComn_AngleAptitude(a3 - a2);
    // A spread of 90 gives side 2, one of exactly 180 gives side 1. Only call type 2 with view 5
    // or 6 stores it.
    const int side = spread < 180.0 ? 2 : 1;
    // r and o are references into the kept parameters, so assigning to them changes the engine
    // state.
    double& r = kept.doubleAngleDeg;
    double& o = kept.teeOverrideAngleDeg;
    const int v = kept.vsNo;
    if (callType == 0) {
        if (v == 1 || v == 2) {
            // The turn stays in the kept angle, unfolded: from 270 it becomes 450, and another
            // such call adds 180 more. Only the override angle is folded.
            r += 180.0;
            o = KXComn_AngleAptitude(r);
        } else if (v == 5) {
            o = r + 180.0;
        } else if (v == 6) {
            o = r;
        } else {
            return;
        }
        SwapBranchValues(kept);
    } else if (callType == 1) {
        if (v == 1 || v == 2)
            o = r;
        else if (v == 5 || v == 6)
            o = r + 180.0;
        else
            return;
        // View 2 alone takes X with its sign reversed; views 1, 5 and 6 swap without it.
        SwapBranchValues(kept, v == 2 ? -1.0 : 1.0);
    } else if (callType == 2) {
        if (v == 1) {
            o = KXComn_AngleAptitude(r + 180.0);
        } else if (v == 2) {
            o = r;
        } else if (v == 5 || v == 6) {
            o = v == 5 ? r : KXComn_AngleAptitude(r + 180.0);
            SwapBranchValues(kept);
            kept.teeSide = side;
        }
    }
}

}  // namespace
}  // namespace tarvo::duct

double DuctCore_SetTeeBranchAngle(int callType, int upDown, double angle1Deg, double angle2Deg,
                                  double angle3Deg)
{
    namespace duct = tarvo::duct;
    duct::KeptFittingParams& kept = duct::DuctEngine().keptFitting;
    // Cleared for every code, so a side from an earlier fitting cannot linger. The override angle
    // is not cleared: a code not listed below returns the one already kept.
    kept.teeSide = 0;
    if (kept.code == L"LJD141")
        duct::RiserCollarAngle(kept, callType, upDown, angle1Deg, angle2Deg, angle3Deg);
    else if (kept.code == L"LJD461")
        duct::BranchCollarAngle(kept, callType, angle3Deg);
    else if (kept.code == L"LJD140" || kept.code == L"LJD14A")
        duct::BranchTeeAngle(kept, callType, angle2Deg, angle3Deg);
    return kept.teeOverrideAngleDeg;
}
