// Elbow, round reducer and tee calculators of the flexible-duct engine over the duct engine's
// contract, arrangement rules and dispatch step.
#include "tarvo/flexduct/kduct/kduct_calculators.h"

#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"
#include "tarvo/duct/fitting/straight_fitting_geometry.h"
#include "tarvo/duct/fitting/tee_arrangement.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace tarvo::duct::flex {
namespace {

// The collar written to elbows and tees in this file, apart from the 45-degree round tee, which
// takes kAcuteCollar.
constexpr double kCollar = 25.0;
constexpr double kAcuteCollar = 30.0;
constexpr double kRoundScale = 0.01;

// The kinds accepted by both tee calculators and by the second form of the round elbow; anything
// outside 0 to 3 is refused there.
bool IsConstructionType(int kind)
{
    return kind >= 0 && kind <= 3;
}

// Lists the record slots that hold sizes to be enlarged, for the dispatch step. For a kind other
// than kInsulatedMaterial the list stays empty. The numbers are record indices, so they must
// change together with the record layout of the caller; the list must also fit the members array.
EnlargedMembers Enlarged(int kind, std::initializer_list<int> members)
{
    EnlargedMembers enlarged;
    if (kind != kInsulatedMaterial)
        return enlarged;
    for (const int member : members)
        enlarged.members[enlarged.count++] = member;
    return enlarged;
}

// Marks the result as not built and returns the code, so a caller can leave with a single return
// statement. It resets the type alone: a rotation or code already written stays in out.
int Refuse(FittingCalcResult& out, int result = kArmsRejected)
{
    out.type = kNoFitting;
    return out.result = result;
}

// Changes the caller's variable as well as returning the value. Whole degrees are what lets the
// tee code compare gaps with 90, 135 or 180 by plain equality.
double WholeDegrees(double& angleDeg)
{
    angleDeg = KxComn_C4O5I(angleDeg);
    return angleDeg;
}

// A duct size as the record holds it: width then height.
struct SizePair {
    double w = 0.0, h = 0.0;
};

// Width and height exchanged, for views in which the duct is seen from its other side: 400 x 200
// becomes 200 x 400.
SizePair Turned(SizePair pair)
{
    return {pair.h, pair.w};
}

}  // namespace

// Zero means no reference was given. The rectangular default 3 makes SlotOffset return a signed
// offset, while 2 makes it return 0.
int FlexCalcValues::HeightReference(bool rectangular) const
{
    if (heightReference != 0)
        return heightReference;
    return rectangular ? 3 : 2;
}

FlexCalcValues FlexValues(const FittingCalcSizes& sizes)
{
    FlexCalcValues values;
    values.input.sizes = sizes;
    // The default callback; a caller that wants no groups kept replaces it afterwards, as
    // WriterFlexValues does.
    values.input.draw = &KDuctCore_DrawFittingShape;
    return values;
}

