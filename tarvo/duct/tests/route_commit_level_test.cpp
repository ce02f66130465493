// The duct route commit's level rules: which rule the drag's remaining entities choose, the
// level and elevation source each rule gives, and the sizes that follow.
#include "tarvo/duct/route/route_commit_level.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using duct::ChooseCommitLevelRule;
using duct::CommitElevations;
using duct::CommitLevelInputs;
using duct::CommitLevelOf;
using duct::CommitLevelRule;
using duct::CommitSizeRule;
using duct::CommitSizeRuleAfter;
using duct::RouteCommitSummary;

// Holds the seven summary fields that the tables vary, with defaults that mean nothing special was
// found in the drag. A row names only what differs from them. Designated initializers have to keep
// the declaration order, so reducerState comes before riserCount and riserNCount comes last.
struct SummaryOf {
    int reducerState = 0;
    bool transition = false;
    int riserCount = 0;
    int throughRiserCount = 0;
    bool teeD = false;
    bool offset = false;
    int riserNCount = 0;

    // Starts from a default RouteCommitSummary and overwrites seven fields, so whatever else the
    // summary holds keeps its own default. A field added to this struct has to be copied here as
    // well, or the rows that set it would quietly test the default.
    RouteCommitSummary Make() const
    {
        RouteCommitSummary summary;
        summary.reducerState = reducerState;
        summary.transition = transition;
        summary.riserCount = riserCount;
        summary.throughRiserCount = throughRiserCount;
        summary.teeD = teeD;
        summary.offset = offset;
        summary.riserNCount = riserNCount;
        return summary;
    }
};

// Pins the precedence between the conditions. Many rows set more than one of them, so a reordered
// chain of checks gives a different rule: with a tee-D and one 45-degree symbol the answer is
// Mixed, while testing the symbols first would give Offset.
TEST(CommitLevelRule, TheFirstMatchingRowDecides)
{
    struct Case {
        const char* what;
        SummaryOf summary;
        // Count of 45-degree symbols, passed beside the summary and not in it. In these rows it
        // decides only when no reducer, transition, riser or tee-D has done so; the two-step flag
        // then picks Last over Offset.
        int fortyFive;
        bool twoStep;
        // Separates Slope from General in a two-step offset once nothing in the summary has
        // decided.
        bool piece;
        CommitLevelRule rule;
    };
    // Read from the top, the rows follow the precedence: reducer or transition (Last with risers,
    // else Mixed), risers, tee-D, 45-degree symbols, through risers, offset, then the two-step
    // offset, and General when nothing matched. A riserNCount of one does not count as a match.
    const Case cases[] = {
        {"a reducer with risers", {.reducerState = 1, .riserCount = 1}, 0, false, true,
         CommitLevelRule::Last},
        {"a transition with risers", {.transition = true, .riserCount = 2}, 0, false, false,
         CommitLevelRule::Last},
        {"a reducer without risers", {.reducerState = 1, .teeD = true}, 3, true, true,
         CommitLevelRule::Mixed},
        {"only disabled reducers still count", {.reducerState = 2}, 0, false, true,
         CommitLevelRule::Mixed},
        {"risers alone", {.riserCount = 1, .teeD = true}, 0, false, true, CommitLevelRule::Last},
        {"a tee-D before 45-degree symbols", {.teeD = true}, 1, false, true,
         CommitLevelRule::Mixed},
        {"45-degree symbols in a two-step offset", {.throughRiserCount = 1}, 1, true, false,
         CommitLevelRule::Last},
        {"45-degree symbols otherwise", {.offset = true}, 2, false, true, CommitLevelRule::Offset},
        {"through risers", {.throughRiserCount = 1, .offset = true}, 0, true, true,
         CommitLevelRule::Offset},
        {"an offset", {.offset = true}, 0, true, true, CommitLevelRule::Last},
        {"a piece of a two-step offset", {}, 0, true, true, CommitLevelRule::Slope},
        {"a fitting of a two-step offset", {}, 0, true, false, CommitLevelRule::General},
        {"nothing special", {.riserNCount = 1}, 0, false, true, CommitLevelRule::General},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChooseCommitLevelRule(c.summary.Make(), c.fortyFive, c.twoStep, c.piece),
                  c.rule);
    }
}

