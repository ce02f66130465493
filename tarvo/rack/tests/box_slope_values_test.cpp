// The box-route slope dialog's values without a drawing: the slope texts (steep and stored
// ratios included), the slope form's ratios and refusals, and the level formulas.
#include "tarvo/rack/box/box_slope_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::rack::box {
namespace {

TEST(BoxSlopeValuesTest, TheSlopeTextOfARatio)
{
    struct Case {
        double ratio;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0.0, L"0"},
        {-0.01, L"-1/100"},
        {0.01, L"1/100"},
        {-0.02, L"-1/50"},
        {-0.005, L"-1/200"},
        {-1.0, L"-1/1"},
        // The palette's 1/75 and 1/150 as a pipe stores them (15 digits): 100 / d comes out a
        // hair off a whole number, rounded to six decimals before it is cut.
        {-0.0133333333333333, L"-1/75"},
        {-0.00666666666666667, L"-1/150"},
        {1.0 / 75.0, L"1/75"},
        // A ratio steeper than 100 would cut to "1/0": the ratio itself is shown.
        {-250.0, L"-250"},
        {150.5, L"150.5"},
        {2.0, L"1/0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoxSlopeText(c.ratio), c.text) << c.ratio;
}

TEST(BoxSlopeValuesTest, TheSlopeFormRatioAndItsRefusals)
{
    struct Case {
        const wchar_t* text;
        bool minus;
        std::optional<double> ratio;
    };
    const Case cases[] = {
        {L"1/100", true, -0.01},
        {L"1/100", false, 0.01},
        {L"1/50", true, -0.02},
        // Without "/" the text is n of 1/n whatever the sign box says.
        {L"100", true, 0.01},
        {L"100", false, 0.01},
        {L"0", true, 0.0},
        {L"1/0", true, std::nullopt},
        {L"5/0", false, std::nullopt},
        {L"3/", true, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> ratio = BoxSlopeFormRatio(c.text, c.minus);
        ASSERT_EQ(ratio.has_value(), c.ratio.has_value()) << c.text;
        if (ratio)
            EXPECT_DOUBLE_EQ(*ratio, *c.ratio) << c.text;
    }
}

TEST(BoxSlopeValuesTest, TheLevelFormRatioRefusesAPipeWithoutLength)
{
    EXPECT_DOUBLE_EQ(*BoxSlopeRatioOf(-500, -600, 5000.0), -0.02);
    EXPECT_DOUBLE_EQ(*BoxSlopeRatioOf(-600, -500, -5000.0), 0.02);
    EXPECT_DOUBLE_EQ(*BoxSlopeRatioOf(-500, -500, 1234.0), 0.0);
    EXPECT_FALSE(BoxSlopeRatioOf(-500, -600, 0.0));
    EXPECT_FALSE(BoxSlopeRatioOf(-500, -600, 0.4));
}

TEST(BoxSlopeValuesTest, LevelsRoundAwayFromZeroFromThreeTenths)
{
    EXPECT_EQ(BoxSlopeRoundLevel(10.3), 11);
    EXPECT_EQ(BoxSlopeRoundLevel(10.29), 10);
    EXPECT_EQ(BoxSlopeRoundLevel(-10.3), -11);
    EXPECT_EQ(BoxSlopeRoundLevel(-10.29), -10);
    EXPECT_EQ(BoxSlopeRoundLevel(-443.0), -443);
    // A pipe of 5000 centred at -493 falling 1/50: +50 at its start, -50 at its end.
    EXPECT_EQ(BoxSlopeLevelAlong(-493, -0.02, 2500.0, 0.0), -443);
    EXPECT_EQ(BoxSlopeLevelAlong(-493, -0.02, 2500.0, 5000.0), -543);
    EXPECT_EQ(BoxSlopeLevelAlong(-493, -0.02, 2500.0, 2500.0), -493);
    EXPECT_EQ(BoxSlopeLevelAlong(-493, 0.0, 2500.0, 5000.0), -493);
}

TEST(BoxSlopeValuesTest, TheCentreLevelOfTwoInverts)
{
    // VU 100 (outer 114): -500 and -600 raised by 57, their midpoint -493; with FL-GL 100 -393.
    EXPECT_EQ(BoxSlopeCentreLevel(114, -500, -600, true, 0), -493);
    EXPECT_EQ(BoxSlopeCentreLevel(114, -500, -600, true, 100), -393);
    // A level pipe takes the end invert for both.
    EXPECT_EQ(BoxSlopeCentreLevel(114, -500, -600, false, 0), -543);
    EXPECT_EQ(BoxSlopeCentreLevel(165, -300, -301, true, 0), -218);
}

}  // namespace
}  // namespace tarvo::rack::box
