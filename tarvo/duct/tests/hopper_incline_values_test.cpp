// The hopper incline's numbers and record texts: run direction and slope, the round hopper's
// length, the section offset, the choice of the flush routines, hopper levels, number texts and
// the bounds-checked KX_LINK rewrites.
#include "tarvo/duct/commands/hopper_incline_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace tarvo::duct {
namespace {

// Checks the calculations behind the hopper incline by passing plain numbers and record texts in
// and comparing the results with worked values. Where a test has a table, it loops over local Case
// rows and puts the row's name in SCOPED_TRACE, so a failure names its row and the later rows
// still run. The number tests pass several dimensions together in a HopperSizes. The link tests
// build a record from an elbow's, replace one field and read the flag back, counting fields from 0
// with the leading number as field 0.
TEST(HopperInclineValues, TheRunFollowsTheDirectionCode)
{
    struct Case {
        const char* name;
        double theta;
        int code;
        double bend;
        double planDeg;
        bool falling;
        double slope;
    };
    // Plan angles come back within one turn: 270 + 180 = 450 becomes 90, 350 + 20 = 370 becomes
    // 10, and 10 - 20 = -10 becomes 350. Codes 4 and 6 fall, so their slope is negative, while
    // code 2 turns backwards in plan but still rises. At a bend of 90 the tangent grows without
    // limit, so the expected slope is 0 instead.
    const Case cases[] = {
        {"5 rises along the elbow's angle", 0.0, 5, 30.0, 0.0, false, 0.57735},
        {"6 falls back the other way", 0.0, 6, 30.0, 180.0, true, -0.57735},
        {"6 wraps past 360", 270.0, 6, 30.0, 90.0, true, -0.57735},
        {"1 turns by A", 350.0, 1, 20.0, 10.0, false, std::tan(20.0 * M_PI / 180.0)},
        {"2 turns back by A", 10.0, 2, 20.0, 350.0, false, std::tan(20.0 * M_PI / 180.0)},
        {"4 falls in its own direction", 45.0, 4, 30.0, 45.0, true, -0.57735},
        {"a vertical run has no slope", 0.0, 5, 90.0, 0.0, false, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const InclineRun run = HopperInclineRun(c.theta, c.code, c.bend);
        EXPECT_NEAR(run.planDeg, c.planDeg, 1e-9);
        EXPECT_EQ(run.falling, c.falling);
        // The table gives tan 30 rounded to five decimals, so the slope needs a wider tolerance
        // than the angle.
        EXPECT_NEAR(run.slope, c.slope, 1e-5);
    }
}

TEST(HopperInclineValues, TheRoundHopperTakesItsLengthFromTheDiameters)
{
    struct Case {
        const char* name;
        double d, d2, bend, length;
    };
    // The expected length is the straight part w plus 1.4 times the difference of the diameters,
    // divided by the cosine of the bend. For 200 to 300 at 45 degrees that is 95 + 140 = 235, and
    // 235 / cos 45 = 332.34. In the last row 350 sets w to 115, although the 300 on the other side
    // would give 95.
    const Case cases[] = {
        {"200 to 300 at 45 degrees: w 95", 200, 300, 45, 332.34},
        {"125 is still the smallest step: w 75", 100, 125, 0, 75 + 35},
        {"above 300: w 115", 350, 300, 0, 115 + 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(RoundHopperLength(c.d, c.d2, c.bend, 0.0), c.length, 0.005);
    }
    // Its plan length before any correction.
    EXPECT_NEAR(std::cos(M_PI / 4) * RoundHopperLength(200, 300, 45, 0.0), 235.0, 1e-9);
    // A vertical run keeps the length it was given.
    EXPECT_EQ(RoundHopperLength(200, 300, 90, 150.0), 150.0);
    // The straight length changes just past each limit.
    const std::pair<double, double> straight[] = {
        {125.0, 75.0}, {125.5, 95.0}, {300.0, 95.0}, {300.5, 115.0}};
    for (const auto& [diameter, expected] : straight) {
        SCOPED_TRACE(diameter);
        EXPECT_EQ(RoundHopperStraightLength(diameter), expected);
    }
}

TEST(HopperInclineValues, TheSectionOffsetFollowsKindAndAlignment)
{
    HopperSizes rect;
    rect.w2 = 400;
    rect.h2 = 300;
    rect.d2 = 0;
    rect.w = 400;
    rect.h = 300;
    rect.d = 300;
    HopperSizes round;
    round.d2 = 300;
    round.w = 400;
    round.h = 200;
    round.d = 200;
    struct Case {
        const char* name;
        int kind;
        int align;
        HopperSizes sizes;
        double off;
    };
    // The size of the offset is half the difference of the two sections, here (400 - 300) / 2 or
    // (300 - 200) / 2, so 50 throughout. Kinds 1 and 3 reverse the sign for the top alignment when
    // the second section is the larger one: W2 400 over D 300 gives -50 where kind 0 gives +50.
    const Case cases[] = {
        {"centred", 0, 0, rect, 0.0},
        {"top: W2 against H", 0, 1, rect, 50.0},
        {"bottom", 0, 2, rect, -50.0},
        {"rect to round, W2 over D turns it over", 1, 1, rect, -50.0},
        {"round to round: D2 against D", 2, 2, round, -50.0},
        {"round to rect, D2 over H turns it over", 3, 1, round, -50.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(HopperSectionOffset(c.kind, c.align, c.sizes), c.off);
    }
}

TEST(HopperInclineValues, FlushAlignmentsOfRectangularHoppersGoToTheirOwnRoutines)
{
    // The arguments run W2, H2, W, H, with the second section first; the diameters keep the
    // defaults of HopperSizes because these rows do not depend on them.
    const auto sizes = [](double w2, double h2, double w, double h) {
        HopperSizes s;
        s.w2 = w2;
        s.h2 = h2;
        s.w = w;
        s.h = h;
        return s;
    };
    using R = HopperInclineRoutine;
    struct Case {
        const char* name;
        bool rectangular;
        int kind;
        int align;
        HopperSizes sizes;
        R routine;
    };
    // Top alignment leaves the main routine when W2 is over H and H2 is under W, so 400 x 300
    // against 350 x 200 goes to TopFlush, while a W of 300 keeps it in Main. Bottom alignment has
    // no such size condition in these rows: the same 400, 300, 300, 200 that stays in Main for the
    // top goes to BottomFlush.
    const Case cases[] = {
        {"square outlet, top", true, 0, 1, sizes(300, 300, 400, 200), R::TopFlush},
        {"square outlet, bottom", true, 0, 2, sizes(300, 300, 400, 200), R::BottomFlush},
        {"centred stays", true, 0, 0, sizes(300, 300, 400, 200), R::Main},
        {"top, H equal to W2 stays", true, 0, 1, sizes(400, 300, 500, 400), R::Main},
        {"top, W2 over H and H2 at least W stays", true, 0, 1, sizes(400, 300, 300, 200), R::Main},
        {"top, W2 over H but H2 under W", true, 0, 1, sizes(400, 300, 350, 200), R::TopFlush},
        {"bottom, unequal outlet", true, 0, 2, sizes(400, 300, 300, 200), R::BottomFlush},
        {"other kinds stay", true, 1, 1, sizes(300, 300, 400, 200), R::Main},
        {"round elbows stay", false, 0, 2, sizes(300, 300, 400, 200), R::Main},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseHopperInclineRoutine(c.rectangular, c.kind, c.align, c.sizes), c.routine);
    }
}

TEST(HopperInclineValues, HopperLevelsMoveByHalfTheRiseAndTheSecondOffset)
{
    struct Case {
        const char* name;
        double o2;
        bool falling;
        int kind;
        double z, zf;
    };
    // J 1000, sin A 0.5, L 200: half the rise over the hopper is 50.
    const Case cases[] = {
        {"alignment 0 rising", 0, false, 0, 1050, 1050},
        {"alignment 0 falling", 0, true, 2, 950, 950},
        {"offset rising", 20, false, 0, 1040, 1030},
        {"offset rising, rect to round", 20, false, 1, 1040, 1050},
        {"offset falling", 20, true, 0, 960, 970},
        {"offset falling, round to rect", 20, true, 3, 960, 950},
    };
    // The second offset works against the rise: z takes half of it and zf the whole for kind 0.
    // Rising with 20 gives z = 1050 - 10 = 1040 and zf = 1050 - 20 = 1030; falling gives 950 + 10
    // = 960 and 950 + 20 = 970. For kinds 1 and 3 zf leaves the offset out and stays at 1050 or
    // 950.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HopperLevelPair levels = MainHopperLevels(1000, 0.5, 200, c.o2, c.falling, c.kind);
        EXPECT_DOUBLE_EQ(levels.z, c.z);
        EXPECT_DOUBLE_EQ(levels.zf, c.zf);
    }
}

TEST(HopperInclineValues, ShapeHoppersChooseTheirBlockBySize)
{
    // One HopperSizes is changed step by step, so the order of the checks matters: kind 3 gives 2
    // while W is still 400 and the first section 300, and 0 once W is 300 as well. Kinds 0 and 2
    // give 0 even though D is 350 by then.
    HopperSizes s;
    s.h1 = 300;
    s.d1 = 300;
    s.d = 300;
    s.w = 400;
    EXPECT_EQ(HopperBlockKind(1, s), 1);
    s.d = 350;
    EXPECT_EQ(HopperBlockKind(1, s), 3);
    EXPECT_EQ(HopperBlockKind(3, s), 2);
    s.w = 300;
    EXPECT_EQ(HopperBlockKind(3, s), 0);
    EXPECT_EQ(HopperBlockKind(0, s), 0);
    EXPECT_EQ(HopperBlockKind(2, s), 0);
}

TEST(HopperInclineValues, NumbersAreWrittenByTheDecimalsSetting)
{
    EXPECT_EQ(InclineNumberText(1234.5, 0), L"1234.5");
    // A decimals setting of 0 means no fixed number of places, not rounding to a whole number. The
    // sum is slightly above 0.3 in binary, and that tail must not reach the text.
    EXPECT_EQ(InclineNumberText(0.1 + 0.2, 0), L"0.3");
    EXPECT_EQ(InclineNumberText(1234.567, 2), L"1234.57");
    // Sizes are cut off, not rounded: 299.9 becomes 299.
    EXPECT_EQ(InclineSizeText(299.9), L"299");
    EXPECT_EQ(InclineSizeText(300.0), L"300");
    // With the setting at 0 the slope text has six fixed decimals, unlike InclineNumberText, which
    // drops the trailing zeros. With 2 both give the same text.
    EXPECT_EQ(HopperSlopeNumberText(1234.5, 0), L"1234.500000");
    EXPECT_EQ(HopperSlopeNumberText(1234.567, 2), L"1234.57");
}

TEST(HopperInclineValues, TheHopperLinkTakesTheElbowsTenFields)
{
    struct Case {
        const char* name;
        const wchar_t* elbow;
        const wchar_t* hopper;
    };
    // The twelve pieces include the empty one after the closing bar, so eleven values are enough.
    // The leading field is written as 2 whatever the elbow has there: the record starting with 7
    // comes back starting with 2, followed by its next ten fields, a to j.
    const Case cases[] = {
        {"eleven fields and the closing bar", L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|1|",
         L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|1|"},
        {"fields past the tenth are left out", L"7|a|b|c|d|e|f|g|h|i|j|k|l|",
         L"2|a|b|c|d|e|f|g|h|i|j|"},
        {"fewer than twelve gives an empty record", L"2|角ダクト|給気|SA||1|", L""},
        {"empty", L"", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HopperLinkFromElbow(c.elbow), c.hopper);
    }
}

TEST(HopperInclineValues, ShortLinkRecordsAreLeftAsTheyAre)
{
    struct Case {
        const char* name;
        const wchar_t* link;
        std::size_t field;
        bool replaced;
        const wchar_t* after;
    };
    // The empty piece after the last bar does not count as a field. "2|" splits into "2" and an
    // empty text, yet field 1 is refused, and the records of five and ten fields are refused at 5
    // and 10 in the same way.
    const Case cases[] = {
        {"the product name", L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|1|", 1, true,
         L"2|丸ダクト|給気|SA||1|ByLayer|18|ByLayer|35|1|"},
        {"the double-line flag", L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|1|", 10, true,
         L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|X|"},
        {"no product name in a kind alone", L"2|", 1, false, L"2|"},
        {"no shape flag in five fields", L"2|a|b|c|d|", 5, false, L"2|a|b|c|d|"},
        {"no double-line flag in ten fields", L"2|a|b|c|d|e|f|g|h|i|", 10, false,
         L"2|a|b|c|d|e|f|g|h|i|"},
        {"an empty record", L"", 1, false, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring link = c.link;
        const std::wstring value = c.field == 1 ? L"丸ダクト" : L"X";
        // A refused replacement has to show in both places: the result is false and the record
        // keeps its exact text.
        EXPECT_EQ(ReplaceLinkField(link, c.field, value), c.replaced);
        EXPECT_EQ(link, c.after);
    }
}

}  // namespace
}  // namespace tarvo::duct

namespace tarvo::duct {
namespace {

TEST(HopperInclineValues, TheDoubleLineFlagIsTheTenthField)
{
    // -1 marks a record too short to hold the flag, which keeps it apart from a flag that is
    // present and 0.
    EXPECT_EQ(LinkDoubleLineField(L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|1|"), 1);
    EXPECT_EQ(LinkDoubleLineField(L"2|角ダクト|給気|SA||1|ByLayer|18|ByLayer|35|0|"), 0);
    EXPECT_EQ(LinkDoubleLineField(L"2|角ダクト|給気|SA||1|"), -1);
}

}  // namespace
}  // namespace tarvo::duct
