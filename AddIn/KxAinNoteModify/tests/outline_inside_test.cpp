// The inside test of the package change's target positions: rectangle, concave outline, edges.
#include "AddIn/KxAinNoteModify/commands/outline_inside.h"

#include <gtest/gtest.h>

#include <vector>

namespace kxnotemodify {
namespace {

const std::vector<host::Point2d> kRectangle = {{0, 0}, {0, 10}, {20, 10}, {20, 0}};
// A comb open at the top: a point in the left tooth sees its segment leave the left tooth, enter
// the right tooth and leave it again, three crossings.
const std::vector<host::Point2d> kConcave = {{0, 0},  {0, 10},  {5, 10},  {5, 4},
                                             {10, 4}, {10, 10}, {15, 10}, {15, 0}};

TEST(OutlineInside, TheRectangleHoldsItsInsideOnly)
{
    struct Case {
        host::Point2d point;
        bool inside;
    };
    const Case cases[] = {
        {{5, 5}, true},   {{25, 5}, false}, {{-5, 5}, false},
        {{5, 12}, false}, {{0, 5}, true},   {{20, 10}, true},  // on the outline counts as inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsInsideClosedOutline(c.point, kRectangle), c.inside)
            << c.point.x << "," << c.point.y;
}

TEST(OutlineInside, AThreeTimesCrossedConcaveOutlineStillHoldsThePoint)
{
    const host::Point2d inLeftTooth{2, 7};
    EXPECT_EQ(CountOutlineCrossings(inLeftTooth, kConcave), 3);
    EXPECT_TRUE(IsInsideClosedOutline(inLeftTooth, kConcave));

    const host::Point2d inTheGap{7, 7};  // between the teeth: two crossings
    EXPECT_EQ(CountOutlineCrossings(inTheGap, kConcave), 2);
    EXPECT_FALSE(IsInsideClosedOutline(inTheGap, kConcave));
}

TEST(OutlineInside, ASegmentThroughAVertexCountsOnlyARealCrossing)
{
    const std::vector<host::Point2d> diamond = {{10, 0}, {20, 10}, {10, 20}, {0, 10}};
    EXPECT_TRUE(IsInsideClosedOutline({5, 10}, diamond));    // passes the vertex (20,10)
    EXPECT_FALSE(IsInsideClosedOutline({-5, 10}, diamond));  // through both side vertices
    EXPECT_FALSE(IsInsideClosedOutline({-5, 20}, diamond));  // touches the top vertex only
}

TEST(OutlineInside, FewerThanThreeVerticesHoldNothing)
{
    const std::vector<host::Point2d> line = {{0, 0}, {10, 0}};
    EXPECT_FALSE(IsInsideClosedOutline({5, 5}, line));
    EXPECT_FALSE(IsInsideClosedOutline({5, 5}, {}));
}

}  // namespace
}  // namespace kxnotemodify
