// The flexible-duct engine's calculators for the round fittings turned out of the plane, the
// cross, the route joint and the tee placed into a route.
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/fitting/tee_arrangement.h"
#include "tarvo/flexduct/kduct/kduct_calculators.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace tarvo::duct::flex {
namespace {

// Turns arm angles, sizes and flags of a tee, cross, elbow or joint into a fitting type, a
// rotation, a part code and a size record. The path is the same for most of them: reset the
// result, test the angles and the material, pick type and rotation, fill a local record by
// position and hand it to DispatchFitting. The meaning of a record position depends on the part
// code, so a code and the lines that fill its record have to change together. The route joint
// stops short of the dispatch, and a riser tee whose two flags agree is passed on to the incline
// elbow calculator.
constexpr double kEndCollar = 25.0;

// Sets only type and result, so callers reset the rest of out beforehand; otherwise a code or
// rotation from an earlier call would survive the refusal.
int Refused(FittingCalcResult& out)
{
    out.type = kNoFitting;
    return out.result = kArmsRejected;
}

// The members are positions in the size record, and callers name the ones holding diameters. For a
// material other than kInsulatedMaterial nothing is added. There is no bound check on the copy;
// the longest list passed here has three entries.
EnlargedMembers InsulatedMembers(int kind, std::initializer_list<int> members)
{
    EnlargedMembers enlarged;
    if (kind == kInsulatedMaterial)
        for (const int member : members)
            enlarged.members[enlarged.count++] = member;
    return enlarged;
}

// Rotations are formed by subtraction and can be negative, as with an arm at 90 less 180, so they
// go through the same angle helper as the elbow's turn.
double Placement(double angleDeg)
{
    return KXComn_AngleAptitude(angleDeg);
}

// The round right-angled tee record (D2, D1, 0, 0, 0, 25, 25, 90, D2).
void FillRightTee(const FittingCalcSizes& s, double branchDiameter, FittingSizeRecord& record)
{
    // Positions 2 to 4 are not written here; their zeros come from the value-initialised record
    // the caller passes in.
    record[0] = s.d2;
    record[1] = branchDiameter;
    record[5] = record[6] = kEndCollar;
    record[7] = 90.0;
    record[8] = s.d2;
}

}  // namespace

// Both angles are in-out: the adjusted values go back to the caller even when the elbow is
// refused.
int CalcXYElbowGeometry(bool rectangular, int kind, bool side, bool second, double& arm1Deg,
                        double& arm2Deg, const FlexCalcValues& values, FittingCalcResult& out)
{
    out = FittingCalcResult{};
    arm1Deg = KxComn_C4O5I(arm1Deg);
    arm2Deg = KxComn_C4O5I(arm2Deg);
    // The order of the arms decides the result: arms at 90 and 0 give 0 - 90 + 180 = 90, arms at 0
    // and 90 give 270. These two values are the two senses of a right-angled bend.
    const double turn = KXComn_AngleAptitude(arm2Deg - arm1Deg + 180.0);
    if (rectangular || (turn != 90.0 && turn != 270.0) || !IsKnownMaterial(kind))
        return Refused(out);
    if (turn == 90.0) {
        // At a turn of 90 the second flag wins and gives type 2 whatever side says; only without
        // it does side choose between 3 and 5. For arms at 90 and 0 with side set and second
        // clear, the type is 3 and the rotation is taken from 0 - 180.
        out.type = second ? 2 : side ? 3 : 5;
        out.rotationDeg =
            Placement(side ? (second ? arm2Deg - 90.0 : arm2Deg - 180.0) : arm1Deg - 180.0);
    } else {
        // At a turn of 270 it is the cleared second flag that fixes the type, at 1, and side
        // chooses between 4 and 6 otherwise. With second set the base arm's angle is the rotation
        // itself; without it, arms at 0 and 90 with side set give 90 - 270 = -180 before
        // Placement.
        out.type = !second ? 1 : side ? 4 : 6;
        const double base = side ? arm2Deg : arm1Deg;
        out.rotationDeg = Placement(second ? base : base - (side ? 270.0 : 180.0));
    }
    const FittingCalcSizes& s = values.input.sizes;
    FittingSizeRecord record{};
    record[0] = record[1] = s.d2;
    const wchar_t* variant = side ? L"Y" : L"X";
    // This tests the material number, not the rectangular argument, which was refused above. The
    // two codes keep the bend radius and the 90 degrees at different positions, but both have
    // diameters at 0 and 1, so one insulated list serves both.
    if (IsRectangularMaterial(kind)) {
        record[5] = values.bendRadius;
        record[6] = 90.0;
        out.code = std::wstring(L"LJD420") + variant;
    } else {
        record[2] = 90.0;
        record[3] = values.bendRadius;
        record[4] = 0.01;
        out.code = std::wstring(L"LJD421") + variant;
    }
    // The view is looked up from the code with its X or Y ending and the type, so both must be
    // final by now.
    KDuctCore_SetXYViewNumber(out.code, out.type, out.xyView);
    return DispatchFitting(values.input, record, InsulatedMembers(kind, {0, 1}), out);
}

