// The reference geometry the outline tests lean on: a fault in copying outlines to the library
// (a hole dropped, an orientation lost) would let every outline check pass or fail wrongly.
#include "ductform/tests/reference_geometry.h"

#include <gtest/gtest.h>

namespace {

namespace rg = ductform::test::reference;

rg::Ring Square(double x0, double y0, double side)
{
    // The corners are listed anticlockwise for a positive side, so it is Correct that makes the
    // ring clockwise; it is already closed.
    rg::Ring ring{{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}, {x0, y0}};
    rg::Correct(ring);
    return ring;
}

TEST(ReferenceGeometry, AreasOfRingsPolygonsAndRegions)
{
    rg::Polygon holed;
    holed.outer() = Square(0, 0, 10);
    holed.inners().push_back(Square(2, 2, 2));
    // Square hands back a clockwise hole, which would add its area; Correct turns it the other
    // way, giving 100 - 4 = 96.
    rg::Correct(holed);
    EXPECT_DOUBLE_EQ(rg::Area(Square(0, 0, 10)), 100.0);
    EXPECT_DOUBLE_EQ(rg::Area(holed), 96.0);
    EXPECT_DOUBLE_EQ(rg::Area(rg::Region{holed}), 96.0);

    // An anticlockwise ring measures negative until Correct turns it.
    const rg::Ring clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}};
    rg::Ring turned{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    EXPECT_DOUBLE_EQ(rg::Area(clockwise), 1.0);
    EXPECT_DOUBLE_EQ(rg::Area(turned), -1.0);
    rg::Correct(turned);
    EXPECT_DOUBLE_EQ(rg::Area(turned), 1.0);
}

TEST(ReferenceGeometry, UnionsAndDifferencesOfOverlappingSquares)
{
    rg::Region both;
    rg::Union(Square(0, 0, 10), Square(5, 5, 10), both);
    // The squares share a 5 by 5 corner: 100 + 100 - 25 = 175. Taking the first square away again
    // leaves 75.
    EXPECT_DOUBLE_EQ(rg::Area(both), 175.0);
    rg::Region difference;
    rg::SymDifference(both, Square(0, 0, 10), difference);
    EXPECT_DOUBLE_EQ(rg::Area(difference), 75.0);
    // The region still holds the previous result here, so an area near 0 also shows that the
    // output is replaced and not added to.
    rg::SymDifference(both, both, difference);
    EXPECT_NEAR(rg::Area(difference), 0.0, 1e-9);
}

TEST(ReferenceGeometry, DistancesAreZeroInsideAreasOnly)
{
    const rg::Ring square = Square(0, 0, 10);
    const rg::Point inside(5, 5), outside(13, 5);
    EXPECT_DOUBLE_EQ(rg::Distance(inside, square), 0.0);
    EXPECT_DOUBLE_EQ(rg::Distance(outside, square), 3.0);
    // The ring's closing point comes along, so the line has all four sides, each 5 from the
    // centre.
    const rg::Line boundary(square.begin(), square.end());
    EXPECT_DOUBLE_EQ(rg::Distance(inside, boundary), 5.0);
    // The nearest point is the end (10, 0), so the distance is the root of 3² + 5² = 34.
    EXPECT_DOUBLE_EQ(rg::Distance(outside, rg::Segment({0, 0}, {10, 0})), 5.830951894845301);
    EXPECT_TRUE(rg::Within(inside, square));
    EXPECT_FALSE(rg::Within(rg::Point(10, 5), square));
    rg::Polygon holed;
    holed.outer() = square;
    holed.inners().push_back(Square(4, 4, 2));
    rg::Correct(holed);
    EXPECT_FALSE(rg::Within(inside, holed));
    // The hole spans 4 to 6 both ways, so its centre is outside the area and 1 from the nearest
    // edge.
    EXPECT_DOUBLE_EQ(rg::Distance(inside, holed), 1.0);
}

TEST(ReferenceGeometry, HullAndValidity)
{
    rg::Ring hull;
    // The point (2, 1) lies inside the 4 by 4 square of the others and must not become a corner.
    rg::ConvexHull({{0, 0}, {4, 0}, {2, 1}, {4, 4}, {0, 4}}, hull);
    EXPECT_DOUBLE_EQ(rg::Area(hull), 16.0);
    rg::Polygon bow;
    // The outline crosses itself at (1, 1), which no valid polygon may do.
    bow.outer() = rg::Ring{{0, 0}, {2, 2}, {2, 0}, {0, 2}, {0, 0}};
    std::string why;
    EXPECT_FALSE(rg::IsValid(bow, &why));
    EXPECT_FALSE(why.empty());
    rg::Polygon square;
    square.outer() = Square(0, 0, 1);
    EXPECT_TRUE(rg::IsValid(square));
}

}  // namespace
