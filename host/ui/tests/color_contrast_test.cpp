/*
 * Checks the contrast ratio between two colours and the adjustment that moves a colour away from
 * its background until a wanted ratio is met. The adjusted colours are measured again with
 * ContrastRatio, so the ratio test underpins the others. A local hue function shows that only the
 * lightness has moved.
 */
#include "host/ui/color_contrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using host::Rgb;

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// The hue in degrees of a colour with some saturation.
double HueDeg(Rgb c)
{
    const double r = c.r, g = c.g, b = c.b;
    // Red gives 0 degrees, green 120 and blue -120. Cyan lies on the seam at 180, where a blue
    // slightly above green would flip the sign. A grey has no hue and gives a meaningless 0.
    return std::atan2(std::sqrt(3.0) * (g - b), 2 * r - g - b) * 180.0 / 3.14159265358979;
}

TEST(ContrastRatio, MeasuresAsTheGuidelinesDo)
{
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: black against white
    // is 1.05 / 0.05 = 21, and equal colours give 1.
    EXPECT_NEAR(host::ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(host::ContrastRatio(kWhite, kWhite), 1.0, 1e-9);
    EXPECT_NEAR(host::ContrastRatio({255, 0, 0}, kWhite), 4.0, 0.01);
    EXPECT_NEAR(host::ContrastRatio({255, 255, 0}, kWhite), 1.07, 0.01);
    EXPECT_NEAR(host::ContrastRatio({128, 128, 128}, kWhite), 3.95, 0.01);
}

TEST(WithContrast, TooLightColoursDarkenOnWhiteKeepingTheirHue)
{
    struct Case {
        Rgb color;
        bool changes;
    };
    // A colour changes only if it starts below 3.0 on white: yellow has about 1.07 and must
    // darken, while magenta at about 3.14 stays as it is.
    const Case cases[] = {
        {{255, 255, 0}, true},    {{0, 255, 255}, true},   {{0, 255, 0}, true},
        {{192, 192, 192}, true},  {{191, 255, 127}, true}, {{255, 223, 127}, true},
        {{255, 0, 0}, false},     {{0, 0, 255}, false},    {{255, 0, 255}, false},
        {{128, 128, 128}, false}, {{0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.color.r) << "," << int(c.color.g) << "," << int(c.color.b));
        const Rgb out = host::WithContrast(c.color, kWhite, 3.0);
        EXPECT_GE(host::ContrastRatio(out, kWhite), 3.0);
        EXPECT_EQ(out != c.color, c.changes);
        if (!c.changes)
            continue;
        // Just far enough: a little lighter would not reach the ratio.
        EXPECT_LT(host::ContrastRatio(out, kWhite), 3.3);
        // Equal largest and smallest channels mean a grey, for which a hue comparison would say
        // nothing.
        if (std::max({c.color.r, c.color.g, c.color.b}) !=
            std::min({c.color.r, c.color.g, c.color.b}))
            EXPECT_NEAR(HueDeg(out), HueDeg(c.color), 2.0);
        else
            EXPECT_TRUE(out.r == out.g && out.g == out.b) << "a grey stays grey";
    }
}

TEST(WithContrast, DarkColoursLightenOnADarkBackground)
{
    // Pure blue on black has only about 2.4, so it must lighten; yellow is far above 3.0 and
    // stays.
    const Rgb out = host::WithContrast({0, 0, 255}, kBlack, 3.0);
    EXPECT_GE(host::ContrastRatio(out, kBlack), 3.0);
    EXPECT_NEAR(HueDeg(out), HueDeg({0, 0, 255}), 2.0);
    EXPECT_EQ(host::WithContrast({255, 255, 0}, kBlack, 3.0), (Rgb{255, 255, 0}));
}

TEST(WithContrast, AnUnreachableRatioGivesTheExtremeAndNoRatioChangesNothing)
{
    // No pair of colours exceeds 21, so 30 cannot be met and the result is the end of the scale
    // farthest from the background.
    EXPECT_EQ(host::WithContrast({255, 255, 0}, kWhite, 30.0), kBlack);
    EXPECT_EQ(host::WithContrast({10, 10, 10}, kBlack, 30.0), kWhite);
    EXPECT_EQ(host::WithContrast({255, 255, 0}, kWhite, 1.0), (Rgb{255, 255, 0}));
    // A NaN ratio compares false with everything, yet it must leave the colour alone as a ratio of
    // 1 does.
    EXPECT_EQ(host::WithContrast({255, 255, 0}, kWhite, std::nan("")), (Rgb{255, 255, 0}));
}

}  // namespace
