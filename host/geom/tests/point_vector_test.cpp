/*
 * Checks the 2D and 3D points and vectors: arithmetic, products, normalising, comparison, angles,
 * rotation and conversion. Comparisons that are given no tolerance read the process-wide one, the
 * single piece of state the tests share. The margins used here, such as 5e-11 against 5e-10,
 * assume its defaults of 1e-10 for points and 1e-12 for vectors. The test that changes it
 * therefore puts it back through ToleranceGuard.
 */
#include "host/geom/point_vector.h"

#include <cmath>

#include "host/geom/angles.h"
#include "host/geom/matrix.h"
#include "host/geom/tests/geom_expect.h"
#include "host/geom/tolerance.h"

using namespace host;
using geomtest::Near;

namespace {

// Restores the global tolerance when a test that changed it ends.
struct ToleranceGuard {
    // A copy, although GetTolerance returns a reference; a reference would follow the next
    // SetTolerance and there would be nothing to restore.
    Tolerance saved = GetTolerance();
    // Runs on an early return from a failed ASSERT as well, so the tests that follow see the
    // former values.
    ~ToleranceGuard() { SetTolerance(saved); }
};

}  // namespace

TEST(PointVector, ArithmeticMixesPointsAndVectors)
{
    const Point3d a(1, 2, 3);
    const Point3d b(4, 6, 3);
    // The difference of two points is a vector, and (3, 4, 0) has length 5, which the length
    // checks below use.
    EXPECT_TRUE(Near(b - a, Vector3d(3, 4, 0)));
    EXPECT_TRUE(Near(a + Vector3d(3, 4, 0), b));
    EXPECT_TRUE(Near(b - Vector3d(3, 4, 0), a));
    EXPECT_DOUBLE_EQ(a.DistanceTo(b), 5.0);
    EXPECT_DOUBLE_EQ((b - a).Length(), 5.0);
    EXPECT_DOUBLE_EQ((b - a).LengthSqrd(), 25.0);
    EXPECT_TRUE(Near(2.0 * Vector3d(1, -2, 3) / 4.0, Vector3d(0.5, -1, 1.5)));
    EXPECT_TRUE(Near(-Vector3d(1, -2, 3) + Vector3d(1, 1, 1), Vector3d(0, 3, -2)));
    // The midpoint, reached by adding half the difference, since the 2D types follow the same
    // point and vector rules.
    EXPECT_TRUE(Near(Point2d(1, 1) + (Point2d(4, 5) - Point2d(1, 1)) * 0.5, Point2d(2.5, 3)));
    EXPECT_DOUBLE_EQ(Point2d(0, 0).DistanceTo(Point2d(-3, 4)), 5.0);
}

TEST(PointVector, DotAndCrossProducts)
{
    EXPECT_TRUE(Near(Vector3d::kXAxis.CrossProduct(Vector3d::kYAxis), Vector3d::kZAxis));
    EXPECT_TRUE(Near(Vector3d::kYAxis.CrossProduct(Vector3d::kXAxis), -Vector3d::kZAxis));
    // By components: 2*6 - 3*5 = -3, 3*4 - 1*6 = 6, 1*5 - 2*4 = -3.
    EXPECT_TRUE(Near(Vector3d(1, 2, 3).CrossProduct(Vector3d(4, 5, 6)), Vector3d(-3, 6, -3)));
    EXPECT_DOUBLE_EQ(Vector3d(1, 2, 3).DotProduct(Vector3d(4, -5, 6)), 12.0);
    // In 2D the cross product is a single number whose sign tells the turning direction.
    EXPECT_DOUBLE_EQ(Vector2d(1, 0).CrossProduct(Vector2d(0, 1)), 1.0);   // counter-clockwise
    EXPECT_DOUBLE_EQ(Vector2d(0, 1).CrossProduct(Vector2d(1, 0)), -1.0);  // clockwise
    EXPECT_DOUBLE_EQ(Vector2d(2, 3).DotProduct(Vector2d(-1, 4)), 10.0);
}

