// The rectangles of the hidden-line rectangle commands: two corners in any order, the three-point
// form and its collapse, the growth by 0.1, and the hiding of the routes crossing the rectangle.
#include "tarvo/routeedit/hidden/hide_rectangle.h"

#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/app/tests/hide_fixture.h"
#include "tarvo/routeedit/hidden/hide_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tarvo::testing {
namespace {

// Only x and y are compared, so a z difference would go unnoticed here. The 1e-9 tolerance absorbs
// floating-point rounding in sums such as 10 + 0.1.
void ExpectSameCorner(const host::Point3d& actual, const host::Point3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

// Folding the outline into its extents drops the start corner and the direction of travel, so
// outlines drawn from opposite corners can be compared.
host::Extents3d BoxOf(const std::vector<host::Point3d>& outline)
{
    host::Extents3d box;
    for (const host::Point3d& p : outline)
        box.AddPoint(p);
    return box;
}

TEST(HideRectangleShapeTest, CornerOrderDoesNotMatter)
{
    const auto fromLowerLeft = TwoCornerRectangle({1000, -500, 0}, {2000, 500, 0});
    const auto fromUpperRight = TwoCornerRectangle({2000, 500, 0}, {1000, -500, 0});
    ASSERT_EQ(fromLowerLeft.size(), 5u);
    ExpectSameCorner(fromLowerLeft[4], fromLowerLeft[0]);
    ExpectSameCorner(BoxOf(fromLowerLeft).Min(), BoxOf(fromUpperRight).Min());
    ExpectSameCorner(BoxOf(fromLowerLeft).Max(), BoxOf(fromUpperRight).Max());
    // The box cannot show the direction of travel, so this pins it: from the lower left the
    // outline first goes up to {1000, 500}.
    ExpectSameCorner(fromLowerLeft[1], {1000, 500, 0});
}

TEST(HideRectangleShapeTest, ThreePointsMakeARectangleAtAnyAngleAndCollapseOnTheLine)
{
    // The first two points give one side and the third its distance. From {100, 100} to {0, 200}
    // is already square to that side, so the third point itself becomes corner 2.
    const auto turned = ThreePointRectangle({0, 0, 0}, {100, 100, 0}, {0, 200, 0});
    ExpectSameCorner(turned[2], {0, 200, 0});
    ExpectSameCorner(turned[3], {-100, 100, 0});
    ExpectSameCorner(turned[4], {0, 0, 0});
    // {50, 0} lies on the side, at distance 0, so corners 2 and 3 fall back onto corners 1 and 0.
    // The outline still has its five points.
    const auto collapsed = ThreePointRectangle({0, 0, 0}, {100, 0, 0}, {50, 0, 0});
    const std::vector<host::Point3d> expected{{0, 0, 0}, {100, 0, 0}, {100, 0, 0}, {0, 0, 0},
                                              {0, 0, 0}};
    for (std::size_t i = 0; i < expected.size(); ++i)
        ExpectSameCorner(collapsed[i], expected[i]);
}

TEST(HideRectangleShapeTest, TheRectangleGrowsByATenthOnEverySide)
{
    auto outline = TwoCornerRectangle({0, 0, 0}, {10, 20, 0});
    GrowHideRectangle(outline);
    const host::Extents3d box = BoxOf(outline);
    ExpectSameCorner(box.Min(), {-0.1, -0.1, 0});
    ExpectSameCorner(box.Max(), {10.1, 20.1, 0});
    // The closing point has to move with the first one, or the grown outline would no longer be
    // closed.
    ExpectSameCorner(outline[4], outline[0]);
    // Three points are not a closed five-point outline, and growing leaves the checked point where
    // it was.
    std::vector<host::Point3d> open{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    GrowHideRectangle(open);
    ExpectSameCorner(open[1], {1, 0, 0});
}

class HideInRectangleTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("");
    }
};

TEST_F(HideInRectangleTest, ARouteCrossingTheRectangleIsHiddenInsideIt)
{
    HidePartSpec spec;
    spec.lines = {{{0, 0, 0}, {6000, 0, 0}}};
    spec.connects = spec.lengths = {{0, 0, 0}, {6000, 0, 0}};
    spec.attributes = {{L"S401", L"2500"}, {L"PMSK", L"1"}};
    const host::ObjectId crossing = Part(spec);
    // The same spec is reused, so the second route differs from the first only in lying at y 3000,
    // outside the rectangle's -500 to 500.
    spec.lines = {{{0, 3000, 0}, {6000, 3000, 0}}};
    spec.connects = spec.lengths = {{0, 3000, 0}, {6000, 3000, 0}};
    const host::ObjectId away = Part(spec);
    // The rectangle spans x 1000 to 2000 and is grown by 0.1 before hiding, so the crossing pipe
    // is cut at 999.9 and 2000.1 rather than at the corners given.
    HideInRectangle(TwoCornerRectangle({2000, 500, 0}, {1000, -500, 0}), false);
    ExpectRanges(On(Lines(crossing), L"PIPE"), {{0, 999.9}, {2000.1, 6000}});
    ExpectRanges(On(Lines(away), L"PIPE"), {{0, 6000}});
}

}  // namespace
}  // namespace tarvo::testing