// Builds an elbow from the directions of its two arms. Arms at 0 and 90 give a turn of 270, hence
// type 1 with a 90-degree elbow; 0 and 135 give 315, hence type 1 with 45. Arms at 0 and 180 are
// straight and are refused, and so are 0 and 45, whose turn of 225 would need a bend sharper than
// 90.
int CalcElbowGeometry(bool rectangular, int kind, double& arm1Deg, double& arm2Deg,
                      const FlexCalcValues& values, FittingCalcResult& out)
{
    out = FittingCalcResult{};
    const double a1 = WholeDegrees(arm1Deg);
    const double a2 = WholeDegrees(arm2Deg);
    const double turn = KXComn_AngleAptitude(a2 - a1 + 180.0);
    // Set before the turn is checked, so it is still in the result when the elbow is refused.
    out.rotationDeg = KXComn_AngleAptitude(a1 - 180.0);
    double elbowDeg = 0.0;
    if (turn > 0.0 && turn <= 90.0) {
        out.type = 2;
        elbowDeg = turn;
    } else if (turn >= 270.0 && turn < 360.0) {
        out.type = 1;
        // This bend is measured the other way round, so 315 becomes 45 and both types hold an
        // angle from above 0 to 90.
        elbowDeg = KxComn_C4O5I(360.0 - turn);
    } else {
        return Refuse(out);
    }
    const FittingCalcSizes& s = values.input.sizes;
    FittingSizeRecord record{};
    if (rectangular) {
        if (!IsRectangularMaterial(kind))
            return Refuse(out);
        const bool plan = values.PlanView();
        // The current size goes first and the shown size second. With 400 x 200 current and 300 x
        // 150 shown, plan view stores 400, 200, 300, 150; a section stores 200, 400, 150, 300; a
        // turned section leaves the first pair alone and stores 400, 200, 150, 300.
        const std::array<double, 4> sizes = plan ? std::array<double, 4>{s.w2, s.h2, s.w1, s.h1}
                                            : values.turnedSection
                                                ? std::array<double, 4>{s.w2, s.h2, s.h1, s.w1}
                                                : std::array<double, 4>{s.h2, s.w2, s.h1, s.w1};
        std::copy(sizes.begin(), sizes.end(), record.begin());
        record[4] = record[5] = kCollar;
        // Works from slots 0 and 2 as just stored, so in a section the radius follows the
        // exchanged sizes. It has to stay after the copy.
        record[6] = KDuctCore_GetDefaultElbowRadius(record[0], record[2]);
        record[7] = elbowDeg;
        const double offset =
            values.heightReferenceOffsetSet ? values.heightReferenceOffset : values.endOffset;
        // The two types bend to opposite sides, so the offset changes sign with the type: 50 is
        // stored as 50 for type 1 and as -50 for type 2. Outside plan view it is 0.
        record[8] = plan ? (out.type == 1 ? offset : -offset) : 0.0;
        record[9] = kNotGiven;
        record[10] = record[11] = kCollar;
        out.code = L"LJD120";
        return DispatchFitting(values.input, record, {}, out);
    }
    // Both ends of a round elbow have the current diameter; the shown one is not read.
    record[0] = record[1] = s.d2;
    // Tested first, so a kind that satisfies both tests gets LJD420. The two shapes keep angle and
    // radius in different slots, which is why each branch fills its own.
    if (IsRectangularMaterial(kind)) {
        record[5] = values.bendRadius;
        record[6] = elbowDeg;
        out.code = L"LJD420";
    } else if (IsConstructionType(kind)) {
        record[2] = elbowDeg;
        record[3] = values.bendRadius;
        record[4] = kRoundScale;
        out.code = L"LJD421";
    } else {
        return Refuse(out);
    }
    // Slots 0 and 1 are the two diameters stored above; angle and radius are not among the
    // enlarged members.
    return DispatchFitting(values.input, record, Enlarged(kind, {0, 1}), out);
}

int CalcRoundHopperGeometry(int kind, const FlexCalcValues& values, FittingCalcResult& out)
{
    // The duct engine's round reducer: the larger diameter first whichever end it is.
    out = FittingCalcResult{};
    HopperRequest request;
    request.material = kind;
    // Tells whether the ends were exchanged, but it stays local: a caller that needs to know has
    // to compare the diameters itself.
    bool reversed = false;
    // Just the sizes and the drawing callback in values.input are passed on, so view and height
    // settings have no effect on this reducer.
    return CalcHopperGeometry(false, request, StraightFittingValues{}, values.input, reversed, out);
}

namespace {

// The arms of a tee by their place counter-clockwise from arm 1, with the caller's arm numbers.
struct TeeLayout {
    TeeGaps gaps;
    double armDeg[3] = {};  // by TeeArm: first, lo, hi
    int armNumber[3] = {};  // the caller's 1-3 of each