int CalcCrossGeometry(bool rectangular, int kind, double (&arms)[4], const FlexCalcValues& values,
                      FittingCalcResult& out)
{
    out = FittingCalcResult{};
    std::array<double, 4> sorted{};
    // The caller's array gets the adjusted angles in its own order, because arms[0] sets the
    // rotation later; only the copy is sorted.
    for (int i = 0; i < 4; ++i)
        sorted[i] = arms[i] = KXComn_AngleAptitude(KxComn_C4O5I(arms[i]));
    std::sort(sorted.begin(), sorted.end());
    bool square = true;
    for (int i = 0; i < 4; ++i) {
        // The last gap closes the circle. Arms at 270, 0, 90 and 180 sort to 0, 90, 180, 270, and
        // the closing gap is 360 - 270 + 0 = 90. Two equal arms give a gap of 0 and so a refusal.
        const double gap = i < 3 ? sorted[i + 1] - sorted[i] : 360.0 - sorted[3] + sorted[0];
        square = square && gap == 90.0;
    }
    if (rectangular || !square || !IsRectangularMaterial(kind))
        return Refused(out);
    out.type = 1;
    out.rotationDeg = Placement(arms[0] - 180.0);
    const FittingCalcSizes& s = values.input.sizes;
    FittingSizeRecord record{};
    record[0] = record[1] = record[8] = record[9] = s.d2;
    record[2] = record[3] = kEndCollar;
    out.code = L"LJD470";
    return DispatchFitting(values.input, record, {}, out);
}

int CalcXTeeGeometry(bool rectangular, int kind, bool side, double (&arms)[3],
                     const FlexCalcValues& values, FittingCalcResult& out)
{
    out = FittingCalcResult{};
    for (double& arm : arms)
        arm = KxComn_C4O5I(arm);
    const TeeGaps gaps = TeeGapsOf(arms[0], arms[1], arms[2]);
    // A config of 0 means the gaps match no right-angled tee and leads to the refusal below.
    const int config = TeeRightAngleConfig(gaps, false);
    if (rectangular || config == 0 || !IsKnownMaterial(kind))
        return Refused(out);
    out.type = side ? 6 : 1;
    // In config 1 the rotation comes from arms[0], turned by 180 unless side is set. In the other
    // configs side affects the type alone, and the rotation follows the arm that TeeArmAngle finds
    // from the gaps.
    if (config == 1)
        out.rotationDeg = Placement(side ? arms[0] : arms[0] - 180.0);
    else
        out.rotationDeg =
            Placement(arms[0] + TeeArmAngle(gaps, config == 2 ? TeeArm::Hi : TeeArm::Lo) - 180.0);
    FittingSizeRecord record{};
    FillRightTee(values.input.sizes, values.input.sizes.d1, record);
    out.code = L"LJD440X";
    KDuctCore_SetXYViewNumber(out.code, out.type, out.xyView);
    return DispatchFitting(values.input, record, InsulatedMembers(kind, {0, 1, 8}), out);
}

int CalcRouteJointGeometry(bool rectangular, const FlexCalcValues& values, FittingCalcResult& out)
{
    out = FittingCalcResult{};
    if (rectangular)
        return Refused(out);
    // The record is written straight into out and nothing is dispatched. Both paths return
    // kArmsRejected, so a caller tells a joint from a refusal by the type.
    out.type = 1;
    out.record[0] = out.record[1] = values.input.sizes.d1;
    out.record[2] = 30.0;
    out.code = L"RTTORTM1";
    return out.result = kArmsRejected;
}