TEST(PointVector, NormalisingAZeroVectorReportsItAndKeepsIt)
{
    Vector3d v(3, 0, 4);
    // Normalize works in place and returns whether it could; Normal leaves its object alone and
    // returns the result.
    EXPECT_TRUE(v.Normalize());
    EXPECT_TRUE(Near(v, Vector3d(0.6, 0, 0.8)));
    EXPECT_TRUE(Near(Vector3d(0, -5, 0).Normal(), Vector3d(0, -1, 0)));

    Vector3d zero;
    EXPECT_FALSE(zero.Normalize());
    // Zero tolerance, because the failed call must not have touched the vector. A division by the
    // zero length would have left NaN here.
    EXPECT_TRUE(Near(zero, Vector3d(), 0.0));
    EXPECT_TRUE(Vector3d().Normal().IsZeroLength());

    // Shorter than the vector tolerance counts as zero and is left as it was.
    Vector3d tiny(1e-13, 0, 0);
    EXPECT_FALSE(tiny.Normalize());
    EXPECT_EQ(tiny.x, 1e-13);

    Vector2d flat(0, 0);
    EXPECT_FALSE(flat.Normalize());
    EXPECT_TRUE(Near(flat, Vector2d(), 0.0));
    Vector2d slanted(-3, 4);
    EXPECT_TRUE(slanted.Normalize());
    EXPECT_TRUE(Near(slanted, Vector2d(-0.6, 0.8)));
    EXPECT_TRUE(Vector2d().Normal().IsZeroLength());
}

TEST(PointVector, EqualityUsesTheTolerance)
{
    const Point3d p(1, 2, 3);
    EXPECT_TRUE(p.IsEqualTo(Point3d(1 + 5e-11, 2, 3)));  // within equalPoint 1e-10
    // Five times the default limit for points. The next check passes because its own tolerance
    // replaces the default: 0.0005 is below 1e-3.
    EXPECT_FALSE(p.IsEqualTo(Point3d(1 + 5e-10, 2, 3)));
    EXPECT_TRUE(p.IsEqualTo(Point3d(1.0005, 2, 3), Tolerance{1e-3, 1e-12}));
    EXPECT_TRUE(Point2d(1, 2).IsEqualTo(Point2d(1, 2 + 5e-11)));
    EXPECT_FALSE(Point2d(1, 2).IsEqualTo(Point2d(1, 2 + 5e-10)));
    EXPECT_TRUE(Vector3d(1, 0, 0).IsEqualTo(Vector3d(1 + 5e-13, 0, 0)));  // within equalVector
    EXPECT_FALSE(Vector3d(1, 0, 0).IsEqualTo(Vector3d(1 + 5e-12, 0, 0)));
    // Vectors use the tighter limit: 5e-12 is too much here, though it would pass between two
    // points.
    EXPECT_FALSE(Vector2d(1, 0).IsEqualTo(Vector2d(1, 5e-12)));
}

TEST(PointVector, TheGlobalToleranceIsTheDefault)
{
    // Has to be declared before SetTolerance is called, as it saves the values in force at its
    // construction.
    ToleranceGuard guard;
    const Point3d a(0, 0, 0);
    // The distance lies between the default limit of 1e-10 and the 1e-3 set below, so the same
    // pair changes from different to equal.
    const Point3d b(0.0005, 0, 0);
    EXPECT_FALSE(a.IsEqualTo(b));
    SetTolerance(Tolerance{1e-3, 1e-6});
    EXPECT_EQ(GetTolerance().equalPoint, 1e-3);
    EXPECT_TRUE(a.IsEqualTo(b));
    // Zero length is judged by equalVector, now 1e-6; under the default of 1e-12 this vector is
    // not zero.
    EXPECT_TRUE(Vector3d(1e-7, 0, 0).IsZeroLength());
}

