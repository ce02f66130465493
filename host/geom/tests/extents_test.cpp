/*
 * Checks how axis-aligned boxes in 3D and 2D start empty, grow, change size and follow a
 * transformation. Boxes that only gather points or other boxes are compared with tolerance 0,
 * because their corners are copies of input coordinates. Expanded and transformed boxes go through
 * arithmetic, so they are compared with the default tolerance. Several tests change one box step
 * by step, so each expectation there depends on the calls before it.
 */
#include "host/geom/extents.h"

#include <cmath>

#include "host/geom/angles.h"
#include "host/geom/matrix.h"
#include "host/geom/tests/geom_expect.h"

using namespace host;
using geomtest::Near;

TEST(Extents3d, StartsEmptyAndStaysEmptyUntilAPointArrives)
{
    Extents3d box;
    EXPECT_FALSE(box.IsValid());
    EXPECT_FALSE(box.Contains(Point3d(0, 0, 0)));
    // None of these three calls brings in a point, so none may turn the empty box into a valid
    // one.
    box.AddExtents(Extents3d());
    box.Expand(5.0);
    box.TransformBy(Matrix3d::Scaling(2.0));
    EXPECT_FALSE(box.IsValid());

    box.AddPoint(Point3d(1, 2, 3));
    ASSERT_TRUE(box.IsValid());
    // One point makes a box of zero size whose two corners coincide, and that counts as valid.
    EXPECT_TRUE(Near(box.Min(), Point3d(1, 2, 3), 0.0));
    EXPECT_TRUE(Near(box.Max(), Point3d(1, 2, 3), 0.0));
    EXPECT_TRUE(box.Contains(Point3d(1, 2, 3)));
}

TEST(Extents3d, GrowsToHoldPointsAndBoxes)
{
    Extents3d box(Point3d(4, -1, 2), Point3d(1, 3, 0));  // corners in any order
    EXPECT_TRUE(Near(box.Min(), Point3d(1, -1, 0), 0.0));
    EXPECT_TRUE(Near(box.Max(), Point3d(4, 3, 2), 0.0));

    box.AddPoint(Point3d(2, 5, -3));
    EXPECT_TRUE(Near(box.Min(), Point3d(1, -1, -3), 0.0));
    EXPECT_TRUE(Near(box.Max(), Point3d(4, 5, 2), 0.0));

    // Only the lowest x (1 to -2) and the highest z (2 to 9) move; the other four sides already
    // reach far enough.
    box.AddExtents(Extents3d(Point3d(-2, 0, 0), Point3d(0, 1, 9)));
    EXPECT_TRUE(Near(box.Min(), Point3d(-2, -1, -3), 0.0));
    EXPECT_TRUE(Near(box.Max(), Point3d(4, 5, 9), 0.0));

    // An empty box must add nothing of its own, so the result is exactly the box added.
    Extents3d empty;
    empty.AddExtents(box);
    EXPECT_TRUE(Near(empty.Min(), box.Min(), 0.0));
    EXPECT_TRUE(Near(empty.Max(), box.Max(), 0.0));
}

