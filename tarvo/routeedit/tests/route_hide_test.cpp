// The pairs of the hidden-line processing of selected routes: which of two overlapping pieces is
// drawn hidden by height, by the vertical or horizontal rule of its route kind, by the equal-height
// rules and by the laying places of wiring, and the deviations the direction rules compare.
#include "tarvo/routeedit/hidden/route_hide.h"

#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/hidden/hide_marks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tarvo::testing {
namespace {

constexpr const wchar_t* kPairPipeLink = L"1|0|0|0|01|0|";
constexpr const wchar_t* kPairDuctLink = L"2|0|0|0|01|0|";

class RouteHideTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"_KX_HIDEMARK"));
        ASSERT_TRUE(host::FindOrAddLayer(Db(), L"WIRE"));
        UseSettingsText("");
        saved = HideConfig();
        HideConfig().hideConditions = {0, 0, 1, 0, 0};
        HideConfig().hideAction = false;
        HideConfig().wiringHideTable.clear();
    }
    void TearDown() override
    {
        HideConfig() = saved;
        HideDrawingTest::TearDown();
    }
    // A piece through the origin in the direction (degrees), 1000 long each side.
    host::ObjectId Across(double degrees, const wchar_t* level, const wchar_t* link)
    {
        const double r = degrees * 3.14159265358979323846 / 180.0;
        const host::Vector3d half(1000 * std::cos(r), 1000 * std::sin(r), 0);
        const host::Point3d centre(0, 0, 0);
        return Piece(centre - half, centre + half, level, L"1", link);
    }

    HideSettings saved;
};

TEST(HideDirectionDeviationTest, VerticalAndHorizontalDeviations)
{
    struct Case {
        int condition, degrees, deviation;
    };
    const Case cases[] = {
        {1, 90, 0},  {1, 0, -90}, {1, 45, -45}, {1, 135, 45}, {1, 270, 0}, {1, 359, 89},
        {2, 0, 0},   {2, 90, 90}, {2, 91, -89}, {2, 270, 90}, {2, 271, -89}, {2, 360, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HideDirectionDeviation(c.condition, c.degrees), c.deviation)
            << c.condition << " " << c.degrees;
}

TEST_F(RouteHideTest, TheLowerDuctIsHiddenAndEqualHeightsStayUnlessTheExtendedRulesDecide)
{
    const host::ObjectId high = Across(0, L"2800", kPairDuctLink);
    const host::ObjectId low = Across(90, L"2500", kPairDuctLink);
    const RouteHidePairResult result = HideRoutePair(high, low);
    EXPECT_EQ(result.lower, low);
    EXPECT_TRUE(result.breakMarks);
    EXPECT_TRUE(IsCut(low));
    EXPECT_FALSE(IsCut(high));

    const host::ObjectId flat = Across(0, L"2500", kPairDuctLink);
    const host::ObjectId upright = Across(90, L"2500", kPairDuctLink);
    EXPECT_TRUE(HideRoutePair(flat, upright).lower.IsNull());
    EXPECT_FALSE(IsCut(flat) || IsCut(upright));

    // Extended conditions with the duct's equal-height rule 1 (horizontal): the flat duct is hidden.
    HideConfig().hideAction = true;
    HideConfig().hideConditions[4] = 1;
    EXPECT_EQ(HideRoutePair(flat, upright).lower, flat);
    EXPECT_TRUE(IsCut(flat));
    EXPECT_FALSE(IsCut(upright));
}

TEST_F(RouteHideTest, TheVerticalRuleHidesTheUprightPipeWhateverItsHeightAndATieHidesTheLater)
{
    HideConfig().hideConditions[0] = 1;
    struct Case {
        double first, second;
        bool firstHidden;
    };
    const Case cases[] = {{90, 0, true}, {0, 90, false}, {45, 135, false}};
    for (const Case& c : cases) {
        const host::ObjectId a = Across(c.first, L"2800", kPairPipeLink);
        const host::ObjectId b = Across(c.second, L"2500", kPairPipeLink);
        const RouteHidePairResult result = HideRoutePair(a, b);
        EXPECT_EQ(result.lower, c.firstHidden ? a : b) << c.first << " " << c.second;
        EXPECT_EQ(IsCut(a), c.firstHidden);
        EXPECT_EQ(IsCut(b), !c.firstHidden);
    }
}

TEST_F(RouteHideTest, TheHigherPiecesRouteKindDecides)
{
    // A pipe under the vertical rule over a duct under height priority: the pipe's rule hides it.
    HideConfig().hideConditions[0] = 1;
    const host::ObjectId pipe = Across(90, L"2800", kPairPipeLink);
    const host::ObjectId duct = Across(0, L"2500", kPairDuctLink);
    EXPECT_EQ(HideRoutePair(pipe, duct).lower, pipe);

    // The other way round the duct's height rule decides: the upright duct is higher, so the
    // lower pipe is hidden although the pipe's vertical rule would hide the duct.
    const host::ObjectId highDuct = Across(90, L"2800", kPairDuctLink);
    const host::ObjectId lowPipe = Across(0, L"2500", kPairPipeLink);
    EXPECT_EQ(HideRoutePair(highDuct, lowPipe).lower, lowPipe);
    EXPECT_FALSE(IsCut(highDuct));
}

TEST_F(RouteHideTest, LayingPlacesOrderWiringWithMarksButNoBreakMarks)
{
    HideConfig().hideConditions[2] = 3;
    HideConfig().wiringHideTable = {L"天井内", L"床下"};
    const host::ObjectId underFloor = Across(0, L"2800", L"3|0|0|床下|01|0|");
    const host::ObjectId ceiling = Across(90, L"2500", L"3|0|0|天井内|01|0|");
    const RouteHidePairResult result = HideRoutePair(underFloor, ceiling);
    EXPECT_EQ(result.lower, underFloor);
    EXPECT_FALSE(result.breakMarks);
    EXPECT_TRUE(IsCut(underFloor));

    const host::ObjectId unlisted = Across(0, L"2800", L"3|0|0|屋外|01|0|");
    const host::ObjectId listed = Across(90, L"2500", L"3|0|0|天井内|01|0|");
    EXPECT_TRUE(HideRoutePair(unlisted, listed).lower.IsNull());
    EXPECT_FALSE(IsCut(unlisted) || IsCut(listed));
}

TEST_F(RouteHideTest, PiecesThatDoNotOverlapAreLeftAlone)
{
    const host::ObjectId a = Piece({0, 0, 0}, {1000, 0, 0}, L"2800", L"1", kPairPipeLink);
    const host::ObjectId b = Piece({0, 500, 0}, {1000, 500, 0}, L"2500", L"1", kPairPipeLink);
    EXPECT_TRUE(HideRoutePair(a, b).lower.IsNull());
    EXPECT_FALSE(IsCut(b));
}

}  // namespace
}  // namespace tarvo::testing
