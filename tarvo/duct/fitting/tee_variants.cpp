// The riser, route, cross and X-variant tee calculators.
#include "tarvo/duct/fitting/tee_variants.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/elbow_geometry.h"
#include "tarvo/duct/fitting/fitting_calc_contract.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/fitting/fitting_shares.h"
#include "tarvo/duct/fitting/tee_arrangement.h"

#include <algorithm>
#include <string>

namespace tarvo::duct {
namespace {

// The right-angle round tee's members (LJD440, LJD440X): D1, D2, the 25 allowances, A2 = 90 and
// D3 = D1; material 2 enlarges D1, D2 and D3.
EnlargedMembers FillRightAngleRoundTee(double d1, double d2, int material, FittingSizeRecord& m)
{
    m[0] = d1;
    m[1] = d2;
    m[5] = 25.0;
    m[6] = 25.0;
    m[7] = 90.0;
    m[8] = d1;
    // The record keeps the plain diameters; the returned count and member indexes tell the
    // dispatch which of them to enlarge. Other materials return an empty list.
    if (material == kInsulatedMaterial)
        return {3, {0, 1, 8}};
    return {};
}

// The direct riser tee's members: ends (W1, H1) and, when the branch is the third arm, (W2, H2).
void FillRiserDirectTee(const FittingCalcInput& input, const TeeOptions& tee, FittingSizeRecord& m)
{
    const FittingCalcSizes& s = input.sizes;
    // The vertical arm (270) is always the caller's third arm and the branch.
    m[0] = s.w1;
    m[1] = s.h1;
    m[2] = s.w2;
    m[3] = s.h2;
    // Needs member 2 already set: a branch 400 wide gives 550, which becomes 700 when the customer
    // variant with teeKind 0 replaces it below.
    m[7] = m[2] + 150.0;
    m[8] = s.h1;
    m[9] = TeeBranchOffset(tee.teeKind);
    m[10] = 0.0;
    m[11] = 150.0;
    m[12] = 25.0;
    if (input.options.customerRvm) {
        if (tee.teeKind == 0)
            m[7] = m[2] + 300.0;
        m[8] = m[3];
        m[11] = 200.0;
    }
    // Comes after the derived members. Member 8 is not part of the swap, so without the customer
    // variant it ends equal to member 0, both holding H1.
    if (input.options.rebuild.active) {
        std::swap(m[0], m[1]);
        if (input.options.rebuild.storedCode == L"LJD141")
            m[9] = tee.rebuild.storedBranchOffset;
    }
}

}  // namespace

int CalcRiserTee(const FittingCalcInput& input, const TeeOptions& tee, RiserTeeFlags flags,
                 int roundStyle, FittingCalcResult& out)
{
    out = FittingCalcResult{};
    if (flags.first == flags.second) {
        // The assignment replaces the whole result, so the rejection code must be written after
        // it. The groups still have to be freed although the answer is -1.
        out = CalcInclineElbow(tee.rectangular, tee.material, {flags.first, flags.second}, 0, true,
                               input);
        out.result = kArmsRejected;
        return out.result;
    }
    if (tee.rectangular ? !IsRectangularMaterial(tee.material) : !IsKnownMaterial(tee.material))
        return out.result;

    // Arms 180, 0 and 270 form the first right-angle configuration with the branch (270) lo.
    const int viewSide = flags.first ? 6 : 5;
    // A round branch takes precedence over the split option: such a tee is built as LJD461 even
    // when tee.split is set.
    const bool split = tee.rectangular && !tee.roundBranch && tee.split != 0;
    out.type = viewSide;
    SplitTeePlace place{viewSide, 2, 90.0, 1, 0};
    if (split) {
        const int kind = tee.teeKind;
        out.rotationDeg = kind == 0 ? 0.0 : kind == 1 ? 180.0 : 90.0;
        // In plan the side becomes 2 for kind 1 and 1 for the other kinds; a section drawing or a
        // rebuild keeps the 5 or 6 taken from the flags. The place is rebuilt afterwards because
        // it copies out.type.
        if (!input.options.sectionDrawing && !input.options.rebuild.active)
            out.type = kind == 1 ? 2 : 1;
        // End orders of the split tee: kind 0 and 1 list the branch second, kind 2 first.
        place = {out.type, kind >= 2 ? 1 : 2, 90.0, 1, 0};
    }

    const FittingCalcSizes& s = input.sizes;
    FittingSizeRecord m{};
    EnlargedMembers enlarged;
    if (!tee.rectangular) {
        if (roundStyle == 1) {
            out.code = L"LJD461";
            // A rebuild of stored kind 30203 takes the run size from its first recorded piece
            // instead of the input sizes; the branch diameter comes from the input either way.
            const bool fromPiece =
                input.options.rebuild.active && tee.rebuild.storedFittingKind == 30203;
            const RebuildPiece& first = tee.rebuild.pieces[0];
            m[0] = m[5] = fromPiece ? first.height : s.h1;
            m[1] = s.d2;
            m[2] = 25.0;
            m[3] = m[6] = fromPiece ? first.width : s.w1;
        } else {
            out.code = L"LJD440";
            enlarged = FillRightAngleRoundTee(s.d1, s.d2, tee.material, m);
        }
    } else if (tee.roundBranch) {
        out.code = L"LJD461";
        m[0] = s.w1;
        m[1] = s.d2;
        m[2] = 25.0;
    } else if (tee.split == 0) {
        out.code = L"LJD141";
        FillRiserDirectTee(input, tee, m);
    } else {
        const bool rightAngleCode = tee.teeKind >= 2;
        out.code = rightAngleCode ? L"LJD150" : L"LJD140";
        // The split record is filled from a copy with the drag's start piece and connected type
        // cleared, so neither can influence the sizes. The caller's options stay unchanged.
        TeeOptions plain = tee;
        plain.startPieceKind = 0;
        plain.connectedType = 0;
        FillSplitTeeRecord(input, plain, place, rightAngleCode, m);
    }
    DispatchFitting(input, m, enlarged, out);
    // The rotation was chosen before the outcome was known, so a rectangular tee that was not
    // drawn must drop it again.
    if (out.result != kShapeDrawn && tee.rectangular)
        out.rotationDeg = 0.0;
    return out.result;
}

int CalcRouteTee(const FittingCalcInput& input, const TeeOptions& tee, int sideIn,
                 double routeAngleDeg, FittingCalcResult& out)
{
    out = FittingCalcResult{};
    const FittingCalcSizes& s = input.sizes;
    FittingSizeRecord m{};
    EnlargedMembers enlarged;
    if (!tee.rectangular) {
        if (!IsKnownMaterial(tee.material))
            return 0;
        out.type = 3;
        out.code = L"LJD440";
        // The branch never exceeds the run: D1 200 with D2 250 gives 200. For a material that also
        // passes the rectangular test, D2 is ignored and the branch equals the run.
        const double d2 = IsRectangularMaterial(tee.material) ? s.d1 : std::min(s.d1, s.d2);
        enlarged = FillRightAngleRoundTee(s.d1, d2, tee.material, m);
        DispatchFitting(input, m, enlarged, out);
        return 0;
    }
    int side = sideIn;
    // Only a split tee whose teeKind is neither 1 nor 2 keeps the caller's side, so that is the
    // one case where kNoFitting can reach the test below.
    if (tee.split == 0 || tee.teeKind == 2)
        side = 3;
    else if (tee.teeKind == 1)
        side = 4;
    if (side == kNoFitting || !IsRectangularMaterial(tee.material))
        return 0;
    out.type = side;
    // An exact comparison, so 360 or 179.999 counts as across. A run of 400 by 200 gives f 400 and
    // e 200 along the route, but f 200 and e 400 across it.
    const bool along = routeAngleDeg == 0.0 || routeAngleDeg == 180.0;
    const double f = along ? s.w1 : s.h1;
    const double e = along ? s.h1 : s.w1;
    if (tee.split != 0) {
        out.code = L"LJD140";
        // The third end repeats the first, since the route continues at the same size. The branch
        // is listed height first whatever the route direction, unlike the direct tee below.
        m[0] = f, m[1] = e, m[2] = s.h2, m[3] = s.w2, m[4] = f, m[5] = e;
        m[6] = kNotGiven;
        m[8] = DuctCore_CalcBranchSpan(f, s.h2, s.w2, 90.0, f, e);
        m[11] = 90.0;
        m[12] = DuctCore_SplitLengthByArea(f, s.h2, s.w2, f, e) - 25.0;
        for (int i = 13; i <= 18; ++i)
            m[i] = 25.0;
        // Must follow the filling of the record, which it reads and rewrites. Members 7, 19 and 20
        // are still zero here, so under the customer variant the outlet widths share out the first
        // width.
        RewriteSplitTeeForRvm(input.options.customerRvm, input.options.rvmReducingRule, m);
    } else {
        out.code = L"LJD141";
        m[0] = along ? s.w1 : s.h1;
        m[1] = along ? s.h1 : s.w1;
        m[2] = along ? s.w2 : s.h2;
        m[3] = along ? s.h2 : s.w2;
        m[7] = m[2] + 150.0;
        m[8] = m[1];
        m[9] = tee.teeKind == 1 ? 75.0 : tee.teeKind == 3 ? -75.0 : 0.0;
        m[11] = 150.0;
        m[12] = 25.0;
        if (input.options.customerRvm) {
            m[8] = m[3];
            if (tee.teeKind == 2)
                m[7] = m[2] + 300.0;
            m[11] = 200.0;
        }
    }
    // The dispatch's answer is dropped on purpose of the contract: callers look at out.type, not
    // at the return value.
    DispatchFitting(input, m, enlarged, out);
    return 0;
}

int CalcCross(const FittingCalcInput& input, bool rectangular, int material, double (&arms)[4],
              FittingCalcResult& out)
{
    out = FittingCalcResult{};
    for (double& arm : arms)
        arm = DuctCore_Round3(arm);
    if (rectangular || !IsRectangularMaterial(material))
        return out.result;
    double rel[3];
    // Measuring from the first arm and sorting makes the order of the others irrelevant: arms 90,
    // 0, 270, 180 give 270, 180, 90, sorted to four gaps of 90. A repeated arm leaves a gap of 0
    // and is rejected.
    for (int i = 0; i < 3; ++i)
        rel[i] = ReduceTurn(arms[i + 1] - arms[0]);
    std::sort(rel, rel + 3);
    const double gaps[4] = {rel[0], rel[1] - rel[0], rel[2] - rel[1], 360.0 - rel[2]};
    for (const double gap : gaps) {
        if (!TeeGapIs(gap, 90.0, true))
            return out.result;
    }
    out.type = 1;
    // The rotation follows whichever arm the caller lists first: a first arm of 90 gives -90,
    // reduced to 270.
    out.rotationDeg = ReduceTurn(arms[0] - 180.0);
    out.code = L"LJD470";
    FittingSizeRecord m{};
    m[0] = m[1] = input.sizes.d1;
    m[2] = m[3] = 25.0;
    m[8] = m[9] = input.sizes.d1;
    return DispatchFitting(input, m, {}, out);
}

int CalcXTee(const FittingCalcInput& input, bool fail, int material, int teeStyle,
             double (&arms)[3], FittingCalcResult& out)
{
    out = FittingCalcResult{};
    for (double& arm : arms)
        arm = DuctCore_Round3(arm);
    if (fail)
        return out.result;
    const TeeGaps gaps = TeeGapsOf(arms[0], arms[1], arms[2]);
    const int config = TeeRightAngleConfig(gaps, false);
    if (config == 0 || !IsKnownMaterial(material))
        return out.result;
    out.type = teeStyle == 0 ? 1 : 6;
    // The base arm's angle is relative to the first arm, so arms[0] is added back before the half
    // turn comes off. Configuration 1 with a non-zero style uses the first arm directly instead.
    double rotation = TeeArmAngle(gaps, TeeCounterClockwiseBase(config)) + arms[0] - 180.0;
    if (config == 1 && teeStyle != 0)
        rotation = arms[0];
    out.rotationDeg = ReduceTurn(rotation);
    out.code = L"LJD440X";
    FittingSizeRecord m{};
    const EnlargedMembers enlarged =
        FillRightAngleRoundTee(input.sizes.d1, input.sizes.d2, material, m);
    // The view is looked up from the code and the type, so both must be set before this call.
    DuctCore_GetXYVariantView(out.code, out.type, out.xyView);
    return DispatchFitting(input, m, enlarged, out);
}

}  // namespace tarvo::duct
