// The level rules of the duct route commit.
#include "tarvo/duct/route/route_commit_level.h"

namespace tarvo::duct {

namespace {

// The lowering of the centre after a riser symbol whose double-line direction the run follows:
// the symbol's flange depth by the height reference (3 keeps the centre).
constexpr double kRiserSideDropBottom = 100.0;
constexpr double kRiserSideDropCentre = 50.0;

// For a target of 3000 and a centre of 2800 this gives 2900; both the two-step cases and the slope
// rule use it.
double MiddleOf(const CommitLevelInputs& in)
{
    return (in.target + in.centre) / 2.0;
}

CommitLevel At(double value, CommitElevations elevations)
{
    CommitLevel level;
    level.value = value;
    level.elevations = elevations;
    return level;
}

// An object with a run of its own takes the start height, except that with exactly two risers it
// stays at the last piece's level.
CommitLevel RuleL(const CommitLevelInputs& in, const RouteCommitSummary& summary)
{
    CommitLevel level;
    if (in.piece || !in.levelKnown || in.reverse) {
        // levelKnown is tested again because the outer condition also lets in objects whose last
        // level is unknown, and in.last means nothing for those.
        level = summary.riserCount == 2 && in.levelKnown
                    ? At(in.last, CommitElevations::LastPiece)
                    : At(in.startHeight, CommitElevations::Palette);
    } else {
        level =
            At(in.teeDown ? in.last + in.startHeight / 2.0 : in.last, CommitElevations::LastPiece);
    }
    // Set whether or not a 45-degree symbol is left; SetLevel counts one as taken only while its
    // remaining count is not zero.
    level.usesFortyFive = true;
    return level;
}

CommitLevel RuleO(const CommitLevelInputs& in, const RouteCommitSummary& summary)
{
    // ChooseCommitLevelRule tests 45-degree symbols and through risers before offsets, so an
    // offset can still arrive here and has to be sent on.
    if (summary.offset)
        return RuleL(in, summary);
    CommitLevel level;
    if (in.twoStep && in.piece) {
        level = At(MiddleOf(in), CommitElevations::Palette);
    } else {
        double centre = in.centre;
        // All three conditions must hold. A centre of 2700 then becomes 2600 for height reference
        // 1, 2650 for 2 and stays 2700 for 3.
        if (in.afterRiserSymbol && in.rectangular && in.symbolSide) {
            if (in.heightReference == 1)
                centre -= kRiserSideDropBottom;
            else if (in.heightReference == 2)
                centre -= kRiserSideDropCentre;
        }
        level = At(centre, CommitElevations::Palette);
    }
    level.usesFortyFive = true;
    return level;
}

// Repeats the order of ChooseCommitLevelRule for 45-degree symbols, through risers and offsets,
// and applies its own levels only when none of them is left.
CommitLevel RuleM(const CommitLevelInputs& in, const RouteCommitSummary& summary,
                  int fortyFiveCount)
{
    if (fortyFiveCount != 0)
        return in.twoStep ? RuleL(in, summary) : RuleO(in, summary);
    if (summary.throughRiserCount != 0)
        return RuleO(in, summary);
    if (summary.offset)
        return RuleL(in, summary);
    if (in.twoStep && in.piece)
        return At(MiddleOf(in), CommitElevations::Palette);
    // A straight piece keeps to the last piece's level only along a transition; a tee-D puts every
    // object on the palette's centre.
    const bool ownRun =
        !in.levelKnown || in.reverse || summary.teeD || (in.piece && !summary.transition);
    if (ownRun)
        return At(in.centre, CommitElevations::Palette);
    // Only the value changes to the centre here. The elevation items still come from the last
    // piece, and SetLastPieceElevations works out SELD from the new level: SELV 3000 with level
    // 2700 gives 300.
    const bool centred = !in.piece && in.mode4Join && summary.reducerState != 0;
    CommitLevel level = At(centred ? in.centre : in.last, CommitElevations::LastPiece);
    level.riseCorrection = true;
    return level;
}

CommitLevel SlopeRule(const CommitLevelInputs& in)
{
    CommitLevel level = At(MiddleOf(in), CommitElevations::Slope);
    // Equal heights give 1, never 0, because SetLevel stores the direction only when it is not
    // zero.
    level.slopeDirection = in.target > in.centre ? -1 : 1;
    return level;
}

CommitLevel GeneralRule(const CommitLevelInputs& in)
{
    CommitLevel level;
    const bool ownLevel = in.piece || !in.levelKnown || in.reverse || in.riserSymbol;
    if (ownLevel)
        level = At(in.centre, CommitElevations::Palette);
    else
        level = At(in.mode4Join ? in.centre : in.last, CommitElevations::LastPiece);
    level.riseCorrection = true;
    // Makes SetLevel pass the object's own id to the rise correction, so that its placement is
    // corrected too.
    level.fromCentre = ownLevel;
    return level;
}

}  // namespace

// The order of the tests is the rule. As fortyFiveCount is what remains, one drag can change
// rules: with a count of 1 and nothing else pending, the first object gets Offset and the next
// falls through to the later tests.
CommitLevelRule ChooseCommitLevelRule(const RouteCommitSummary& summary, int fortyFiveCount,
                                      bool twoStep, bool piece)
{
    const bool reducerOrTransition = summary.reducerState != 0 || summary.transition;
    if (reducerOrTransition)
        return summary.riserCount != 0 ? CommitLevelRule::Last : CommitLevelRule::Mixed;
    if (summary.riserCount != 0)
        return CommitLevelRule::Last;
    if (summary.teeD)
        return CommitLevelRule::Mixed;
    if (fortyFiveCount != 0)
        return twoStep ? CommitLevelRule::Last : CommitLevelRule::Offset;
    if (summary.throughRiserCount != 0)
        return CommitLevelRule::Offset;
    if (summary.offset)
        return CommitLevelRule::Last;
    if (twoStep && piece)
        return CommitLevelRule::Slope;
    return CommitLevelRule::General;
}

CommitLevel CommitLevelOf(CommitLevelRule rule, const CommitLevelInputs& in,
                          const RouteCommitSummary& summary, int fortyFiveCount)
{
    switch (rule) {
        case CommitLevelRule::Last:
            return RuleL(in, summary);
        case CommitLevelRule::Offset:
            return RuleO(in, summary);
        case CommitLevelRule::Mixed:
            return RuleM(in, summary, fortyFiveCount);
        case CommitLevelRule::Slope:
            return SlopeRule(in);
        case CommitLevelRule::General:
            // Leaves the switch so that the general rule also serves as the fallback, and every
            // path returns a level.
            break;
    }
    return GeneralRule(in);
}

CommitSizeRule CommitSizeRuleAfter(CommitLevelRule rule, const RouteCommitSummary& summary)
{
    if (rule == CommitLevelRule::Slope || rule == CommitLevelRule::General)
        return CommitSizeRule::AsTheyStand;
    // Tested before the offset, so a riser-N with a reducer turns the sizes even when an offset is
    // present. SetSizes uses this result only for palettes that are not round.
    if (summary.riserNCount != 0 && summary.reducerState != 0)
        return CommitSizeRule::Turned;
    if (summary.offset)
        return CommitSizeRule::AsTheyStand;
    return CommitSizeRule::Start;
}

}  // namespace tarvo::duct
