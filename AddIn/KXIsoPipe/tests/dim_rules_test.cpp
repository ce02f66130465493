// The rules isometric dimensions are laid out by: the text rotation of each view direction, the
// dimension line's side, the level test, the turn of a sloped run and the length texts.
#include "AddIn/KXIsoPipe/dims/dim_rules.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Degrees are rounded to two decimals, so 1 radian, 57.2958 degrees, gives 57.3. Rounding can
// reach 360, which is then turned into 0.
TEST(IsoDimRules, AnglesAreFiguredInTwoDecimalDegrees)
{
    EXPECT_DOUBLE_EQ(kxisopipe::IsoRadToDeg(M_PI / 6), 30.0);
    EXPECT_DOUBLE_EQ(kxisopipe::IsoRadToDeg(2 * M_PI - 1e-9), 0.0) << "360 comes round to 0";
    EXPECT_DOUBLE_EQ(kxisopipe::IsoRadToDeg(1.0), 57.3);
    EXPECT_NEAR(kxisopipe::IsoDegToRad(90), M_PI / 2, 1e-5);
    // A full turn gives neither 0 nor 2 pi but 0.0001 degree, about 1.7e-6 radian. The check for
    // 90 degrees above allows 1e-5, which leaves room for a difference of that size.
    EXPECT_NEAR(kxisopipe::IsoDegToRad(360), 0.0001 * M_PI / 180, 1e-12);
}

