// Two points brought back onto a piece's line.
#include "tarvo/routeedit/edit/rebuild/line_snap.h"

#include <gtest/gtest.h>

namespace {

TEST(LineSnap, PointsOffTheLineGoToTheirFeetAndPointsOnItStay)
{
    struct Case {
        const char* what;
        host::Point3d c, d;
        bool moved;
        host::Point3d wantC, wantD;
    };
    const Case cases[] = {
        {"both on the line", {100, 0, 0}, {900, 0, 0}, false, {100, 0, 0}, {900, 0, 0}},
        {"one off it", {100, 0, 0}, {900, 40, 0}, true, {100, 0, 0}, {900, 0, 0}},
        {"both off it, beyond an end too", {-50, -30, 0}, {1200, 5, 0}, true, {-50, 0, 0},
         {1200, 0, 0}},
        {"off by height only", {300, 0, 200}, {600, 0, 0}, true, {300, 0, 0}, {600, 0, 0}},
    };
    const host::Point3d a(0, 0, 0), b(1000, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Point3d first = c.c, second = c.d;
        EXPECT_EQ(SnapPointsOntoLine(a, b, first, second), c.moved);
        EXPECT_TRUE(first.IsEqualTo(c.wantC));
        EXPECT_TRUE(second.IsEqualTo(c.wantD));
    }
    // A slanted line: the foot of (0, 100) on y = x is (50, 50).
    host::Point3d p(0, 100, 0), q(10, 10, 0);
    EXPECT_TRUE(SnapPointsOntoLine({0, 0, 0}, {100, 100, 0}, p, q));
    EXPECT_NEAR(p.x, 50, 1e-12);
    EXPECT_NEAR(p.y, 50, 1e-12);
    EXPECT_TRUE(q.IsEqualTo({10, 10, 0}));

    host::Point3d r(5, 5, 0), s(7, 7, 0);
    EXPECT_FALSE(SnapPointsOntoLine({1, 1, 0}, {1, 1, 0}, r, s)) << "a line of no length";
    EXPECT_TRUE(r.IsEqualTo({5, 5, 0}));
}

}  // namespace