TEST(Extents3d, ContainsTheBorderWithinTolerance)
{
    const Extents3d box(Point3d(0, 0, 0), Point3d(1, 1, 1));
    struct Case {
        Point3d p;
        bool inside;
    };
    // A point 5e-11 outside is accepted and one 1e-9 outside is not, which brackets the default
    // tolerance.
    const Case cases[] = {
        {{0.5, 0.5, 0.5}, true},   {{0, 0, 0}, true},         {{1, 1, 1}, true},
        {{1 + 5e-11, 0, 0}, true}, {{1 + 1e-9, 0, 0}, false}, {{0.5, -0.1, 0.5}, false},
        {{0.5, 0.5, 1.5}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(geomtest::Show(c.p));
        EXPECT_EQ(box.Contains(c.p), c.inside);
    }
    // The point lies 0.05 outside in x, within the 0.1 given here.
    EXPECT_TRUE(box.Contains(Point3d(1.05, 0, 0), Tolerance{0.1, 1e-12}));
}

TEST(Extents3d, ExpandMovesEverySide)
{
    Extents3d box(Point3d(0, 0, 0), Point3d(4, 2, 1));
    box.Expand(1.0);
    EXPECT_TRUE(Near(box.Min(), Point3d(-1, -1, -1)));
    EXPECT_TRUE(Near(box.Max(), Point3d(5, 3, 2)));
    // From (-1, -1, -1) and (5, 3, 2), x shrinks to 1..3, the y sides meet at 1, and z would run
    // from 1 to 0, so both its sides settle at 0.5.
    box.Expand(-2.0);  // y and z would cross over: they stop at their middle
    EXPECT_TRUE(Near(box.Min(), Point3d(1, 1, 0.5)));
    EXPECT_TRUE(Near(box.Max(), Point3d(3, 1, 0.5)));
    EXPECT_TRUE(box.IsValid());
}

TEST(Extents3d, TransformByBoundsTheEightTransformedCorners)
{
    struct Case {
        const char* name;
        Matrix3d m;
        Point3d min, max;
    };
    // Turned by 45 degrees, the corner (1, 0) goes to (h, h), (0, 1) to (-h, h) and (1, 1) to (0,
    // 2h), which gives the bounds of that case.
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        {"moved", Matrix3d::Translation(Vector3d(10, 20, 30)), {10, 20, 30}, {11, 21, 31}},
        {"scaled about the centre",
         Matrix3d::Scaling(3.0, Point3d(0.5, 0.5, 0.5)),
         {-1, -1, -1},
         {2, 2, 2}},
        {"turned 45 degrees about Z",
         Matrix3d::Rotation(kPi / 4, Vector3d::kZAxis),
         {-h, 0, 0},
         {h, 2 * h, 1}},
        {"turned a quarter about X",
         Matrix3d::Rotation(kHalfPi, Vector3d::kXAxis),
         {0, -1, 0},
         {1, 0, 1}},
        {"mirrored in x = 0",
         Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(0, 1, 0)),
         {-1, 0, 0},
         {0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // TransformBy changes the box in place, so each case starts from a new unit cube.
        Extents3d box(Point3d(0, 0, 0), Point3d(1, 1, 1));
        box.TransformBy(c.m);
        ASSERT_TRUE(box.IsValid());
        EXPECT_TRUE(Near(box.Min(), c.min));
        EXPECT_TRUE(Near(box.Max(), c.max));
    }
}

TEST(Extents2d, BehavesLikeTheThreeDimensionalBox)
{
    Extents2d box;
    EXPECT_FALSE(box.IsValid());
    EXPECT_FALSE(box.Contains(Point2d(0, 0)));
    box.AddPoint(Point2d(3, 1));
    box.AddPoint(Point2d(-1, 2));
    // The corner mixes both points: x comes from the second and y from the first.
    EXPECT_TRUE(Near(box.Min(), Point2d(-1, 1), 0.0));
    EXPECT_TRUE(Near(box.Max(), Point2d(3, 2), 0.0));
    EXPECT_TRUE(box.Contains(Point2d(0, 1.5)));
    EXPECT_FALSE(box.Contains(Point2d(0, 2.5)));

    // The corners are given high to low and have to be sorted into 4..5 and -1..0 first.
    box.AddExtents(Extents2d(Point2d(5, 0), Point2d(4, -1)));
    EXPECT_TRUE(Near(box.Min(), Point2d(-1, -1), 0.0));
    EXPECT_TRUE(Near(box.Max(), Point2d(5, 2), 0.0));

    box.Expand(0.5);
    EXPECT_TRUE(Near(box.Min(), Point2d(-1.5, -1.5)));
    EXPECT_TRUE(Near(box.Max(), Point2d(5.5, 2.5)));

    Extents2d square(Point2d(0, 0), Point2d(2, 2));
    // A quarter turn about (2, 2) takes (x, y) to (4 - y, x), so (0, 0) lands on (4, 0) and (2, 2)
    // stays.
    square.TransformBy(Matrix3d::Rotation(kHalfPi, Vector3d::kZAxis, Point3d(2, 2, 0)));
    EXPECT_TRUE(Near(square.Min(), Point2d(2, 0)));
    EXPECT_TRUE(Near(square.Max(), Point2d(4, 2)));
}
