#include "AddIn/KXOStdInfo/frames/point_in_outline.h"

#include <gtest/gtest.h>

namespace kxostd {
namespace {

// The square (0,0)-(10,10), closed.
const std::vector<host::Point3d> kSquare = {
    {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};

struct Case {
    const char* what;
    host::Point3d point;
    bool inside;
};

// On the outline the rule decides by the edge: a ray starting on an edge meets it, so points on
// the left and right edges and at the corners meet the outline twice one way; points on the
// bottom and top edges run along them and meet only the side edges' ends, once each way.
const Case kCases[] = {
    {"a point in the middle is inside", {5, 5, 0}, true},
    {"a point near a corner inside is inside", {0.001, 9.999, 0}, true},
    {"a point to the right is outside", {15, 5, 0}, false},
    {"a point to the left is outside", {-1, 5, 0}, false},
    {"a point above is outside", {5, 11, 0}, false},
    {"a point below is outside", {5, -1, 0}, false},
    {"a point level with the bottom edge beyond it is outside", {12, 0, 0}, false},
    {"the middle of the bottom edge is inside", {5, 0, 0}, true},
    {"the middle of the top edge is inside", {5, 10, 0}, true},
    {"the middle of the left edge is outside", {0, 5, 0}, false},
    {"the middle of the right edge is outside", {10, 5, 0}, false},
    {"the bottom-left corner is outside", {0, 0, 0}, false},
    {"the top-right corner is outside", {10, 10, 0}, false},
    {"a point's z does not count", {5, 5, 100}, true},
};

TEST(PointInOutline, FollowsTheTwoRayRule)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PointInOutline(c.point, kSquare), c.inside);
    }
}

TEST(PointInOutline, AnOutlineOfFewerThanTwoPointsHoldsNothing)
{
    EXPECT_FALSE(PointInOutline({0, 0, 0}, {}));
    EXPECT_FALSE(PointInOutline({0, 0, 0}, {{0, 0, 0}}));
}

TEST(PointInOutline, AConcaveOutlineLeavesItsNotchOutside)
{
    // A U: the notch between x 4 and 6 from y 4 up is outside; the rays there meet both arms.
    const std::vector<host::Point3d> u = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {6, 10, 0}, {6, 4, 0},
                                          {4, 4, 0}, {4, 10, 0}, {0, 10, 0},  {0, 0, 0}};
    EXPECT_FALSE(PointInOutline({5, 7, 0}, u));
    EXPECT_TRUE(PointInOutline({5, 2, 0}, u));
    EXPECT_FALSE(PointInOutline({2, 7, 0}, u));  // in an arm, but the 0-degree rays meet two edges
}

}  // namespace
}  // namespace kxostd