// Returns 0 on every path, refusals included; the outcome has to be read from out.
int CalcRouteTeeGeometry(const FlexTeeRequest& request, int typeIn, bool alongX,
                         const FlexCalcValues& values, FittingCalcResult& out)
{
    out = FittingCalcResult{};
    const FittingCalcSizes& s = values.input.sizes;
    FittingSizeRecord record{};
    EnlargedMembers enlarged;
    if (!request.rectangular) {
        if (!IsKnownMaterial(request.kind)) {
            Refused(out);
            return 0;
        }
        out.type = 3;
        // The branch is held to the run's diameter: d2 = 200 with d1 = 250 records a branch of
        // 200. The riser tee passes d1 unchanged.
        FillRightTee(s, std::min(s.d2, s.d1), record);
        out.code = L"LJD440";
        enlarged = InsulatedMembers(request.kind, {0, 1, 8});
    } else {
        // Without style, or with teeKind 2, the type is 3; teeKind 1 with style gives 4. Only the
        // remaining styled tees take typeIn, which may be kNoFitting and is then refused by the
        // next test.
        out.type = !request.style || request.teeKind == 2 ? 3 : request.teeKind == 1 ? 4 : typeIn;
        if (out.type == kNoFitting || !IsRectangularMaterial(request.kind)) {
            Refused(out);
            return 0;
        }
        // Without alongX the run's sides trade places: w2 = 400 and h2 = 300 give w = 300 and h =
        // 400.
        const double w = alongX ? s.w2 : s.h2;
        const double h = alongX ? s.h2 : s.w2;
        if (request.style) {
            const double values140[] = {
                w,
                h,
                s.h1,
                s.w1,
                w,
                h,
                kNotGiven,
                0.0,
                KDuctCore_CalcTeeRunLength(w, s.h1, s.w1, 90.0, w, h),
                0.0,
                0.0,
                90.0,
                KDuctCore_CalcShareLength(w, s.h1, s.w1, w, h) - kEndCollar};
            std::copy(std::begin(values140), std::end(values140), record.begin());
            // The list above fills positions 0 to 12, and the six collars follow directly at 13 to
            // 18. Adding a value to the list would have it overwritten here.
            std::fill(record.begin() + 13, record.begin() + 19, kEndCollar);
            out.code = L"LJD140";
        } else {
            // The shift of 75 is half of the 150 added to the branch width: a branch 300 wide
            // gives 450 at position 7, moved by 75 one way, the other way or not at all.
            const double lateral = request.teeKind == 1 ? 75.0 : request.teeKind == 3 ? -75.0 : 0.0;
            const double bw = alongX ? s.w1 : s.h1;
            const double bh = alongX ? s.h1 : s.w1;
            const double values141[] = {w,          h, bw,      bh,  0.0,   0.0,       0.0,
                                        bw + 150.0, h, lateral, 0.0, 150.0, kEndCollar};
            std::copy(std::begin(values141), std::end(values141), record.begin());
            out.code = L"LJD141";
        }
    }
    DispatchFitting(values.input, record, enlarged, out);
    return 0;
}