// Plan angles half a turn apart read alike, since a run has no front or back: 210 - 180 = 30. In
// the same way 359.6 becomes 179.6, which counts as 180 and is read as 90.
TEST(IsoDimRules, EachViewDirectionTurnsTheTextByItsTable)
{
    struct Case {
        const char* what;
        // Kind 1 stands for a run lying in plan and kind 7 for a vertical one. For the vertical
        // runs here the plan angle has no effect and the view decides the flip alone.
        int view, kind;
        double planDeg, rotation;
        bool flip;
    };
    const Case cases[] = {
        {"along +X from view 0: no turn", 0, 1, 0, 0, false},
        {"30 degrees from view 0", 0, 1, 30, 30, false},
        {"90 degrees from view 0", 0, 1, 90, 270, false},
        {"359.6 degrees comes to 180, read as 90", 0, 1, 359.6, 270, false},
        {"120 degrees from view 0", 0, 1, 120, 0, false},
        {"210 degrees is 30 again", 0, 1, 210, 30, false},
        {"120 degrees from view 1", 1, 1, 120, 120, false},
        {"30 degrees from view 1", 1, 1, 30, 0, false},
        {"along +X from view 2", 2, 1, 0, 180, false},
        {"30 degrees from view 2", 2, 1, 30, 210, false},
        {"90 degrees from view 2", 2, 1, 90, 90, false},
        {"90 degrees from view 3", 3, 1, 90, 270, false},
        {"120 degrees from view 3", 3, 1, 120, 300, false},
        {"an unexpected view reads as 3", 7, 1, 120, 300, false},
        {"a vertical run from view 0: no turn, no flip", 0, 7, 30, 0, false},
        {"a vertical run from view 2 is flipped", 2, 7, 30, 0, true},
        {"a vertical run from view 3 is flipped", 3, 7, 120, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kxisopipe::DimTextTurn turn = kxisopipe::DimTextRotation(c.view, c.kind, c.planDeg);
        EXPECT_DOUBLE_EQ(turn.rotationDeg, c.rotation);
        EXPECT_EQ(turn.flip, c.flip);
    }
}

// Below 180 the direction is the plan angle less 90, so 30 gives 300. From 180 on it is the angle
// plus 90, so 300 gives 390, which is 30. The half turn itself belongs to the second rule: 180
// gives 270, where the first would give 90.
TEST(IsoDimRules, TheDimensionLineLiesOnTheRightBelowAHalfTurnAndOnTheLeftFromIt)
{
    EXPECT_DOUBLE_EQ(kxisopipe::DimLineDirectionDeg(0), 270) << "along +X: below the pipe";
    EXPECT_DOUBLE_EQ(kxisopipe::DimLineDirectionDeg(30), 300);
    EXPECT_DOUBLE_EQ(kxisopipe::DimLineDirectionDeg(90), 0);
    EXPECT_DOUBLE_EQ(kxisopipe::DimLineDirectionDeg(180), 270);
    EXPECT_DOUBLE_EQ(kxisopipe::DimLineDirectionDeg(300), 30);
}

TEST(IsoDimRules, FiveUnitsOfRiseAreLevelAndASlopeTurnsByItsAngle)
{
    // The limit of 5 is included and the sign of the rise does not matter.
    EXPECT_TRUE(kxisopipe::IsLevelRise(5.0));
    EXPECT_TRUE(kxisopipe::IsLevelRise(-5.0));
    EXPECT_FALSE(kxisopipe::IsLevelRise(5.01));
    // The size of the turn is the arc tangent of the slope, here 45 degrees for a slope of 1, and
    // the rise gives the sign. A negative slope with a negative rise therefore still turns
    // downwards once.
    EXPECT_NEAR(kxisopipe::SlopeTurnRad(100, 1), M_PI / 4, 1e-12);
    EXPECT_NEAR(kxisopipe::SlopeTurnRad(-100, 0), -M_PI / 4, 1e-12) << "no slope: drawn at 45";
    EXPECT_NEAR(kxisopipe::SlopeTurnRad(100, 0.5) * 180 / M_PI, 26.565, 1e-3);
    EXPECT_NEAR(kxisopipe::SlopeTurnRad(-100, 0.5) * 180 / M_PI, -26.565, 1e-3);
    EXPECT_NEAR(kxisopipe::SlopeTurnRad(-100, -0.5) * 180 / M_PI, -26.565, 1e-3)
        << "the sign follows the rise";
}

// The factor is the square root of 1 + 0.75 * 0.75, which is 1.25, so 800.44 becomes 1000.55.
// Without the exact switch 0.4 is added and the fraction dropped: 1000.95 gives 1000, while
// 1000.65 becomes 1001.05 and gives 1001. The exact way rounds as usual, so there 1000.55 gives
// 1001.
TEST(IsoDimRules, ALengthIsWrittenAsTheSwitchesSay)
{
    // A slope of 0.75 makes a true length 1.25 times the run.
    struct Case {
        const char* what;
        double length, slope;
        // Chooses the exact true length. In the cases below fixedDecimals is set with this switch
        // alone, and the level lengths keep their own decimals.
        bool slopeRightValue;
        int decimals;
        const wchar_t* text;
        bool fixed;
    };
    const Case cases[] = {
        {"level: the length as it is", 1500, 0, false, 0, L"1500", false},
        {"level with decimals", 1500.5, 0, false, 2, L"1500.5", false},
        {"a length of 0 hides the value", 0, 0, false, 0, L" ", false},
        {"true length 1000.55: the whole part after 0.4", 800.44, 0.75, false, 0, L"1000", false},
        {"true length 1000.65: the next whole number", 800.52, 0.75, false, 0, L"1001", false},
        {"a negative length counts by its size", -800.44, 0.75, false, 0, L"1000", false},
        {"the exact true length with the palette's decimals", 800.44, 0.75, true, 2, L"1000.55",
         true},
        {"exact with no decimals", 800.44, 0.75, true, 0, L"1001", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kxisopipe::DimLengthText text =
            kxisopipe::PieceLengthText(c.length, c.slope, c.slopeRightValue, c.decimals);
        EXPECT_EQ(text.text, c.text) << host::ToUtf8(text.text);
        EXPECT_EQ(text.fixedDecimals, c.fixed);
    }
    EXPECT_EQ(kxisopipe::DimNumberText(2000), L"2000");
    // Zero becomes a single space and not an empty text, the same as for a piece of length 0.
    EXPECT_EQ(kxisopipe::DimNumberText(0), L" ");
}

}  // namespace
