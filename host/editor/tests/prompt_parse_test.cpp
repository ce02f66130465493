// Typed points, numbers and angles.
#include "host/editor/prompt_parse.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace host {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(ParsePointText, ReadsAbsoluteRelativeAndPolarForms)
{
    const Point3d last{100, 200, 5};
    struct Case {
        const wchar_t* text;
        bool ok;
        Point3d expected;
    };
    const Case cases[] = {
        {L"10,20", true, {10, 20, 0}},
        {L" 10,20,5 ", true, {10, 20, 5}},
        {L"-1.5,2e1", true, {-1.5, 20, 0}},
        {L"@5,0", true, {105, 200, 5}},
        {L"@1,2,3", true, {101, 202, 8}},
        {L"@", true, {100, 200, 5}},
        {L"@10<90", true, {100, 210, 5}},
        {L"10<180", true, {-10, 0, 0}},
        {L"10", false, {}},
        {L"10,20,30,40", false, {}},
        {L"a,b", false, {}},
        {L"10,", false, {}},
        {L"@10<", false, {}},
        {L"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        auto p = ParsePointText(c.text, last);
        ASSERT_EQ(p.has_value(), c.ok);
        if (c.ok) {
            EXPECT_NEAR(p->x, c.expected.x, 1e-9);
            EXPECT_NEAR(p->y, c.expected.y, 1e-9);
            EXPECT_NEAR(p->z, c.expected.z, 1e-9);
        }
    }
}

TEST(ParsePointText, PolarAnglesFollowTheAngleConvention)
{
    // Angles measured from north, clockwise: 90 degrees points east.
    const AngleConvention northClockwise{kPi / 2, true};
    auto p = ParsePointText(L"@10<90", {0, 0, 0}, northClockwise);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 10, 1e-9);
    EXPECT_NEAR(p->y, 0, 1e-9);
}

TEST(ParseAngleText, TurnsDegreesIntoRadiansByConvention)
{
    struct Case {
        const wchar_t* text;
        AngleConvention convention;
        double expectedRad;
    };
    const Case cases[] = {
        {L"90", {}, kPi / 2},
        {L"-90", {}, 3 * kPi / 2},
        {L"45", {kPi / 2, false}, 3 * kPi / 4},
        {L"45", {kPi / 2, true}, kPi / 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToUtf8(c.text));
        auto a = ParseAngleText(c.text, c.convention);
        ASSERT_TRUE(a);
        EXPECT_NEAR(*a, c.expectedRad, 1e-9);
    }
    EXPECT_FALSE(ParseAngleText(L"north", {}));
}

TEST(ParseNumbers, RequireTheWholeText)
{
    EXPECT_EQ(ParseIntText(L" 42 "), 42);
    EXPECT_FALSE(ParseIntText(L"4.5"));
    EXPECT_FALSE(ParseIntText(L"12abc"));
    EXPECT_EQ(ParseRealText(L"-2.5"), -2.5);
    EXPECT_FALSE(ParseRealText(L"2.5m"));
}

}  // namespace
}  // namespace host
