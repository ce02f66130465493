// The outlines the route selection filter hands the host for exploded route pieces, and the
// inside test against a crossing outline, including rays through polygon corners.
#include "tarvo/app/route_polygons.h"

#include "tarvo/app/route_filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Points = std::vector<host::Point3d>;

// Corners are compared in order, so the right outline listed from another starting corner fails.
// Heights are compared too, because some expected corners differ only in the z they carry.
void ExpectPoints(const Points& actual, const Points& expected)
{
    // The sizes are asserted first because the loop indexes expected by the size of actual. On a
    // mismatch only this helper returns; the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9);
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-9);
    }
}

const Points kSquare{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
// Two opposite corners lie on the x axis, so a ray along y = 0 runs exactly through (-10, 0) and
// (10, 0).
const Points kDiamond{{0, -10, 0}, {10, 0, 0}, {0, 10, 0}, {-10, 0, 0}};
// The apex is at (5, 0) and the rest lies below it, so a ray along y = 0 touches this one point
// without entering the triangle.
const Points kApexUp{{0, -10, 0}, {10, -10, 0}, {5, 0, 0}};
// A crossing window over the end x = 1000 of a pipe along the x axis.
const Points kWindow{{900, -50, 0}, {1100, -50, 0}, {1100, 50, 0}, {900, 50, 0}};

TEST(RoutePolygons, BoundingRectangleGivesItsFourCornersInOrder)
{
    // The points span x -3 to 4, y -1 to 5 and z 0 to 7. The corners run upper right, upper left,
    // lower left, lower right; the lower left one carries the least z, the other three the
    // greatest.
    ExpectPoints(BoundingRectangle({{1, 5, 2}, {-3, 2, 7}, {4, -1, 0}}),
                 {{4, 5, 7}, {-3, 5, 7}, {-3, -1, 0}, {4, -1, 7}});
    EXPECT_TRUE(BoundingRectangle({}).empty());
}

// The ray runs towards +x and an odd number of crossings means inside. A corner belongs to two
// edges, so from (-5, 0) in the diamond the far corner has to count as one crossing, and from
// (-20, 0) the two corners as two. An apex that is merely touched must not leave the count odd.
TEST(RoutePolygons, PointInPolygonCountsRayCornerHitsOnce)
{
    struct Case {
        const char* name;
        const Points* polygon;
        host::Point3d p;
        bool inside;
    };
    const Case cases[] = {
        {"square centre", &kSquare, {5, 5, 0}, true},
        {"right of square", &kSquare, {15, 5, 0}, false},
        {"left of square, two edges crossed", &kSquare, {-5, 5, 0}, false},
        {"ray along the bottom edge", &kSquare, {-5, 0, 0}, false},
        {"ray through the far corner from inside", &kDiamond, {-5, 0, 0}, true},
        {"ray through the near and far corners", &kDiamond, {-20, 0, 0}, false},
        {"inside, ray clear of corners", &kDiamond, {5, -2, 0}, true},
        {"ray touching an apex only", &kApexUp, {0, 0, 0}, false},
        {"inside the apex triangle", &kApexUp, {5, -5, 0}, true},
        {"height plays no part", &kSquare, {5, 5, 300}, true},
        {"too few vertices", nullptr, {0, 0, 0}, false},
    };
    const Points line{{0, 0, 0}, {10, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null polygon stands for a list of one vertex, which holds no point, not even that
        // vertex itself. The extra length of 1e7 carries the ray well past these shapes, so its
        // end decides nothing here.
        EXPECT_EQ(IsPointInPolygon(c.polygon ? *c.polygon : Points{line[0]}, c.p, 1e7), c.inside);
    }
}

TEST(RoutePolygons, PointInPolygonRayEndsAtExtentsDiagonalPlusExtra)
{
    // From x = -5 the bare diagonal (about 14.1) ends the ray before the far edge at x = 10, so
    // only the near edge is crossed; one unit more reaches both.
    struct Case {
        host::Point3d p;
        double extra;
        bool inside;
    };
    // From x = -100 the bare ray stops near x = -85.9, short of the square, and crosses nothing;
    // with 1e7 more it crosses both sides. Either count is even, so both give outside.
    for (const Case& c : {Case{{-5, 5, 0}, 0.0, true}, Case{{-5, 5, 0}, 1.0, false},
                          Case{{-100, 5, 0}, 0.0, false}, Case{{-100, 5, 0}, 1e7, false}}) {
        SCOPED_TRACE(::testing::Message() << c.p.x << " + " << c.extra);
        EXPECT_EQ(IsPointInPolygon(kSquare, c.p, c.extra), c.inside);
    }
}

// For an axis-parallel segment the first point lies 100 past b and 100 to its left, the second 100
// to the right of a. Along +x from 0 to 100 that gives (200, 100) and (0, -100). The +y case shows
// that the first point has z = 0 while the second keeps the z of a.
TEST(RoutePolygons, SegmentBoxByDirection)
{
    struct Case {
        const char* name;
        host::Point3d a, b;
        host::Point3d first, second;
    };
    // A diagonal segment gets no sideways margin: the result is a itself and b moved 100 further
    // along the line, which is 100 / sqrt(2), about 70.7, in both x and y.
    const double r = 100.0 / std::sqrt(2.0);
    const Case cases[] = {
        {"along +x", {0, 0, 0}, {100, 0, 0}, {200, 100, 0}, {0, -100, 0}},
        {"along -x", {100, 0, 0}, {0, 0, 0}, {-100, -100, 0}, {100, 100, 0}},
        {"along +y", {0, 0, 5}, {0, 50, 5}, {-100, 150, 0}, {100, 0, 5}},
        {"diagonal", {0, 0, 0}, {100, 100, 0}, {0, 0, 0}, {100 + r, 100 + r, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto box = SegmentBox(c.a, c.b);
        ExpectPoints({box.first, box.second}, {c.first, c.second});
    }
}

// The tolerance is one-sided: 0.1 degrees past an axis still gives the box, 0.1 degrees short of
// it does not, and neither does 0.3 degrees past.
TEST(RoutePolygons, SegmentBoxTakesOnlyDirectionsJustPastAQuarterTurnAsAxisParallel)
{
    const double degree = 3.14159265358979323846 / 180.0;
    struct Case {
        const char* name;
        double angleDeg;
        bool box;
    };
    const Case cases[] = {
        {"0.1 degrees past +x", 0.1, true},
        {"0.1 degrees past +y", 90.1, true},
        {"0.3 degrees past +x", 0.3, false},
        {"0.1 degrees short of +x", -0.1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::Point3d a{10, 20, 0};
        const host::Point3d b{10 + 100 * std::cos(c.angleDeg * degree),
                              20 + 100 * std::sin(c.angleDeg * degree), 0};
        const auto box = SegmentBox(a, b);
        // The plain form starts at a; the box form starts 100 units to the side of the far end.
        EXPECT_EQ(box.first.DistanceTo(a) < 1e-9, !c.box);
        if (c.box) {
            // In the box form the second point is a moved 100 sideways; in the plain form it would
            // be 200 from a, the segment's 100 plus the 100 beyond its end.
            EXPECT_NEAR(box.second.DistanceTo(a), 100.0, 1e-9);
        }
    }
}

TEST(RoutePolygons, LinePolygonAgainstACrossingWindow)
{
    struct Case {
        const char* name;
        host::Point3d s, e;
        bool close;
        Points expected;
    };
    // The half of the line nearer the window, x = 500 to 1000, is carried 100 past the end and 100
    // to each side.
    const Points endBox{{1100, 100, 0}, {500, 100, 0}, {500, -100, 0}, {1100, -100, 0}};
    const Case cases[] = {
        {"end inside: midpoint to past the end", {0, 0, 0}, {1000, 0, 0}, true, endBox},
        {"start inside: the same box", {1000, 0, 0}, {0, 0, 0}, true, endBox},
        {"end inside, open", {0, 0, 0}, {1000, 0, 0}, false, {{1100, 100, 0}, {500, -100, 0}}},
        {"both inside",
         {950, 0, 0},
         {1050, 0, 0},
         true,
         {{1150, 100, 0}, {850, 100, 0}, {850, -100, 0}, {1150, -100, 0}}},
        {"both inside, open",
         {950, 0, 0},
         {1050, 0, 0},
         false,
         {{1150, 100, 0}, {950, -100, 0}, {850, -100, 0}, {1050, 100, 0}}},
        {"neither inside, closed gives the window", {0, 100, 0}, {500, 100, 0}, true, kWindow},
        {"neither inside, open gives nothing", {0, 100, 0}, {500, 100, 0}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The open form lists the raw SegmentBox points, the closed form the rectangle around
        // them. With both ends inside there are two pairs, one for each direction of the segment:
        // (1150, 100), (950, -100), then (850, -100), (1050, 100).
        ExpectPoints(LinePolygon(c.s, c.e, kWindow, c.close), c.expected);
    }
}

TEST(RoutePolygons, PolylinePolygonBoundsTheBoxesOfEveryEdge)
{
    const Points inside{{950, -10, 0}, {1050, -10, 0}, {1050, 10, 0}, {950, 10, 0}};
    // All four corners are inside the window, so every edge adds a margin of 100 on all sides: x
    // 950 to 1050 becomes 850 to 1150, and y -10 to 10 becomes -110 to 110.
    ExpectPoints(PolylinePolygon(inside, kWindow),
                 {{1150, 110, 0}, {850, 110, 0}, {850, -110, 0}, {1150, -110, 0}});
    // Only the edges that end in the window give boxes; the closing edge back to the start
    // lies outside.
    const Points across{{0, 0, 0}, {1000, 0, 0}, {1000, -500, 0}};
    // The first edge gives x 500 to 1100 and y -100 to 100. The second runs from its midpoint
    // (1000, -250) to 100 above its start, giving x 900 to 1100 and y -250 to 100. The result
    // bounds both.
    ExpectPoints(PolylinePolygon(across, kWindow),
                 {{1100, 100, 0}, {500, 100, 0}, {500, -250, 0}, {1100, -250, 0}});
    const Points outside{{0, 0, 0}, {100, 0, 0}};
    // No edge has an end in the window, so the result is empty; the window itself is not handed
    // back as the closed LinePolygon does.
    EXPECT_TRUE(PolylinePolygon(outside, kWindow).empty());
}

TEST(RoutePolygons, FindPolygonOfPieceGivesTheFirstSelectionHoldingIt)
{
    const auto a = host::ObjectId::Make(1, 1);
    const auto b = host::ObjectId::Make(1, 2);
    const auto c = host::ObjectId::Make(1, 3);
    CSSGetFilter filter;
    // The piece c is in the second and the third selection, so the expected index 1 shows that the
    // earliest match wins; an id found in none of them gives -1.
    filter.polygonSelections = {{a}, {b, c}, {c}};
    struct Case {
        host::ObjectId id;
        int index;
    };
    for (const Case& k : {Case{a, 0}, Case{c, 1}, Case{host::ObjectId::Make(1, 9), -1}}) {
        SCOPED_TRACE(k.index);
        EXPECT_EQ(FindPolygonOfPiece(filter, k.id), k.index);
    }
    EXPECT_EQ(FindPolygonOfPiece(CSSGetFilter{}, a), -1);
}

}  // namespace
}  // namespace tarvo::testing
