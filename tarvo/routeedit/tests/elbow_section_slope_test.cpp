// The rotation and "SA:" slope element of a programmed double-line elbow in section, by view.
#include "tarvo/pipe/common/elbow_section_slope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

// Formats with six decimals, as in "SA:0.000000". The elements are compared as text, so the plain
// "SA:90" of some views is a different value from "SA:90.000000".
std::wstring SlopeElement(double degrees)
{
    wchar_t text[64];
    std::swprintf(text, 64, L"SA:%lf", degrees);
    return text;
}

TEST(ElbowSectionSlope, EachViewTakesItsRotationAndSlopeElement)
{
    // A rises from R to S; B runs on from S along x; the elbow sits at A's second end.
    section::ElbowSlopeInput in;
    // The views that do not turn the elbow hand this 45 back, and no other case expects it.
    in.rotationDeg = 45.0;
    in.r = {0, 2200, 0};
    in.s = {6000, 2800, 0};
    in.b0 = {6000, 2800, 0};
    in.b1 = {9000, 2800, 0};
    in.u = 6000;
    in.v = 0;
    in.w = 0;
    in.x = 3000;
    // A rise of 600 over 6000 is about 5.71 degrees, which makes the reverse direction about
    // 185.71.
    const double rs = std::atan2(600.0, 6000.0) * 180.0 / std::numbers::pi;
    const double sr = rs + 180.0;

    struct Case {
        int view;
        double rotation;
        std::optional<std::wstring> element;
    };
    // Views 7, 11 and 15 come to 180 + 185.71 - 360 = 5.71. No value means that no element is
    // given, unlike a slope of zero.
    const Case cases[] = {
        {1, rs, L"SA:90"},
        {2, rs, L"SA:90"},
        {3, rs, L"SA:90"},
        {4, sr, L"SA:90"},
        {6, sr, L"SA:90"},
        {7, 180.0, SlopeElement(180.0 + sr - 360.0)},
        {11, 180.0, SlopeElement(180.0 + sr - 360.0)},
        {12, 0.0, SlopeElement(rs)},
        {9, 45.0, L"SA:0.000000"},
        {13, rs, SlopeElement(180.0 - rs)},
        {14, sr - 180.0, SlopeElement(sr - 180.0)},
        {15, 180.0, SlopeElement(180.0 + sr - 360.0)},
        {16, 0.0, SlopeElement(180.0 - rs)},
        {18, 45.0, L"SA:0.000000"},
        {19, 45.0, std::nullopt},
        {0, 45.0, std::nullopt},
    };
    for (const Case& c : cases) {
        in.view = c.view;
        const section::ElbowSlope got = section::ElbowSectionSlope(in);
        EXPECT_NEAR(got.rotationDeg, c.rotation, 1e-9) << c.view;
        EXPECT_EQ(got.element, c.element) << c.view;
    }
}

TEST(ElbowSectionSlope, TheNearerEndDecidesTheDirectionOfASideView)
{
    section::ElbowSlopeInput in;
    in.r = {0, 2200, 0};
    in.s = {6000, 2800, 0};
    in.view = 3;
    // With u below v the directions of views 3 and 4 change places against the test above.
    in.u = 0;
    in.v = 6000;
    const double rs = std::atan2(600.0, 6000.0) * 180.0 / std::numbers::pi;
    EXPECT_NEAR(section::ElbowSectionSlope(in).rotationDeg, rs + 180.0, 1e-9);
    in.view = 4;
    EXPECT_NEAR(section::ElbowSectionSlope(in).rotationDeg, rs, 1e-9);
    // On a tie both views take the reverse direction, so view 3 needs u greater than v for the
    // forward one and view 4 needs u less than v.
    in.u = in.v = 100;
    in.view = 3;
    EXPECT_NEAR(section::ElbowSectionSlope(in).rotationDeg, rs + 180.0, 1e-9);
    in.view = 4;
    EXPECT_NEAR(section::ElbowSectionSlope(in).rotationDeg, rs + 180.0, 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
