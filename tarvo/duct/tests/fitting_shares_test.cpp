// Length shares by cross-section, the inclined branch's span and the double-line edges.
#include "tarvo/duct/fitting/fitting_shares.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::Point3d;

TEST(FittingShares, ALengthIsSharedByTheAreasWithAFloorOf200)
{
    struct Case {
        const char* name;
        double length, b, c, d, e;
        double first, other;
    };
    const Case cases[] = {
        {"equal areas halve it", 1000, 400, 300, 300, 400, 500, 500},
        {"the larger area takes more", 1000, 600, 300, 300, 200, 750, 250},
        {"a share below 200 is 200", 1000, 100, 100, 900, 900, 200, 987.804878},
        {"no area at all gives 200", 1000, 0, 0, 0, 0, 200, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(DuctCore_SplitLengthByArea(c.length, c.b, c.c, c.d, c.e), c.first, 1e-6);
        EXPECT_NEAR(DuctCore_SplitLengthByArea2(c.length, c.b, c.c, c.d, c.e), c.first, 1e-6);
        EXPECT_NEAR(DuctCore_SplitLengthByOtherArea(c.length, c.b, c.c, c.d, c.e), c.other, 1e-6);
    }
}

TEST(FittingShares, TheBranchSpanIsAMultipleOf300AndAtLeast300)
{
    // Equal areas: the share is half the length; at 90 degrees x = share + b + 50.
    struct Case {
        const char* name;
        double length, b, angleDeg;
        double span;
    };
    const Case cases[] = {
        {"x of exactly 300", 400, 50, 90, 300},
        {"x of 301", 402, 50, 90, 600},
        {"x of 600", 1000, 50, 90, 600},
        {"a small x", 100, 10, 90, 300},
        // At 30 degrees cos 60 = 0.5: x = 0.5 x (500 + 700) + 50 = 650.
        {"an inclined branch", 1000, 700, 30, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(DuctCore_CalcBranchSpan(c.length, c.b, 100, c.angleDeg, c.b, 100), c.span);
    }
}

TEST(FittingShares, TheEdgesOfADoubleLineDuctLieLeftAndRightOfItsDirection)
{
    Point3d leftFirst, leftSecond, rightFirst, rightSecond;
    DuctCore_OffsetSegmentBothSides({0, 0, 0}, {100, 0, 0}, 25, leftFirst, leftSecond, rightFirst,
                                    rightSecond);
    EXPECT_TRUE(leftFirst.IsEqualTo(Point3d(0, 25, 0)));
    EXPECT_TRUE(leftSecond.IsEqualTo(Point3d(100, 25, 0)));
    EXPECT_TRUE(rightFirst.IsEqualTo(Point3d(0, -25, 0)));
    EXPECT_TRUE(rightSecond.IsEqualTo(Point3d(100, -25, 0)));
    // Drawn the other way (direction 270): the sides swap with it.
    DuctCore_OffsetSegmentBothSides({0, 100, 0}, {0, 0, 0}, 10, leftFirst, leftSecond, rightFirst,
                                    rightSecond);
    EXPECT_TRUE(leftFirst.IsEqualTo(Point3d(10, 100, 0)));
    EXPECT_TRUE(rightSecond.IsEqualTo(Point3d(-10, 0, 0)));
}

}  // namespace
