// The tee calculator: classification, code, members and dispatch.
#include "tarvo/duct/fitting/tee_geometry.h"

#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/fitting/fitting_shares.h"
#include "tarvo/duct/fitting/rvm_reducer_length.h"
#include "tarvo/duct/fitting/tee_arrangement.h"

#include <cstddef>
#include <string>

namespace tarvo::duct {
namespace {

// The start-piece kinds of the route drag that choose the end sizes.
constexpr int kElbowSymbolStart = 2;
constexpr int kHopperSymbolStart = 10;

struct EndSize {
    double w = 0.0, h = 0.0;
};

// What the classification decides.
struct TeeShape {
    // Stays kNoFitting until a classifier finds a match; DuctCore_CalcTeeGeometry rejects the arms
    // on this value alone.
    int side = kNoFitting;
    int config = 0;   // right-angle configuration, 0 for a lateral
    int lateral = 0;  // lateral case 1-6 of the rectangular split tee, 0 otherwise
    // Right-angle configurations leave this initial 90 as it is, which is why later code can
    // compare it exactly.
    double v = 90.0;  // branch angle
    TeeArm base = TeeArm::None;
    TeeArm ends[3] = {TeeArm::None, TeeArm::None, TeeArm::None};
    // For a split tee this is the third arm's place 1 to 3 in ends. A direct tee uses 2 for the
    // branch and 0 for a run end, and round tees leave it 0.
    int a = 0;  // position code of the caller's third arm
    bool angleMissing = false;
};

// The first end listed is also the base, the arm from which the rotation is measured, so the end
// order and the rotation cannot drift apart.
void ListFrom(TeeShape& shape, TeeArm e1, TeeArm e2, TeeArm e3)
{
    shape.base = e1;
    shape.ends[0] = e1;
    shape.ends[1] = e2;
    shape.ends[2] = e3;
}

// The round laterals: gaps (g1, g2, g3) of 45/135/180 in each arrangement, its side and base.
bool ClassifyRoundLateral(const TeeGaps& gaps, TeeShape& shape)
{
    struct Row {
        double g1, g2, g3;
        int side;
        TeeArm base;
    };
    static constexpr Row kRows[] = {
        {135, 45, 180, 1, TeeArm::First}, {45, 135, 180, 2, TeeArm::Hi},
        {180, 45, 135, 2, TeeArm::First}, {180, 135, 45, 1, TeeArm::Lo},
        {135, 180, 45, 2, TeeArm::Lo},    {45, 180, 135, 1, TeeArm::Hi},
    };
    // Each gap may be off by the 0.005 tolerance, but the branch angle is then set to exactly 45.
    // Without a matching row the shape stays as it was and the arms are rejected.
    for (const Row& row : kRows) {
        if (TeeGapIs(gaps.g1, row.g1, true) && TeeGapIs(gaps.g2, row.g2, true) &&
            TeeGapIs(gaps.g3, row.g3, true)) {
            shape.side = row.side;
            shape.base = row.base;
            shape.v = 45.0;
            return true;
        }
    }
    return false;
}

// The rectangular split tee's laterals: the case, side, the arms V is taken from and the end
// order (its first end the base).
bool ClassifySplitLateral(const TeeGaps& gaps, TeeShape& shape)
{
    // Unlike the round tee, a split tee accepts other branch angles than 45: one gap must be a
    // half turn (the run), and the larger of the other two tells which way the branch leans.
    const bool g1Half = TeeGapIs(gaps.g1, 180.0, true);
    const bool g2Half = TeeGapIs(gaps.g2, 180.0, true);
    const bool g3Half = TeeGapIs(gaps.g3, 180.0, true);
    struct Row {
        bool when;
        int side;
        TeeArm va, vb;
        TeeArm e1, e2, e3;
    };
    using A = TeeArm;
    // Row order matters: the index plus one becomes the lateral case that HopperEnds reads. Each
    // row puts the branch at end 2, between the two run ends. Gaps 120, 60 and 180 match the first
    // row; its arms at 0 and 120 give V = 60.
    const Row rows[] = {
        {g3Half && gaps.g1 > gaps.g2, 1, A::First, A::Lo, A::First, A::Lo, A::Hi},
        {g3Half && gaps.g2 > gaps.g1, 2, A::Lo, A::Hi, A::Hi, A::Lo, A::First},
        {g2Half && gaps.g1 > gaps.g3, 2, A::Lo, A::First, A::Lo, A::First, A::Hi},
        {g2Half && gaps.g3 > gaps.g1, 1, A::First, A::Hi, A::Hi, A::First, A::Lo},
        {g1Half && gaps.g2 > gaps.g3, 1, A::Lo, A::Hi, A::Lo, A::Hi, A::First},
        {g1Half && gaps.g3 > gaps.g2, 2, A::First, A::Hi, A::First, A::Hi, A::Lo},
    };
    for (int i = 0; i < 6; ++i) {
        const Row& row = rows[i];
        if (!row.when)
            continue;
        double p = 0.0, q = 0.0, r = 0.0, s = 0.0;
        // No usable angle leaves the side unset and raises angleMissing, which turns the
        // calculator's result into 1 instead of kArmsRejected.
        if (DuctCore_GetBranchAngle(TeeArmAngle(gaps, row.va), TeeArmAngle(gaps, row.vb), p, q, r,
                                    s) != 0) {
            shape.angleMissing = true;
            return false;
        }
        shape.lateral = i + 1;
        shape.side = row.side;
        shape.v = r;
        ListFrom(shape, row.e1, row.e2, row.e3);
        shape.a = TeePositionOf(gaps, shape.ends);
        return true;
    }
    return false;
}

void ClassifySplitRightAngle(const TeeGaps& gaps, const TeeOptions& tee,
                             const FittingCalcInput& input, TeeShape& shape)
{
    // In configuration 1, with branch lo, the ends are hi, lo, first for kind 0; first, lo, hi for
    // kind 1; and lo, hi, first for the other kinds. Kinds 0 and 1 thus run in opposite directions
    // with the branch in the middle, while the others start at the branch.
    const TeeArm branch = TeeBranchOf(shape.config);
    const TeeArm ccwBase = TeeCounterClockwiseBase(shape.config);
    if (tee.teeKind == 0) {
        // The base is the run end from which the branch lies clockwise.
        const TeeArm base = TeeNextArm(branch);
        ListFrom(shape, base, branch, ccwBase);
        shape.side = 2;
        // A rebuild's stored number replaces the side but not the end order; a stored 0 keeps side
        // 2.
        if (input.options.rebuild.active && input.options.rebuild.storedVsNo != 0)
            shape.side = input.options.rebuild.storedVsNo;
    } else if (tee.teeKind == 1) {
        ListFrom(shape, ccwBase, branch, TeeNextArm(branch));
        shape.side = 1;
    } else {
        ListFrom(shape, branch, TeeNextArm(branch), TeeNextArm(TeeNextArm(branch)));
        shape.side = 1;
    }
    shape.a = TeePositionOf(gaps, shape.ends);
}

TeeShape Classify(const TeeGaps& gaps, const TeeOptions& tee, const FittingCalcInput& input)
{
    TeeShape shape;
    // The tolerant right-angle test comes first, so gaps within 0.005 of 90, 90 and 180 do not
    // reach the lateral classifiers.
    shape.config = TeeRightAngleConfig(gaps, true);
    if (!tee.rectangular) {
        if (shape.config != 0) {
            shape.side = 1;
            shape.base = TeeCounterClockwiseBase(shape.config);
        } else {
            ClassifyRoundLateral(gaps, shape);
        }
        return shape;
    }
    // A direct tee has no lateral form: without a right-angle configuration the side stays unset
    // and the arms are rejected.
    if (tee.split == 0) {
        if (shape.config != 0) {
            shape.side = 1;
            shape.base = TeeCounterClockwiseBase(shape.config);
            // The second size belongs to the caller's third arm, so this records whether that arm
            // is the branch. FillDirectTee reads 2 as "the branch takes w2 by h2".
            shape.a = gaps.third == TeeBranchOf(shape.config) ? 2 : 0;
        }
        return shape;
    }
    if (shape.config != 0)
        ClassifySplitRightAngle(gaps, tee, input, shape);
    else
        ClassifySplitLateral(gaps, shape);
    return shape;
}

std::wstring CodeOf(const TeeOptions& tee, const TeeShape& shape)
{
    if (!tee.rectangular)
        return tee.teeStyle == 0 ? L"LJD440" : L"LJD461";
    // The round branch is tested before the split option, so it gets the same code whether split
    // is set or not.
    if (tee.roundBranch)
        return L"LJD461";
    if (tee.split == 0)
        return L"LJD141";
    // LJD150 needs a right angle because its end order starts at the branch. A lateral of the same
    // kind keeps the branch at end 2 and falls through to LJD140.
    if (tee.teeKind >= 2 && shape.v == 90.0)
        return L"LJD150";
    return L"LJD140";
}

void FillRoundTee(const FittingCalcInput& input, double v, FittingSizeRecord& m)
{
    const FittingCalcSizes& s = input.sizes;
    m[0] = s.d1;
    m[1] = s.d2;
    // An exact test is enough: v is either the untouched 90 or the 45 set by ClassifyRoundLateral.
    if (v == 90.0) {
        m[5] = 25.0;
        m[6] = 25.0;
    } else {
        // For a main diameter of 400 the customer variant gives 200 here instead of the fixed 30.
        m[5] = input.options.customerRvm ? s.d1 * 0.5 : 30.0;
        m[6] = 30.0;
    }
    m[7] = v;
    m[8] = s.d1;
}

// The customer variant lifts the branch by the bottom-level difference when the second bottom
// level is at or above the first and the first top level at or above the second.
double RvmBottomCorrection(const FittingCalcInput& input, const TeeOptions& tee)
{
    if (!input.options.customerRvm)
        return 0.0;
    // The second section must lie within the first one's height. Bottoms 0 and 100 with tops 500
    // and 400 give 100; a second top of 600 gives 0.
    if (tee.bottomLevel2 >= tee.bottomLevel1 && tee.topLevel1 >= tee.topLevel2)
        return tee.bottomLevel2 - tee.bottomLevel1;
    return 0.0;
}

// The centre-height difference of the two recorded route pieces by the stored level-change
// kind and the side; none for the other kinds.
bool RebuildHeightDifference(const TeeRebuild& r, int side, double& difference)
{
    const int k = r.storedLevelChangeKind;
    const bool riseKinds = (k >= 7 && k <= 9) || k == 17 || k == 18;
    const bool dropKinds = k == 10 || k == 11;
    if (!riseKinds && !dropKinds)
        return false;
    const double firstMinusSecond = r.pieces[0].centre - r.pieces[1].centre;
    // Side 2 and the drop kinds each reverse the sign. With centres 3000 and 2800, kind 7 gives
    // 200 on side 1 and -200 on side 2, and kind 10 gives the opposite. For a kind outside both
    // groups the caller's value is left alone.
    const bool firstFirst = (riseKinds && side == 1) || (dropKinds && side == 2);
    difference = firstFirst ? firstMinusSecond : -firstMinusSecond;
    return true;
}

void FillDirectTee(const FittingCalcInput& input, const TeeOptions& tee, const TeeShape& shape,
                   FittingSizeRecord& m)
{
    const FittingCalcSizes& s = input.sizes;
    const FittingCalcOptions& o = input.options;
    const bool branchEnd = shape.a == 2;
    EndSize e1, e2;
    if (tee.startPieceKind == kElbowSymbolStart) {
        if (tee.connectedType == 1 || tee.connectedType == 3) {
            e1 = {s.w3, s.h3};
            e2 = branchEnd ? EndSize{s.w2, s.h2} : EndSize{s.w4, s.h4};
        } else if (tee.connectedType == 2) {
            e1 = {s.w4, s.h4};
            e2 = branchEnd ? EndSize{s.w2, s.h2} : EndSize{s.w3, s.h3};
        }
    } else if (o.ContinuingFromPart()) {
        // A continued part has width and height exchanged. partTurned cancels the exchange for end
        // 1 but not for the branch end.
        e1 = o.partTurned ? EndSize{s.w1, s.h1} : EndSize{s.h1, s.w1};
        e2 = branchEnd ? EndSize{s.h2, s.w2} : EndSize{s.h1, s.w1};
    } else {
        e1 = {s.w1, s.h1};
        e2 = branchEnd ? EndSize{s.w2, s.h2} : EndSize{s.w1, s.h1};
    }
    m[0] = e1.w;
    m[1] = e1.h;
    m[2] = e2.w;
    m[3] = e2.h;
    if (!o.ContinuingFromPart()) {
        // Half the height difference moves the branch from centred to flush. Heights 400 and 200
        // give 100 for height reference 1, -100 for the default and no offset for 2.
        const double half = (e1.h - e2.h) * 0.5;
        if (shape.side == 1 && tee.heightReference != 2)
            m[4] = tee.heightReference == 1 ? half : -half;
        m[4] += RvmBottomCorrection(input, tee);
    }
    m[7] = e2.w + 150.0;
    m[8] = e1.h;
    m[9] = TeeBranchOffset(tee.teeKind);
    m[10] = 0.0;
    m[11] = 225.0;
    m[12] = 25.0;
    // These replace the general values above and must follow the calculation of member 4, which
    // member 10 copies. A branch 300 wide gets 600 in member 7 for kind 0 and 450 for other kinds.
    if (o.customerRvm) {
        m[7] = e2.w + (tee.teeKind == 0 ? 300.0 : 150.0);
        m[8] = e2.h;
        m[10] = m[4];
        m[11] = 200.0;
    }
    // The rebuild comes last so that stored values win over those worked out from the sizes.
    if (!o.rebuild.active)
        return;
    const TeeRebuild& r = tee.rebuild;
    const RebuildPiece& piece = r.pieces[r.storedFittingKind == 20203 ? 0 : 1];
    m[0] = m[5] = piece.width;
    m[1] = m[6] = piece.height;
    double difference = 0.0;
    // Other level-change kinds keep the member 4 calculated above. The customer variant needs both
    // members changed together, since member 10 repeats member 4.
    if (RebuildHeightDifference(r, shape.side, difference)) {
        m[4] = difference;
        if (o.customerRvm)
            m[10] = difference;
    }
    // The stored branch offset is taken over just from a fitting of this same code; otherwise the
    // offset by tee kind stands.
    if (o.rebuild.storedCode == L"LJD141")
        m[9] = r.storedBranchOffset;
}

// The ends of a split tee after a hopper symbol: by the lateral case, or by the configuration
// and the tee kind.
void HopperEnds(const FittingCalcSizes& s, const TeeOptions& tee, const SplitTeePlace& place,
                bool rightAngleCode, EndSize (&e)[3])
{
    // In each override below, size 2 goes to the branch, size 3 to the first arm and size 4 to the
    // run's other end; the orders differ because the ends are listed differently. Configuration 2
    // and laterals 3 and 4, where the first arm is itself the branch, keep size 1 at all three
    // ends.
    const EndSize one{s.w1, s.h1}, two{s.w2, s.h2}, three{s.w3, s.h3}, four{s.w4, s.h4};
    const auto set = [&e](const EndSize& e1, const EndSize& e2, const EndSize& e3) {
        e[0] = e1, e[1] = e2, e[2] = e3;
    };
    set(one, one, one);
    if (rightAngleCode) {
        if (place.config == 1)
            set(two, four, three);
        else if (place.config == 3)
            set(two, three, four);
        return;
    }
    const int l = place.lateral;
    if (l == 1 || l == 6)
        set(three, two, four);
    else if (l == 2 || l == 5)
        set(four, two, three);
    else if (l == 0 && (place.config == 1 || place.config == 3)) {
        // Kinds 0 and 1 list the run in opposite directions, and so do configurations 1 and 3
        // relative to the first arm. Configuration 1 with kind 0 lists hi, lo, first, hence sizes
        // 4, 2, 3.
        const int fourFirstKind = place.config == 1 ? 0 : 1;
        if (tee.teeKind == fourFirstKind)
            set(four, two, three);
        else
            set(three, two, four);
    }
}

// The vertical offsets of a split tee after a hopper symbol: LJD150 the side-1 values of the
// end heights, LJD140 the drag's recorded offsets signed by the side and the end-1 size.
void HopperOffsets(const FittingCalcInput& input, const TeeOptions& tee,
                   const SplitTeePlace& place, bool rightAngleCode, const EndSize (&e)[3],
                   FittingSizeRecord& m)
{
    if (rightAngleCode) {
        // Ends of 400 and 200 differ by -100 after halving, which becomes 100 for height reference
        // 1, 0 for 2 and -100 otherwise.
        const double sign = tee.heightReference == 1 ? -1.0 : tee.heightReference == 2 ? 0.0 : 1.0;
        m[9] = sign * (e[1].h - e[0].h) * 0.5;
        m[10] = sign * (e[2].h - e[0].h) * 0.5;
        return;
    }
    const FittingCalcSizes& s = input.sizes;
    const bool sideOne = place.side == 1;
    // The recorded offsets belong to particular run ends, and end 1 is recognised by carrying size
    // 3. If sizes 3 and 4 are equal, this branch is taken for either end order.
    if (e[0].w == s.w3 && e[0].h == s.h3) {
        m[9] = sideOne ? -tee.hopperE1 : tee.hopperE1;
        m[10] = sideOne ? tee.hopperE3 : -tee.hopperE3;
    } else {
        // Member 7 must already hold the signed sideways offset: a non-zero value there reverses
        // the sign of the first recorded offset.
        const double first = m[7] != 0.0 ? -tee.hopperE1 : tee.hopperE1;
        m[9] = sideOne ? first : -first;
        m[10] = sideOne ? -tee.hopperE3 : tee.hopperE3;
    }
    m[9] += RvmBottomCorrection(input, tee);
}

// The three end sizes of a split tee.
void SplitEnds(const FittingCalcInput& input, const TeeOptions& tee, const SplitTeePlace& shape,
               bool rightAngleCode, EndSize (&e)[3])
{
    const FittingCalcSizes& s = input.sizes;
    const FittingCalcOptions& o = input.options;
    const EndSize one{s.w1, s.h1}, two{s.w2, s.h2}, three{s.w3, s.h3}, four{s.w4, s.h4};
    // Index of the end that takes the second size: positions 0 and 1 give end 1, 2 gives end 2 and
    // 3 gives end 3.
    const int byA = shape.a <= 1 ? 0 : shape.a - 1;
    if (tee.startPieceKind == kHopperSymbolStart) {
        HopperEnds(s, tee, shape, rightAngleCode, e);
        return;
    }
    if (tee.startPieceKind == kElbowSymbolStart && !rightAngleCode) {
        e[0] = e[1] = e[2] = one;
        e[byA] = two;
        const int t = tee.connectedType;
        const bool fourFirst = (t == 2 && shape.side == 1) || (t == 1 && shape.side == 2);
        const bool threeFirst = (t == 2 && shape.side == 2) || (t == 1 && shape.side == 1);
        // When the third arm is end 2, it has size 2 and both run ends keep size 1. Otherwise
        // sizes 3 and 4 fill the two ends left over: ends 2 and 3 for position 1, ends 1 and 2 for
        // position 3.
        if (shape.a != 2 && (fourFirst || threeFirst)) {
            const int first = shape.a == 3 ? 0 : 1;
            e[first] = fourFirst ? four : three;
            e[first + 1] = fourFirst ? three : four;
        }
        return;
    }
    if (tee.startPieceKind == kElbowSymbolStart) {
        const int t = tee.connectedType;
        if (t != 1 && t != 2) {
            // Other connection types have no recorded sizes 3 and 4 to place, so the ends fall
            // back to sizes 1 and 2.
            e[0] = e[1] = e[2] = one;
            e[byA] = two;
        } else if (shape.a <= 1) {
            e[0] = two, e[1] = three, e[2] = four;
        } else if (shape.a == 2) {
            e[0] = t == 1 ? four : three, e[1] = two, e[2] = t == 1 ? three : four;
        } else {
            e[0] = t == 1 ? three : four, e[1] = t == 1 ? four : three, e[2] = two;
        }
        return;
    }
    const bool turn = o.ContinuingFromPart();
    const auto sized = [turn](const EndSize& size) {
        return turn ? EndSize{size.h, size.w} : size;
    };
    e[0] = e[1] = e[2] = sized(one);
    e[byA] = sized(two);
    // A turned part puts ends 1 and 3 back to the sizes as given, while end 2 keeps width and
    // height exchanged.
    if (turn && o.partTurned) {
        e[0] = byA == 0 ? two : one;
        e[2] = byA == 2 ? two : one;
    }
}

// Members 9 and 10 of a split tee: the vertical offsets of ends 2 and 3 from end 1.
void SplitOffsets(const FittingCalcInput& input, const TeeOptions& tee, const SplitTeePlace& shape,
                  bool rightAngleCode, const EndSize (&e)[3], FittingSizeRecord& m)
{
    if (tee.startPieceKind == kHopperSymbolStart) {
        HopperOffsets(input, tee, shape, rightAngleCode, e, m);
        return;
    }
    // Members 9 and 10 then keep the zeros of the fresh record.
    if (input.options.ContinuingFromPart())
        return;
    // An elbow start or an existing connection changes which position of the third arm permits
    // offsets. LJD150 without either gets them for every position.
    const bool started = tee.startPieceKind == kElbowSymbolStart || tee.connectedType != 0;
    bool offsets;
    if (rightAngleCode)
        offsets = shape.a >= 2 || !started;
    else if (started)
        offsets = shape.a != 2;
    else
        offsets = shape.a == 2 && e[2].h <= e[0].h;
    if (!offsets)
        return;
    const double d2 = (e[1].h - e[0].h) * 0.5;
    const double d3 = (e[2].h - e[0].h) * 0.5;
    double sign = 0.0;
    // Side and height reference each reverse the sign, and reference 2 cancels the offsets. With
    // heights 400 and 200, side 1 gives -100 by default and 100 for reference 1; side 2 gives the
    // opposite.
    if (tee.heightReference == 1)
        sign = shape.side == 1 ? -1.0 : 1.0;
    else if (tee.heightReference != 2)
        sign = shape.side == 1 ? 1.0 : -1.0;
    m[9] = sign * d2;
    m[10] = sign * d3;
    if (!started)
        m[9] += RvmBottomCorrection(input, tee);
}

// A rebuilt LJD140 takes the stored sizes (width and height exchanged at ends 1 and 3 of the
// right-angle configurations) and, from a stored LJD140 or LJD14A, the stored offsets.
void RebuildSplitTee(const FittingRebuild& stored, const TeeRebuild& r, const SplitTeePlace& place,
                     FittingSizeRecord& m)
{
    double difference = 0.0;
    if (RebuildHeightDifference(r, place.side, difference))
        m[9] = difference;
    // A stored 500 by 300 becomes 300 by 500 at ends 1 and 3 of a right-angle tee. End 2 and all
    // ends of a lateral are copied as stored.
    const bool exchange = place.config != 0;
    for (int end = 0; end < 3; ++end) {
        const bool turned = exchange && end != 1;
        m[end * 2] = r.storedSizes[end * 2 + (turned ? 1 : 0)];
        m[end * 2 + 1] = r.storedSizes[end * 2 + (turned ? 0 : 1)];
    }
    // Any other stored code leaves the calculated members 7 and 10 in place.
    if (stored.storedCode == L"LJD140" || stored.storedCode == L"LJD14A") {
        m[7] = r.storedSideOffset;
        m[10] = r.storedMember10;
    }
}

// Two of the arms' air flows, normally C then B (A then B for LJD150 when the caller's third
// arm is end 1), into members 19 and 20 of LJD140, or 22 and 23 of LJD150 and of LJD140 of tee
// kind 2 after a hopper symbol.
void FillAirFlows(const FittingCalcInput& input, const TeeOptions& tee, const SplitTeePlace& place,
                  bool rightAngleCode, FittingSizeRecord& m)
{
    if (!input.options.customerRvm && !tee.quantityWind)
        return;
    // LJD150 fills members 16 to 21 with 25, so its air flows have to start at 22. LJD140 fills up
    // to 18 and normally continues at 19.
    const bool laterMembers =
        rightAngleCode || (tee.teeKind == 2 && tee.startPieceKind == kHopperSymbolStart);
    const std::size_t first = laterMembers ? 22 : 19;
    m[first] = rightAngleCode && place.a <= 1 ? tee.airFlowA : tee.airFlowC;
    m[first + 1] = tee.airFlowB;
}

void FillSplitTeeEnds(const FittingCalcInput& input, const TeeOptions& tee,
                      const SplitTeePlace& shape, bool rightAngleCode, FittingSizeRecord& m)
{
    EndSize e[3];
    SplitEnds(input, tee, shape, rightAngleCode, e);
    for (int i = 0; i < 3; ++i) {
        m[i * 2] = e[i].w;
        m[i * 2 + 1] = e[i].h;
    }
    // Set before SplitOffsets, because HopperOffsets tests this member for zero when it chooses a
    // sign.
    if (!rightAngleCode && tee.startPieceKind == kHopperSymbolStart)
        m[7] = shape.side == 1 ? tee.hopperOffset : -tee.hopperOffset;
    SplitOffsets(input, tee, shape, rightAngleCode, e, m);
    if (rightAngleCode) {
        m[6] = m[7] = m[8] = kNotGiven;
        m[11] = m[12] = shape.v;
        // Both lengths are worked out from the width of end 1 and the full sizes of ends 2 and 3,
        // so the ends must be final by now.
        m[13] = DuctCore_SplitLengthByArea(e[0].w, e[1].w, e[1].h, e[2].w, e[2].h);
        m[14] = DuctCore_SplitLengthByOtherArea(e[0].w, e[1].w, e[1].h, e[2].w, e[2].h);
        m[15] = 0.0;
        for (int i = 16; i <= 21; ++i)
            m[i] = 25.0;
        FillAirFlows(input, tee, shape, rightAngleCode, m);
        // LJD150 ends here: neither the customer rewrite nor the rebuild below applies to it.
        return;
    }
    m[6] = kNotGiven;
    // The branch angle enters this span, so a 60 degree lateral and a right angle of equal sizes
    // are passed on differently.
    m[8] = DuctCore_CalcBranchSpan(e[0].w, e[1].w, e[1].h, shape.v, e[2].w, e[2].h);
    m[11] = shape.v;
    m[12] = DuctCore_SplitLengthByArea(e[0].w, e[1].w, e[1].h, e[2].w, e[2].h) - 25.0;
    for (int i = 13; i <= 18; ++i)
        m[i] = 25.0;
    FillAirFlows(input, tee, shape, rightAngleCode, m);
    // Must follow FillAirFlows and the settings of members 7, 8 and 12, all of which it reads from
    // the record.
    RewriteSplitTeeForRvm(input.options.customerRvm, input.options.rvmReducingRule, m);
    // Last, so that stored sizes and offsets replace the calculated ones; the lengths in members 8
    // and 12 are not worked out again from them.
    if (input.options.rebuild.active)
        RebuildSplitTee(input.options.rebuild, tee.rebuild, shape, m);
}

}  // namespace

void RewriteSplitTeeForRvm(bool customerRvm, bool reducingRule, FittingSizeRecord& record)
{
    // Members 19 and 20, the usual air-flow places of LJD140, serve as the two extents, and member
    // 5, the height of end 3, serves as both reducer widths.
    RvmElbowOffsetSizes sizes;
    sizes.width = record[0];
    sizes.secondWidth = record[2];
    sizes.size = record[4];
    sizes.extent1 = record[19];
    sizes.extent2 = record[20];
    sizes.reducerWidth = sizes.reducerSecondWidth = record[5];
    sizes.offset = record[7];
    (void)RvmElbowOffsetLength(customerRvm, reducingRule, sizes, record[12], record[8]);
}

// The record should come in zeroed: depending on start kind and position, members 7, 9 and 10 may
// not be written, and the bottom-level correction is added to what member 9 holds.
void FillSplitTeeRecord(const FittingCalcInput& input, const TeeOptions& tee,
                        const SplitTeePlace& place, bool rightAngleCode, FittingSizeRecord& record)
{
    FillSplitTeeEnds(input, tee, place, rightAngleCode, record);
}

}  // namespace tarvo::duct