TEST(PointVector, ParallelAndPerpendicular)
{
    struct Case {
        Vector3d a, b;
        bool parallel, perpendicular;
    };
    // The fifth pair is about 1e-6 radians from parallel, small but far above the vector
    // tolerance, so it must not pass as parallel.
    const Case cases[] = {
        {{1, 1, 0}, {2, 2, 0}, true, false},
        {{1, 1, 0}, {-3, -3, 0}, true, false},  // opposite directions are parallel
        {{1, 0, 0}, {0, 0, 5}, false, true},
        {{1, 1, 1}, {1, -1, 0}, false, true},
        {{1, 0, 0}, {1, 1e-6, 0}, false, false},
        {{0, 0, 0}, {1, 0, 0}, false, false},  // zero is neither
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(geomtest::Show(c.a) + " " + geomtest::Show(c.b));
        EXPECT_EQ(c.a.IsParallelTo(c.b), c.parallel);
        // Swapping the operands must not change the answer.
        EXPECT_EQ(c.b.IsParallelTo(c.a), c.parallel);
        EXPECT_EQ(c.a.IsPerpendicularTo(c.b), c.perpendicular);
        const Vector2d a2 = c.a.ConvertTo2d();
        const Vector2d b2 = c.b.ConvertTo2d();
        // The 2D answer has to agree only for vectors lying in XY. (0, 0, 5), for instance,
        // flattens to a zero vector, which is neither parallel nor perpendicular to anything.
        if (!a2.IsZeroLength() && !b2.IsZeroLength() && c.a.z == 0 && c.b.z == 0) {
            EXPECT_EQ(a2.IsParallelTo(b2), c.parallel);
            EXPECT_EQ(a2.IsPerpendicularTo(b2), c.perpendicular);
        }
    }
}

TEST(PointVector, SignedAngleIn2d)
{
    struct Case {
        Vector2d from, to;
        // Greater than -pi and at most pi, positive when counter-clockwise.
        double expectedRad;
    };
    // (2, 2) points at pi/4 and (0, -3) at -pi/2, so the turn between them is -3pi/4. A zero
    // vector has no direction and gives 0.
    const Case cases[] = {
        {{1, 0}, {0, 1}, kHalfPi},       {{0, 1}, {1, 0}, -kHalfPi}, {{1, 0}, {-1, 0}, kPi},
        {{-1, 0}, {1, 0}, kPi},  // opposite: pi from either side, never -pi
        {{2, 2}, {0, -3}, -3 * kPi / 4}, {{1, 0}, {0, 0}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(geomtest::Show(c.from) + " to " + geomtest::Show(c.to));
        EXPECT_NEAR(c.from.AngleTo(c.to), c.expectedRad, 1e-12);
    }
}

TEST(PointVector, AnglesIn3d)
{
    struct Case {
        Vector3d from, to, reference;
        // unsignedRad runs from 0 to pi and ignores the turning direction. aboutReferenceRad is
        // counted counter-clockwise about the reference from 0 up to a full turn, so a clockwise
        // quarter turn reads 3pi/2.
        double unsignedRad, aboutReferenceRad;
    };
    // Reversing the reference in the second row turns pi/2 into 3pi/2. In the last row the
    // positive sense about X goes from Y to Z, so going from Z to Y takes three quarters of a
    // turn.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, kHalfPi, kHalfPi},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, kHalfPi, 3 * kHalfPi},
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, kHalfPi, 3 * kHalfPi},
        {{1, 1, 0}, {1, 0, 0}, {0, 0, 1}, kPi / 4, 7 * kPi / 4},
        {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.0, 0.0},
        {{1, 0, 0}, {-2, 0, 0}, {0, 0, 1}, kPi, kPi},
        {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, kHalfPi, 3 * kHalfPi},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(geomtest::Show(c.from) + " to " + geomtest::Show(c.to));
        EXPECT_NEAR(c.from.AngleTo(c.to), c.unsignedRad, 1e-12);
        EXPECT_NEAR(c.from.AngleTo(c.to, c.reference), c.aboutReferenceRad, 1e-12);
    }
}

TEST(PointVector, PerpVectorIsAUnitPerpendicular)
{
    // Includes directions along Z and nearly along it, where a cross product with the Z axis alone
    // would vanish or become very short.
    const Vector3d vectors[] = {{0, 0, 1}, {0, 0, -3}, {1, 2, 3}, {5, 0, 0}, {0.001, 0, 1}};
    for (const auto& v : vectors) {
        SCOPED_TRACE(geomtest::Show(v));
        const Vector3d perp = v.PerpVector();
        EXPECT_NEAR(perp.Length(), 1.0, 1e-12);
        EXPECT_NEAR(perp.DotProduct(v), 0.0, 1e-12);
    }
    // No direction is perpendicular to a zero vector, so callers get a zero vector back and not a
    // unit one.
    EXPECT_TRUE(Vector3d().PerpVector().IsZeroLength());
    EXPECT_TRUE(Near(Vector2d(2, 1).PerpVector(), Vector2d(-1, 2)));  // turned counter-clockwise
}