    double Angle(TeeArm arm) const { return armDeg[static_cast<int>(arm)]; }
    bool IsThird(TeeArm arm) const { return armNumber[static_cast<int>(arm)] == 3; }
};

// Sorts the arms by turn from arm 1 while keeping the caller's numbers. With arms at 0, 270 and
// 90, arm 3 is nearer and becomes lo, arm 2 becomes hi, and the gaps are 90, 180, 90. The numbers
// matter later, because arm 3 carries the shown size.
TeeLayout LayoutOf(const double (&arms)[3])
{
    TeeLayout layout;
    layout.gaps = TeeGapsOf(arms[0], arms[1], arms[2]);
    layout.armDeg[0] = arms[0];
    layout.armNumber[0] = 1;
    // Lo is the nearer of arms 2 and 3 counter-clockwise from arm 1.
    const bool secondIsLo = ReduceTurn(arms[1] - arms[0]) == layout.gaps.lo;
    layout.armDeg[1] = secondIsLo ? arms[1] : arms[2];
    layout.armNumber[1] = secondIsLo ? 2 : 3;
    layout.armDeg[2] = secondIsLo ? arms[2] : arms[1];
    layout.armNumber[2] = secondIsLo ? 3 : 2;
    return layout;
}

// Exact comparison, which relies on the arms having been rounded: an arrangement one degree off
// matches nothing.
bool GapsAre(const TeeGaps& gaps, double g1, double g2, double g3)
{
    return gaps.g1 == g1 && gaps.g2 == g2 && gaps.g3 == g3;
}

// One accepted round arrangement: gaps, representation, branch angle and reference arm.
struct RoundRow {
    double g1, g2, g3;
    int type;
    double branchDeg;
    TeeArm reference;
};
// In the 90-degree rows the reference is the run arm from which the branch lies 90
// counter-clockwise; in the 45-degree rows it is the run arm farther from the branch. Row 135, 45,
// 180 means arms at 0, 135 and 180: the run is 0 to 180, the branch leans towards 180, and the arm
// at 0 is the reference.
constexpr RoundRow kRoundRows[] = {
    {90, 180, 90, 1, 90, TeeArm::Hi},  {90, 90, 180, 1, 90, TeeArm::First},
    {180, 90, 90, 1, 90, TeeArm::Lo},  {135, 45, 180, 1, 45, TeeArm::First},
    {45, 135, 180, 2, 45, TeeArm::Hi}, {180, 45, 135, 2, 45, TeeArm::First},
    {180, 135, 45, 1, 45, TeeArm::Lo}, {45, 180, 135, 1, 45, TeeArm::Hi},
    {135, 180, 45, 2, 45, TeeArm::Lo},
};

int RoundTee(int kind, const TeeLayout& layout, const FlexCalcValues& values,
             FittingCalcResult& out)
{
    const RoundRow* row = nullptr;
    // No two rows have the same gaps, so at most one can match and their order does not matter.
    for (const RoundRow& candidate : kRoundRows)
        if (GapsAre(layout.gaps, candidate.g1, candidate.g2, candidate.g3))
            row = &candidate;
    if (row == nullptr || !IsConstructionType(kind))
        return Refuse(out);
    out.type = row->type;
    out.rotationDeg = KXComn_AngleAptitude(layout.Angle(row->reference) - 180.0);
    const FittingCalcSizes& s = values.input.sizes;
    // 25 for a right-angled branch, 30 for a 45-degree one.
    const double collar = row->branchDeg == 90.0 ? kCollar : kAcuteCollar;
    FittingSizeRecord record{};
    // The current diameter fills slots 0 and 8 and the shown one slot 1, whichever arm the caller
    // numbered 3.
    record[0] = s.d2;
    record[1] = s.d1;
    record[5] = record[6] = collar;
    record[7] = row->branchDeg;
    record[8] = s.d2;
    out.code = L"LJD440";
    return DispatchFitting(values.input, record, Enlarged(kind, {0, 1, 8}), out);
}

// The roles of a rectangular tee's arms and the slots they fill.
struct RectTee {
    bool rightAngled = false;
    double branchDeg = 90.0;
    // The right-angled form without style fills two slots and leaves the third at None, so readers
    // must test for None before using a slot.
    TeeArm slots[3] = {TeeArm::None, TeeArm::None, TeeArm::None};
    TeeArm branch = TeeArm::None;
    int type = 0;
};

// The run arm the branch lies 90 degrees counter-clockwise from, and the other run arm.
std::pair<TeeArm, TeeArm> RunArms(int config)
{
    const TeeArm left = TeeCounterClockwiseBase(config);
    const TeeArm branch = TeeBranchOf(config);
    for (const TeeArm other : {TeeArm::First, TeeArm::Lo, TeeArm::Hi})
        if (other != left && other != branch)
            return {left, other};
    return {left, TeeArm::None};
}

// nullopt: refused (-1); type 0: an acute arrangement without a branch angle.
std::optional<RectTee> ArrangeRect(const FlexTeeRequest& request, const TeeLayout& layout)
{
    RectTee tee;
    // Right-angled arrangements are settled first; what follows deals with leaning branches.
    const int config = TeeRightAngleConfig(layout.gaps, false);
    if (config != 0) {
        tee.rightAngled = true;
        tee.branch = TeeBranchOf(config);
        const auto [left, right] = RunArms(config);
        // Slot 1 decides the placement angle. With a run from 0 to 180, the branch at 90 and left
        // at 0, tee kind 0 starts from the arm at 180, kind 1 from the arm at 0, and the last form
        // from the branch itself.
        if (!request.style) {
            tee.type = 1;
            tee.slots[0] = left;
            tee.slots[1] = tee.branch;
        } else if (request.teeKind == 0) {
            tee.type = 2;
            tee.slots[0] = right, tee.slots[1] = tee.branch, tee.slots[2] = left;
        } else if (request.teeKind == 1) {
            tee.type = 1;
            tee.slots[0] = left, tee.slots[1] = tee.branch, tee.slots[2] = right;
        } else {
            tee.type = 1;
            tee.slots[0] = tee.branch, tee.slots[1] = right, tee.slots[2] = left;
        }
        return tee;
    }
    // A leaning branch can be drawn in the style form only.
    if (!request.style)
        return std::nullopt;
    // The straight gap's two arms form the run.
    const TeeGaps& g = layout.gaps;
    TeeArm runA = TeeArm::None, runB = TeeArm::None;
    if (g.g1 == 180.0)
        runA = TeeArm::First, runB = TeeArm::Lo, tee.branch = TeeArm::Hi;
    else if (g.g2 == 180.0)
        runA = TeeArm::Lo, runB = TeeArm::Hi, tee.branch = TeeArm::First;
    else if (g.g3 == 180.0)
        runA = TeeArm::Hi, runB = TeeArm::First, tee.branch = TeeArm::Lo;
    else
        return std::nullopt;
    const double branchDeg = layout.Angle(tee.branch);
    const double fromA = ReduceTurn(branchDeg - layout.Angle(runA));  // counter-clockwise
    const double fromB = ReduceTurn(branchDeg - layout.Angle(runB));
    // Folds a full-circle turn to the smaller angle between two directions: 315 becomes 45.
    const auto acute = [](double turn) { return std::min(turn, 360.0 - turn); };
    const bool nearA = acute(fromA) < 90.0;
    const TeeArm nearArm = nearA ? runA : runB;
    const double nearTurn = nearA ? fromA : fromB;
    const double angle = acute(nearTurn);
    // Catches a branch that coincides with a run arm. Arms at 0, 180 and 180 pass the straight-gap
    // test but give an angle of 0.
    if (angle <= 0.0 || angle >= 90.0)
        return tee;  // no acute branch angle: type 0
    tee.branchDeg = angle;
    tee.slots[0] = nearA ? runB : runA;
    tee.slots[1] = tee.branch;
    tee.slots[2] = nearArm;
    // Counter-clockwise of the near run arm: the turn to the branch is below 180.
    tee.type = nearTurn < 180.0 ? 2 : 1;
    return tee;
}

// Half the height difference of a slot against slot 1, signed by the height reference and the
// representation.
double SlotOffset(double slotHeight, double firstHeight, int reference, int type)
{
    // A slot of height 300 against a first height of 200 gives 50. Reference 3 keeps it for type 1
    // and negates it for type 2, reference 1 does the opposite, and other references give 0.
    const double half = (slotHeight - firstHeight) / 2.0;
    if (reference == 1)
        return type == 1 ? -half : half;
    if (reference == 3)
        return type == 1 ? half : -half;
    return 0.0;
}

int RectangularTee(const FlexTeeRequest& request, const TeeLayout& layout,
                   const FlexCalcValues& values, FittingCalcResult& out)
{
    const std::optional<RectTee> arranged = ArrangeRect(request, layout);
    if (!arranged)
        return Refuse(out);
    const RectTee& tee = *arranged;
    // Answers 1 instead of the usual rejection code, so a caller can tell this case apart although
    // no fitting is built in either.
    if (tee.type == 0)
        return Refuse(out, 1);
    if (!IsConstructionType(request.kind))
        return Refuse(out);
    out.type = tee.type;
    out.rotationDeg = KXComn_AngleAptitude(layout.Angle(tee.slots[0]) - 180.0);

    const FittingCalcSizes& s = values.input.sizes;
    const bool plan = values.PlanView();
    // Switches the sizes of the arms that do not carry the shown size from the current size to
    // runs A and B.
    const bool bend = values.startPartKind == 2;
    const int reference = values.HeightReference(true);
    const SizePair shown{s.w1, s.h1}, current{s.w2, s.h2}, runA{s.w3, s.h3}, runB{s.w4, s.h4};
    FittingSizeRecord record{};

    // Leaves early, since this shape needs one run size and the shown diameter and no sizes per
    // slot. Style and tee kind still count through the type and rotation already set.
    if (request.roundBranch) {
        const bool turned = !plan && !values.turnedSection;
        const SizePair run = turned ? Turned(current) : current;
        const double values461[] = {run.w, s.d1, kCollar, run.h, values.endOffset, run.w, run.h};
        std::copy(std::begin(values461), std::end(values461), record.begin());
        out.code = L"LJD461";
        return DispatchFitting(values.input, record, Enlarged(request.kind, {1}), out);
    }

    // Stays 0 when arm 3 has no slot, which can happen only in the two-slot form without style.
    // The style form gives all three arms a slot, so the index thirdSlot - 1 used there is valid.
    int thirdSlot = 0;  // 1-3, the slot arm 3 fills
    for (int i = 0; i < 3; ++i)
        if (tee.slots[i] != TeeArm::None && layout.IsThird(tee.slots[i]))
            thirdSlot = i + 1;

    if (!request.style) {
        const bool thirdIsBranch = layout.IsThird(tee.branch);
        SizePair run = current, branch = current;
        if (bend) {
            const bool firstIsBranch = tee.branch == TeeArm::First;
            run = firstIsBranch ? runB : runA;
            branch = firstIsBranch ? runA : runB;
        }
        // Comes after the run sizes have been chosen, because the shown size takes precedence on
        // arm 3.
        if (thirdIsBranch)
            branch = shown;
        // Outside plan view the branch is exchanged in any case and the run unless the section is
        // turned. Sizes taken from runs A and B are left as they are.
        if (!plan && !bend) {
            branch = Turned(branch);
            if (!values.turnedSection)
                run = Turned(run);
        }
        record[0] = run.w, record[1] = run.h, record[2] = branch.w, record[3] = branch.h;
        if (plan) {
            // Run height 300 and branch height 200 give 50, stored as -50 under the default
            // reference 3.
            const double half = (run.h - branch.h) / 2.0;
            record[4] = reference == 1 ? half : reference == 3 ? -half : 0.0;
        }
        record[7] = record[2] + 150.0;
        record[8] = record[1];
        record[9] = TeeBranchOffset(request.teeKind);
        record[11] = 225.0;
        record[12] = kCollar;
        out.code = L"LJD141";
    } else {
        // A leaning tee with kind 2 is not split; it goes through the branch layout below with its
        // own angle.
        const bool split = request.teeKind == 2 && tee.rightAngled;
        SizePair slots[3] = {current, current, current};
        slots[thirdSlot - 1] = shown;
        if (bend) {
            const int bt = values.branchType;
            if (!split && thirdSlot != 2 && (bt == 1 || bt == 2)) {
                // The two slots left over take run A then run B when the branch type equals the
                // tee type, and the reverse otherwise. With arm 3 in slot 3, branch type 1 and tee
                // type 2, slot 1 gets run B and slot 2 run A.
                const bool inOrder = bt == tee.type;
                int filled = 0;
                for (int i = 0; i < 3; ++i)
                    if (i + 1 != thirdSlot)
                        slots[i] = (filled++ == 0) == inOrder ? runA : runB;
            } else if (split && (bt == 1 || bt == 2)) {
                const bool first = bt == 1;
                if (thirdSlot == 1)
                    slots[1] = runA, slots[2] = runB;
                else if (thirdSlot == 2)
                    slots[0] = first ? runB : runA, slots[2] = first ? runA : runB;
                else
                    slots[0] = first ? runA : runB, slots[1] = first ? runB : runA;
            }
        } else if (!plan) {
            // In line with slot 1: slots 1 and 3 of the branch tee, 2 and 3 of the split.
            for (int i = 0; i < 3; ++i) {
                const bool inLine = split ? i != 0 : i != 1;
                if (!(values.turnedSection && inLine))
                    slots[i] = Turned(slots[i]);
            }
        }
        // Slots 0 to 5 become width and height of the three arms; the length functions below read
        // them from the record, so this comes first.
        for (int i = 0; i < 3; ++i)
            record[2 * i] = slots[i].w, record[2 * i + 1] = slots[i].h;
        // In the last case, slots 1 and 3 both hold the current size, so off3 comes out as 0 and
        // only the branch is shifted.
        const bool offsets = split ? thirdSlot != 1 || (plan && !bend && values.branchType == 0)
                             : (bend || values.branchType != 0)
                                 ? thirdSlot != 2
                                 : plan && thirdSlot == 2 && slots[2].h <= slots[0].h;
        const double off2 = offsets ? SlotOffset(slots[1].h, slots[0].h, reference, tee.type) : 0.0;
        const double off3 = offsets ? SlotOffset(slots[2].h, slots[0].h, reference, tee.type) : 0.0;
        const double share =
            KDuctCore_CalcShareLength(record[0], record[2], record[3], record[4], record[5]);
        if (split) {
            record[6] = record[7] = record[8] = kNotGiven;
            record[9] = off2, record[10] = off3;
            record[11] = record[12] = 90.0;
            record[13] = share;
            record[14] = KDuctCore_CalcOtherShareLength(record[0], record[2], record[3], record[4],
                                                        record[5]);
            for (int i = 16; i <= 21; ++i)
                record[i] = kCollar;
            out.code = L"LJD150";
        } else {
            record[6] = kNotGiven;
            record[8] = KDuctCore_CalcTeeRunLength(record[0], record[2], record[3], tee.branchDeg,
                                                   record[4], record[5]);
            record[9] = off2, record[10] = off3;
            record[11] = tee.branchDeg;
            // The branch layout stores the share without its collar, so 125 becomes 100, while the
            // split layout stores it whole.
            record[12] = share - kCollar;
            for (int i = 13; i <= 18; ++i)
                record[i] = kCollar;
            out.code = L"LJD140";
        }
    }
    // An empty list of enlarged members: the record's sizes go on unmarked here, even for
    // insulated material.
    return DispatchFitting(values.input, record, {}, out);
}

}  // namespace

int CalcTeeGeometry(const FlexTeeRequest& request, double (&arms)[3], const FlexCalcValues& values,
                    FittingCalcResult& out)
{
    out = FittingCalcResult{};
    // Rounds in the caller's array and has to precede LayoutOf, whose comparisons are exact.
    for (double& arm : arms)
        WholeDegrees(arm);
    const TeeLayout layout = LayoutOf(arms);
    const int result = request.rectangular ? RectangularTee(request, layout, values, out)
                                           : RoundTee(request.kind, layout, values, out);
    // Clears the placement angle for a tee that was not built, including one given up after its
    // rotation had been set.
    if (out.type == kNoFitting)
        out.rotationDeg = 0.0;
    return result;
}

}  // namespace tarvo::duct::flex