// Passes the rule in directly, so pairings that ChooseCommitLevelRule would not return are covered
// too, such as Offset for a 45-degree symbol in a two-step offset. Rules can hand over to one
// another: Mixed goes to Offset on a 45-degree symbol or a through riser, and Offset goes to Last
// when the summary has an offset.
TEST(CommitLevel, EachRuleGivesItsLevelAndElevationSource)
{
    // Centre 2500, last piece 2300, previous height 2000, two-step target 3100 (middle 2800).
    const auto inputs = [](auto change) {
        // The heights all differ, so a level taken from the wrong source shows in the value. The
        // change runs after the defaults, which lets a row override them; fields not set here keep
        // the defaults of CommitLevelInputs.
        CommitLevelInputs in;
        in.centre = 2500;
        in.last = 2300;
        in.startHeight = 2000;
        in.target = 3100;
        in.levelKnown = true;
        in.rectangular = true;
        in.heightReference = 1;
        change(in);
        return in;
    };
    struct Case {
        const char* what;
        CommitLevelRule rule;
        SummaryOf summary;
        int fortyFive;
        CommitLevelInputs in;
        double level;
        // Checked apart from the level because one does not follow from the other: in the mode-4
        // join the level is the centre 2500 while the elevations still come from the last piece.
        CommitElevations elevations;
        // True in the General rows and in the Mixed rows that follow the last piece or belong to
        // the mode-4 join; false for Last, Offset and Slope.
        bool riseCorrection;
        // Depends on the rule that finally gives the level and not on the count passed in: it is
        // true for Last and Offset even with a count of zero, and for Mixed only after the
        // hand-over to Offset.
        bool usesFortyFive;
    };
    using E = CommitElevations;
    // In the Last rows a piece before one riser and a reversed fitting take the previous height
    // 2000, and a plain fitting takes 2300. A tee down adds half of the previous height to the
    // last level: 2300 + 2000 / 2 = 3300.
    const Case cases[] = {
        {"L: a piece takes the previous height", CommitLevelRule::Last, {.riserCount = 1}, 0,
         inputs([](CommitLevelInputs& in) { in.piece = true; }), 2000, E::Palette, false, true},
        {"L: a piece before two risers keeps the last level", CommitLevelRule::Last,
         {.riserCount = 2}, 0, inputs([](CommitLevelInputs& in) { in.piece = true; }), 2300,
         E::LastPiece, false, true},
        {"L: two risers but no level known", CommitLevelRule::Last, {.riserCount = 2}, 0,
         inputs([](CommitLevelInputs& in) {
             // Differs from the row before only in levelKnown. The value 2300 is still in the
             // inputs, but without the flag it must not be used, so the level falls back to 2000
             // and the elevation source moves to the palette with it.
             in.piece = true;
             in.levelKnown = false;
         }),
         2000, E::Palette, false, true},
        {"L: a reversed fitting", CommitLevelRule::Last, {.riserCount = 1}, 0,
         inputs([](CommitLevelInputs& in) { in.reverse = true; }), 2000, E::Palette, false, true},
        {"L: a fitting follows the last piece", CommitLevelRule::Last, {.riserCount = 1}, 0,
         inputs([](CommitLevelInputs&) {}), 2300, E::LastPiece, false, true},
        {"L: a riser tee down adds half the previous height", CommitLevelRule::Last,
         {.riserCount = 1}, 0, inputs([](CommitLevelInputs& in) { in.teeDown = true; }), 3300,
         E::LastPiece, false, true},
        {"O: the centre", CommitLevelRule::Offset, {.throughRiserCount = 1}, 0,
         inputs([](CommitLevelInputs&) {}), 2500, E::Palette, false, true},
        {"O: a piece of a two-step offset takes the middle", CommitLevelRule::Offset, {}, 1,
         inputs([](CommitLevelInputs& in) {
             // The middle lies between the centre and the two-step target: (2500 + 3100) / 2 =
             // 2800.
             in.piece = true;
             in.twoStep = true;
         }),
         2800, E::Palette, false, true},
        {"O: after a riser symbol, on its side, bottom reference", CommitLevelRule::Offset, {}, 1,
         inputs([](CommitLevelInputs& in) {
             // The correction needs both flags: without symbolSide a later row stays at 2500.
             // Reference 1 lowers the centre by 100 to 2400, reference 2 by half of that to 2450,
             // and reference 3 not at all.
             in.afterRiserSymbol = true;
             in.symbolSide = true;
         }),
         2400, E::Palette, false, true},
        {"O: the same with the centre reference", CommitLevelRule::Offset, {}, 1,
         inputs([](CommitLevelInputs& in) {
             in.afterRiserSymbol = true;
             in.symbolSide = true;
             in.heightReference = 2;
         }),
         2450, E::Palette, false, true},
        {"O: reference 3 keeps the centre", CommitLevelRule::Offset, {}, 1,
         inputs([](CommitLevelInputs& in) {
             in.afterRiserSymbol = true;
             in.symbolSide = true;
             // Replaces the reference 1 set by inputs; with that default the row would come out at
             // 2400.
             in.heightReference = 3;
         }),
         2500, E::Palette, false, true},
        {"O: not on the symbol's side", CommitLevelRule::Offset, {}, 1,
         inputs([](CommitLevelInputs& in) { in.afterRiserSymbol = true; }), 2500, E::Palette,
         false, true},
        {"O: with an offset it is rule L", CommitLevelRule::Offset, {.offset = true}, 1,
         inputs([](CommitLevelInputs&) {}), 2300, E::LastPiece, false, true},
        {"M: a piece without a transition takes the centre", CommitLevelRule::Mixed,
         {.reducerState = 1}, 0, inputs([](CommitLevelInputs& in) { in.piece = true; }), 2500,
         E::Palette, false, false},
        {"M: a piece along a transition follows the last piece", CommitLevelRule::Mixed,
         {.transition = true}, 0, inputs([](CommitLevelInputs& in) { in.piece = true; }), 2300,
         E::LastPiece, true, false},
        {"M: a tee-D takes the centre", CommitLevelRule::Mixed, {.transition = true, .teeD = true},
         0, inputs([](CommitLevelInputs& in) { in.piece = true; }), 2500, E::Palette, false,
         false},
        {"M: a fitting follows the last piece", CommitLevelRule::Mixed, {.reducerState = 1}, 0,
         inputs([](CommitLevelInputs&) {}), 2300, E::LastPiece, true, false},
        {"M: a fitting of the mode-4 join with a reducer takes the centre",
         CommitLevelRule::Mixed, {.reducerState = 1}, 0,
         inputs([](CommitLevelInputs& in) { in.mode4Join = true; }), 2500, E::LastPiece, true,
         false},
        {"M: 45-degree symbols send it to rule O", CommitLevelRule::Mixed, {.reducerState = 1}, 1,
         inputs([](CommitLevelInputs&) {}), 2500, E::Palette, false, true},
        {"M: through risers send it to rule O", CommitLevelRule::Mixed,
         {.reducerState = 1, .throughRiserCount = 1}, 0, inputs([](CommitLevelInputs&) {}), 2500,
         E::Palette, false, true},
        {"M: a two-step piece takes the middle", CommitLevelRule::Mixed, {.reducerState = 1}, 0,
         inputs([](CommitLevelInputs& in) {
             // The same 2800 as in the Offset row, but Mixed reaches it without the hand-over, so
             // usesFortyFive stays false.
             in.piece = true;
             in.twoStep = true;
         }),
         2800, E::Palette, false, false},
        {"slope: the middle", CommitLevelRule::Slope, {}, 0,
         inputs([](CommitLevelInputs& in) { in.piece = true; }), 2800, E::Slope, false, false},
        {"general: a piece takes the centre", CommitLevelRule::General, {}, 0,
         inputs([](CommitLevelInputs& in) { in.piece = true; }), 2500, E::Palette, true, false},
        {"general: a riser symbol takes the centre", CommitLevelRule::General, {}, 0,
         inputs([](CommitLevelInputs& in) { in.riserSymbol = true; }), 2500, E::Palette, true,
         false},
        {"general: a fitting follows the last piece", CommitLevelRule::General, {}, 0,
         inputs([](CommitLevelInputs&) {}), 2300, E::LastPiece, true, false},
        {"general: in the mode-4 join the centre", CommitLevelRule::General, {}, 0,
         inputs([](CommitLevelInputs& in) { in.mode4Join = true; }), 2500, E::LastPiece, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const duct::CommitLevel level =
            CommitLevelOf(c.rule, c.in, c.summary.Make(), c.fortyFive);
        EXPECT_DOUBLE_EQ(level.value, c.level);
        EXPECT_EQ(level.elevations, c.elevations);
        EXPECT_EQ(level.riseCorrection, c.riseCorrection);
        EXPECT_EQ(level.usesFortyFive, c.usesFortyFive);
    }
}

// Only a target strictly above the centre gives -1; equal heights give 1, like a target below. So
// 3100 over 2500 gives -1 at level 2800, and 1900 under 2500 gives 1 at level 2200.
TEST(CommitLevel, TheSlopeRunsDownWhenTheTargetLiesAbove)
{
    struct Case {
        double target;
        double centre;
        int direction;
    };
    for (const Case& c : {Case{3100, 2500, -1}, Case{1900, 2500, 1}, Case{2500, 2500, 1}}) {
        SCOPED_TRACE(c.target);
        CommitLevelInputs in;
        // These flags with an empty summary are the drag for which ChooseCommitLevelRule returns
        // Slope.
        in.piece = true;
        in.twoStep = true;
        in.target = c.target;
        in.centre = c.centre;
        const duct::CommitLevel level = CommitLevelOf(CommitLevelRule::Slope, in, {}, 0);
        EXPECT_EQ(level.slopeDirection, c.direction);
        EXPECT_DOUBLE_EQ(level.value, (c.target + c.centre) / 2);
    }
}

// The level rule is looked at before the summary: Slope leaves the sizes alone even with a riser-N
// and a reducer present. In the rows of the other rules a riser-N decides first, Turned with a
// reducer and Start without one, then an offset, and Start is the fallback.
TEST(CommitSizeRule, FollowsTheLevelRule)
{
    struct Case {
        const char* what;
        CommitLevelRule rule;
        SummaryOf summary;
        CommitSizeRule sizes;
    };
    // The Turned row also sets an offset, which alone would give AsTheyStand, so it fixes the
    // order of those two checks.
    const Case cases[] = {
        {"slope", CommitLevelRule::Slope, {.reducerState = 1, .riserNCount = 1},
         CommitSizeRule::AsTheyStand},
        {"general", CommitLevelRule::General, {.offset = true}, CommitSizeRule::AsTheyStand},
        {"a riser-N with a reducer turns the piece", CommitLevelRule::Mixed,
         {.reducerState = 1, .offset = true, .riserNCount = 1}, CommitSizeRule::Turned},
        {"a riser-N alone", CommitLevelRule::Last, {.riserNCount = 1}, CommitSizeRule::Start},
        {"an offset", CommitLevelRule::Last, {.offset = true}, CommitSizeRule::AsTheyStand},
        {"otherwise the start sizes", CommitLevelRule::Offset, {}, CommitSizeRule::Start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CommitSizeRuleAfter(c.rule, c.summary.Make()), c.sizes);
    }
}

}  // namespace
}  // namespace tarvo::testing