TEST(PointVector, RotatesAboutAnAxis)
{
    EXPECT_TRUE(Near(Vector3d(1, 0, 0).RotateBy(kHalfPi, Vector3d::kZAxis), Vector3d(0, 1, 0)));
    // An axis pointing down reverses the sense of the turn, and its length of 7 does not matter.
    EXPECT_TRUE(Near(Vector3d(1, 0, 0).RotateBy(kHalfPi, Vector3d(0, 0, -7)), Vector3d(0, -1, 0)));
    EXPECT_TRUE(Near(Vector3d(0, 1, 0).RotateBy(kHalfPi, Vector3d::kXAxis), Vector3d(0, 0, 1)));
    // A third of a turn about the diagonal cycles the axes.
    EXPECT_TRUE(Near(Vector3d(1, 0, 0).RotateBy(kTwoPi / 3, Vector3d(1, 1, 1)), Vector3d(0, 1, 0)));
    // A zero axis leaves the vector exactly as it was, as the zero tolerance demands.
    EXPECT_TRUE(Near(Vector3d(1, 2, 3).RotateBy(1.0, Vector3d()), Vector3d(1, 2, 3), 0.0));
    // The offset from the centre in XY is (1, 0); half a turn makes it (-1, 0), giving (0, 1), and
    // z = 4 is kept.
    EXPECT_TRUE(
        Near(Point3d(2, 1, 4).RotateBy(kPi, Vector3d::kZAxis, Point3d(1, 1, 0)), Point3d(0, 1, 4)));
    EXPECT_TRUE(Near(Vector2d(1, 1).RotateBy(kHalfPi), Vector2d(-1, 1)));
    // The offset (2, 0) becomes (0, 2), which added to the centre (1, 1) gives (1, 3).
    EXPECT_TRUE(Near(Point2d(3, 1).RotateBy(kHalfPi, Point2d(1, 1)), Point2d(1, 3)));
}

TEST(PointVector, TransformsAndConversions)
{
    const Matrix3d shift = Matrix3d::Translation(Vector3d(1, 2, 3));
    EXPECT_TRUE(Near(Point3d(1, 1, 1).TransformBy(shift), Point3d(2, 3, 4)));
    EXPECT_TRUE(Near(Vector3d(1, 1, 1).TransformBy(shift), Vector3d(1, 1, 1)));  // no translation
    // A 2D point takes the x and y of the shift, and the z part is lost.
    EXPECT_TRUE(Near(Point2d(1, 1).TransformBy(shift), Point2d(2, 3)));
    EXPECT_TRUE(Near(Vector2d(1, 1).TransformBy(shift), Vector2d(1, 1)));
    const Matrix3d turn = Matrix3d::Rotation(kHalfPi, Vector3d::kZAxis);
    EXPECT_TRUE(Near(Vector2d(1, 0).TransformBy(turn), Vector2d(0, 1)));

    // Conversions copy or drop coordinates without arithmetic, so they are compared with zero
    // tolerance.
    EXPECT_TRUE(Near(Point3d(1, 2, 3).ConvertTo2d(), Point2d(1, 2), 0.0));
    EXPECT_TRUE(Near(Point2d(1, 2).ConvertTo3d(), Point3d(1, 2, 0), 0.0));
    // The argument supplies the new z, which is 0 when left out.
    EXPECT_TRUE(Near(Point2d(1, 2).ConvertTo3d(7), Point3d(1, 2, 7), 0.0));
    EXPECT_TRUE(Near(Vector3d(4, 5, 6).ConvertTo2d(), Vector2d(4, 5), 0.0));
    EXPECT_TRUE(Near(Vector2d(4, 5).ConvertTo3d(-1), Vector3d(4, 5, -1), 0.0));
    EXPECT_TRUE(Near(Point3d::kOrigin + Vector3d::kXAxis + Vector3d::kYAxis + Vector3d::kZAxis,
                     Point3d(1, 1, 1), 0.0));
    EXPECT_TRUE(Near(Point2d::kOrigin + Vector2d::kXAxis - Vector2d::kYAxis, Point2d(1, -1), 0.0));
}