int CalcRiserTeeGeometry(const FlexTeeRequest& request, bool down, bool firstFlag, bool secondFlag,
                         int branchKind, const FlexCalcValues& values, FittingCalcResult& out)
{
    // Equal flags leave no side to choose, so the incline elbow calculator fills out. Its return
    // value is dropped and the result is set to kArmsRejected. This is also the only use of down.
    if (firstFlag == secondFlag) {
        CalcInclineElbowGeometry(request.rectangular, request.kind, firstFlag, down, 0, false,
                                 values, out);
        return out.result = kArmsRejected;
    }
    out = FittingCalcResult{};
    const FittingCalcSizes& s = values.input.sizes;
    const int sideType = firstFlag ? 6 : 5;
    FittingSizeRecord record{};
    EnlargedMembers enlarged;
    if (!request.rectangular) {
        if (!IsKnownMaterial(request.kind))
            return Refused(out);
        out.type = sideType;
        // In the LJD461 record d1 at position 1 is the only diameter, hence the one-entry
        // insulated list; the right-angled tee has three.
        if (branchKind == 1) {
            const double members[] = {s.h2, s.d1, kEndCollar, s.w2, 0.0, s.h2, s.w2};
            std::copy(std::begin(members), std::end(members), record.begin());
            out.code = L"LJD461";
            enlarged = InsulatedMembers(request.kind, {1});
        } else {
            FillRightTee(s, s.d1, record);
            out.code = L"LJD440";
            enlarged = InsulatedMembers(request.kind, {0, 1, 8});
        }
        return DispatchFitting(values.input, record, enlarged, out);
    }
    if (!IsRectangularMaterial(request.kind))
        return Refused(out);
    // Tested before style, so a round branch on a rectangular run gets LJD461 whatever the style.
    if (request.roundBranch) {
        out.type = sideType;
        record[0] = s.w2, record[1] = s.d1, record[2] = kEndCollar;
        out.code = L"LJD461";
    } else if (!request.style) {
        out.type = sideType;
        const double members[] = {s.w2, s.h2,  s.w1,         s.h1, 0.0,
                                  0.0,  0.0,   s.w1 + 150.0, s.h2, TeeBranchOffset(request.teeKind),
                                  0.0,  150.0, kEndCollar};
        std::copy(std::begin(members), std::end(members), record.begin());
        out.code = L"LJD141";
    } else {
        const bool split = request.teeKind == 2;
        // The run's sides are exchanged only when all three values are set, and a split tee never
        // exchanges them.
        const bool turned = values.sectionMode && values.turnedSection && values.riseFlag;
        const double w = !split && turned ? s.h2 : s.w2;
        const double h = !split && turned ? s.w2 : s.h2;
        // A split tee starts with size 1 and has size 2 at both other ends: w1, h1, w2, h2, w2,
        // h2. Otherwise the run size is first and last with size 1 between.
        const double ends[6] = {
            split ? s.w1 : w, split ? s.h1 : h, split ? s.w2 : s.w1, split ? s.h2 : s.h1, w, h};
        std::copy(std::begin(ends), std::end(ends), record.begin());
        // Reads the ends back from the record, so they must be copied in first.
        const double share =
            KDuctCore_CalcShareLength(record[0], record[2], record[3], record[4], record[5]);
        record[11] = 90.0;
        if (split) {
            record[6] = record[7] = record[8] = kNotGiven;
            record[12] = 90.0;
            record[13] = share;
            record[14] = KDuctCore_CalcOtherShareLength(record[0], record[2], record[3], record[4],
                                                        record[5]);
            // The split record has its share lengths at 13 and 14, so its collars start at 16, not
            // at 13 as in the LJD140 record.
            std::fill(record.begin() + 16, record.begin() + 22, kEndCollar);
            out.code = L"LJD150";
            out.rotationDeg = 90.0;
        } else {
            record[6] = kNotGiven;
            record[8] = KDuctCore_CalcTeeRunLength(record[0], record[2], record[3], 90.0, record[4],
                                                   record[5]);
            record[12] = share - kEndCollar;
            std::fill(record.begin() + 13, record.begin() + 19, kEndCollar);
            out.code = L"LJD140";
            out.rotationDeg = request.teeKind == 1 ? 180.0 : 0.0;
        }
        // Outside section mode the type is 2 only for an unsplit tee of teeKind 1, the same case
        // that was turned by 180 above.
        out.type = values.sectionMode ? sideType : !split && request.teeKind == 1 ? 2 : 1;
    }
    return DispatchFitting(values.input, record, {}, out);
}

// With differing flags this gives the same result as the up variant; the direction matters only
// when the flags agree.
int CalcRiserDownTeeGeometry(const FlexTeeRequest& request, bool firstFlag, bool secondFlag,
                             int branchKind, const FlexCalcValues& values, FittingCalcResult& out)
{
    return CalcRiserTeeGeometry(request, true, firstFlag, secondFlag, branchKind, values, out);
}

int CalcRiserUpTeeGeometry(const FlexTeeRequest& request, bool firstFlag, bool secondFlag,
                           int branchKind, const FlexCalcValues& values, FittingCalcResult& out)
{
    return CalcRiserTeeGeometry(request, false, firstFlag, secondFlag, branchKind, values, out);
}

}  // namespace tarvo::duct::flex

void KDuctCore_SetXYViewNumber(const std::wstring& code, int representation, int& view)
{
    DuctCore_GetXYVariantView(code, representation, view);
}