// Classifies the arms, fills the record for the resulting code and dispatches it. The arms are
// rounded in the caller's own array, so the caller sees the values the classification used.
int DuctCore_CalcTeeGeometry(const tarvo::duct::FittingCalcInput& input,
                             const tarvo::duct::TeeOptions& tee, double (&arms)[3],
                             tarvo::duct::FittingCalcResult& out)
{
    using namespace tarvo::duct;
    out = FittingCalcResult{};
    for (double& arm : arms)
        arm = DuctCore_Round3(arm);
    const TeeGaps gaps = TeeGapsOf(arms[0], arms[1], arms[2]);
    const TeeShape shape = Classify(gaps, tee, input);
    if (shape.side == kNoFitting) {
        out.result = shape.angleMissing ? 1 : kArmsRejected;
        return out.result;
    }
    // A refused material returns the result of the freshly reset output, before type, rotation or
    // code are set.
    if (tee.material < 0 || tee.material > 3)
        return out.result;
    out.type = shape.side;
    // Adding the first arm makes the base angle absolute again, and the half turn points it from
    // the base towards the centre. Arms 90, 180 and 270 of a direct tee have the first arm as
    // base: 90 - 180 reduces to 270.
    out.rotationDeg = ReduceTurn(TeeArmAngle(gaps, shape.base) + arms[0] - 180.0);
    out.code = CodeOf(tee, shape);

    FittingSizeRecord m{};
    EnlargedMembers enlarged;
    const bool insulated = tee.material == kInsulatedMaterial;
    bool keepSideOnFailure = false;
    const FittingCalcSizes& s = input.sizes;
    if (out.code == L"LJD440") {
        FillRoundTee(input, shape.v, m);
        // With insulation the diameters are the members to enlarge: 0 and 8 hold d1 and 1 holds
        // d2.
        if (insulated)
            enlarged = {3, {0, 1, 8}};
    } else if (!tee.rectangular) {
        // The generator draws the main duct from member 0; outside a rebuild that is the main
        // duct itself, never a value left from the fitting last rebuilt.
        m[0] = input.options.rebuild.active ? tee.storedThirdHeight : s.d1;
        m[1] = s.d2;
        m[2] = 25.0;
        keepSideOnFailure = true;
    } else if (tee.roundBranch) {
        // Width and height are exchanged for a continued part unless it was turned. Members 0 and
        // 5 then take the height, 3 and 6 the width.
        const bool exchange = input.options.ContinuingFromPart() && !input.options.partTurned;
        m[0] = m[5] = exchange ? s.h1 : s.w1;
        m[3] = m[6] = exchange ? s.w1 : s.h1;
        m[1] = s.d2;
        m[2] = 25.0;
        m[4] = input.options.sideOffset;
        if (insulated)
            enlarged = {1, {1, 0, 0}};
    } else if (tee.split == 0) {
        FillDirectTee(input, tee, shape, m);
    } else {
        // The code decides which layout is filled, so the flag is true just for LJD150; all other
        // split tees use the LJD140 layout.
        FillSplitTeeRecord(input, tee, {shape.side, shape.a, shape.v, shape.config, shape.lateral},
                           out.code == L"LJD150", m);
    }

    // The callback is optional. It runs after the record is complete and before the dispatch, so
    // what it is given is what the dispatch will receive.
    if (input.options.rebuild.active && tee.keepReplacedValues != nullptr)
        tee.keepReplacedValues(out.code, out.type, out.rotationDeg, m);
    // Copied because the dispatch writes to out; the round LJD461 gets both values back after a
    // failure.
    const int side = out.type;
    const double rotation = out.rotationDeg;
    DispatchFitting(input, m, enlarged, out);
    // After a failure a rectangular tee has its rotation cleared, while LJD440 keeps whatever the
    // dispatch left.
    if (out.result != 0) {
        if (keepSideOnFailure) {
            out.type = side;
            out.rotationDeg = rotation;
        } else if (tee.rectangular) {
            out.rotationDeg = 0.0;
        }
    }
    return out.result;
}
