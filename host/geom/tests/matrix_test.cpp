/*
 * Checks Matrix3d: inverses and determinants, the order of composition, the factories for
 * rotation, scaling, mirroring and coordinate systems, and the queries that read a matrix back.
 * Several tests start from a default-constructed matrix and set a few elements, which relies on
 * that matrix being the identity. The expected values also fix the layout: axes are the first
 * three columns, the translation is the fourth, and the element at (3, 3) is the weight points are
 * divided by. InvertibleMatrices supplies the inverse test; the other tests hold their own
 * hand-worked values.
 */
#include "host/geom/matrix.h"

#include <cmath>
#include <string>
#include <vector>

#include "host/geom/angles.h"
#include "host/geom/tests/geom_expect.h"

using namespace host;
using geomtest::Near;
using geomtest::NearMatrix;

namespace {

struct NamedMatrix {
    std::string name;
    Matrix3d matrix;
};

// A spread of invertible transforms, each built from one factory or a composition.
std::vector<NamedMatrix> InvertibleMatrices()
{
    // Used twice below, alone and inside the composition. The axis is not of unit length, so the
    // factory has to normalise it for the result to be a plain rotation.
    const Matrix3d rotation = Matrix3d::Rotation(0.7, Vector3d(1, -2, 0.5), Point3d(3, 4, 5));
    return {
        {"identity", Matrix3d::Identity()},
        {"translation", Matrix3d::Translation(Vector3d(10, -20, 30))},
        {"rotation about a centre", rotation},
        {"scaling about a centre", Matrix3d::Scaling(2.5, Point3d(-1, 2, 3))},
        {"tiny scaling", Matrix3d::Scaling(1e-6)},
        {"mirror in a plane", Matrix3d::Mirroring(Plane{Point3d(1, 2, 3), Vector3d(1, 1, 0)})},
        {"mirror in a line", Matrix3d::Mirroring(Point3d(0, 1, 0), Point3d(2, 5, 0))},
        {"plane to world", Matrix3d::PlaneToWorld(Vector3d(0.3, -0.4, 0.8))},
        {"aligned, skewed axes",
         Matrix3d::AlignCoordSys(Point3d(1, 1, 1), Vector3d(2, 0, 0), Vector3d(1, 1, 0),
                                 Vector3d(0, 0, 3), Point3d(5, 0, 0), Vector3d(0, 1, 0),
                                 Vector3d(-1, 0, 0), Vector3d(0, 0, 1))},
        {"composition", Matrix3d::Translation(Vector3d(7, 8, 9)) * rotation *
                            Matrix3d::Scaling(0.5, Point3d(1, 0, 0))},
    };
}

}  // namespace

TEST(Matrix3d, ComposingWithTheInverseGivesTheIdentity)
{
    for (const auto& [name, m] : InvertibleMatrices()) {
        SCOPED_TRACE(name);
        const auto inverse = m.Inverse();
        // Must hold before the dereferences below. The tiny scaling has a determinant of 1e-18 and
        // still has to be inverted, so singularity cannot be judged by comparing the determinant
        // with a fixed small limit.
        ASSERT_TRUE(inverse.has_value());
        // Both orders are compared with the identity because rounding can differ between the two
        // products.
        EXPECT_TRUE(NearMatrix(m * *inverse, Matrix3d::Identity()));
        EXPECT_TRUE(NearMatrix(*inverse * m, Matrix3d::Identity()));
        // And the inverse undoes the transform of a point.
        const Point3d p(1.5, -2.5, 4);
        // p has three different nonzero coordinates, so a swapped axis or a lost translation would
        // show.
        EXPECT_TRUE(Near(inverse->Apply(m.Apply(p)), p));
    }
}

TEST(Matrix3d, InverseReportsASingularMatrix)
{
    Matrix3d flatten;  // projects onto the XY plane
    // The rest stays as in the identity, so z is lost and no inverse could restore it.
    flatten(2, 2) = 0.0;
    Matrix3d allZero;
    // Clears the weight at (3, 3) too, which the zero scaling above it in the table does not do to
    // its own matrix.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            allZero(row, col) = 0.0;
    Matrix3d dependent;  // the Z axis column equals the X axis column
    // Columns 0 and 2 are now both (1, 0, 0), so X and Z are sent the same way although neither
    // column is zero.
    dependent(0, 2) = 1.0;
    dependent(2, 2) = 0.0;
    const NamedMatrix cases[] = {
        {"zero scaling", Matrix3d::Scaling(0.0, Point3d(1, 2, 3))},
        {"flattening", flatten},
        {"all zero", allZero},
        {"dependent columns", dependent},
    };
    for (const auto& [name, m] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m.Inverse().has_value());
        // A determinant near zero does not prove a matrix singular (see the tiny scaling above),
        // so this comes in addition to the missing inverse.
        EXPECT_NEAR(m.Determinant(), 0.0, 1e-15);
    }
}

TEST(Matrix3d, Determinant)
{
    // Three axes scaled by 2 give 2 * 2 * 2 = 8; the centre affects just the translation column,
    // which does not enter the determinant here.
    EXPECT_NEAR(Matrix3d::Scaling(2.0, Point3d(5, 5, 5)).Determinant(), 8.0, 1e-12);
    EXPECT_NEAR(Matrix3d::Rotation(1.2, Vector3d(1, 1, 0)).Determinant(), 1.0, 1e-12);
    EXPECT_NEAR(Matrix3d::Translation(Vector3d(4, 5, 6)).Determinant(), 1.0, 1e-12);
    // Mirroring in a line keeps z and reverses one direction in XY, hence -1. A half turn about
    // the same line in space would give +1.
    EXPECT_NEAR(Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(1, 2, 0)).Determinant(), -1.0, 1e-12);
    // Mirroring through a point reverses three axes, and (-1) cubed is -1.
    EXPECT_NEAR(Matrix3d::Mirroring(Point3d(1, 1, 1)).Determinant(), -1.0, 1e-12);
    Matrix3d swapped;  // X and Y swapped: one row exchange, so the sign flips
    swapped(0, 0) = swapped(1, 1) = 0.0;
    // The two exchanged elements multiply to 3 * 3 = 9 and the exchange negates it; z and the
    // weight stay 1.
    swapped(0, 1) = swapped(1, 0) = 3.0;
    EXPECT_NEAR(swapped.Determinant(), -9.0, 1e-12);
}

TEST(Matrix3d, ComposesRightToLeft)
{
    const Matrix3d shift = Matrix3d::Translation(Vector3d(1, 0, 0));
    const Matrix3d turn = Matrix3d::Rotation(kHalfPi, Vector3d::kZAxis);
    // The turn takes (1, 0, 0) to (0, 1, 0) and the shift then adds 1 to x.
    EXPECT_TRUE(Near((shift * turn).Apply(Point3d(1, 0, 0)), Point3d(1, 1, 0)));  // turn first
    // The shift gives (2, 0, 0) and the turn swings that onto the Y axis at (0, 2, 0).
    EXPECT_TRUE(Near((turn * shift).Apply(Point3d(1, 0, 0)), Point3d(0, 2, 0)));  // shift first
    Matrix3d accumulated = shift;
    // The operand goes on the right, so turn now acts before the shift that was already there.
    accumulated *= turn;
    EXPECT_TRUE(NearMatrix(accumulated, shift * turn));
    EXPECT_TRUE(Near(shift * Point3d(0, 0, 0), Point3d(1, 0, 0)));
    // The translation moves points but leaves vectors as they are.
    EXPECT_TRUE(Near(shift * Vector3d(0, 1, 0), Vector3d(0, 1, 0)));
}

TEST(Matrix3d, RotatesAboutACentre)
{
    struct Case {
        double angleRad;
        Vector3d axis;
        Point3d center, from, expected;
    };
    // Positive angles turn counter-clockwise when seen with the axis pointing at the viewer. In
    // the first row the offset from the centre is (1, 0, 0), a quarter turn makes it (0, 1, 0),
    // and adding the centre (1, 1, 0) back gives (1, 2, 0).
    const Case cases[] = {
        {kHalfPi, {0, 0, 1}, {1, 1, 0}, {2, 1, 0}, {1, 2, 0}},
        {kHalfPi, {0, 0, 1}, {1, 1, 0}, {1, 1, 5}, {1, 1, 5}},  // on the axis: fixed
        {-kHalfPi, {0, 0, 1}, {1, 1, 0}, {2, 1, 3}, {1, 0, 3}},
        {kPi, {1, 0, 0}, {0, 1, 0}, {0, 2, 0}, {0, 0, 0}},
        {kPi, {1, 0, 0}, {0, 1, 0}, {7, 1, 1}, {7, 1, -1}},
        {kHalfPi, {0, 3, 0}, {0, 0, 2}, {1, 0, 2}, {0, 0, 1}},  // axis length does not matter
        {1.0, {0, 0, 0}, {4, 4, 4}, {1, 2, 3}, {1, 2, 3}},      // zero axis: identity
    };
    for (const auto& c : cases) {
        // The starting point is what names the row in a failure, so a new row should use one that
        // is not in the table yet.
        SCOPED_TRACE(geomtest::Show(c.from));
        EXPECT_TRUE(
            Near(Matrix3d::Rotation(c.angleRad, c.axis, c.center).Apply(c.from), c.expected));
    }
}

TEST(Matrix3d, ScalesAboutACentre)
{
    const Matrix3d m = Matrix3d::Scaling(3.0, Point3d(1, 1, 1));
    EXPECT_TRUE(Near(m.Apply(Point3d(1, 1, 1)), Point3d(1, 1, 1)));
    // The offset from the centre, (1, 0, -1), becomes (3, 0, -3), which lands on (4, 1, -2).
    EXPECT_TRUE(Near(m.Apply(Point3d(2, 1, 0)), Point3d(4, 1, -2)));
    // A vector is scaled too, but the centre has no effect on it.
    EXPECT_TRUE(Near(m.Apply(Vector3d(1, 0, 0)), Vector3d(3, 0, 0)));
}

TEST(Matrix3d, Mirrors)
{
    struct Case {
        std::string name;
        // Built by one of three Mirroring overloads: two points give a line in XY, a plane gives a
        // reflection in space, and one point gives an inversion through it.
        Matrix3d m;
        Point3d from, expected;
    };
    // For the line overload the z of the two points is ignored, so (1, 1, 0) and (1, 1, 5)
    // coincide and yield the identity. Through a point c the image of p is 2c - p: (2, 2, 2) - (0,
    // 0, 3) = (2, 2, -1). In the slanted plane, (1, 0, 2) loses twice its part along the normal,
    // (1, 1, 0), leaving (0, -1, 2).
    const Case cases[] = {
        {"diagonal line keeps z",
         Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(1, 1, 9)),
         {1, 0, 5},
         {0, 1, 5}},
        {"vertical line x = 2",
         Matrix3d::Mirroring(Point3d(2, -1, 0), Point3d(2, 3, 0)),
         {0, 0, 0},
         {4, 0, 0}},
        {"point on the line stays",
         Matrix3d::Mirroring(Point3d(2, -1, 0), Point3d(2, 3, 0)),
         {2, 7, 1},
         {2, 7, 1}},
        {"plane z = 1",
         Matrix3d::Mirroring(Plane{Point3d(9, 9, 1), Vector3d(0, 0, 2)}),
         {3, 4, 5},
         {3, 4, -3}},
        {"slanted plane through origin",
         Matrix3d::Mirroring(Plane{Point3d(), Vector3d(1, 1, 0)}),
         {1, 0, 2},
         {0, -1, 2}},
        {"through a point", Matrix3d::Mirroring(Point3d(1, 1, 1)), {0, 0, 3}, {2, 2, -1}},
        {"coinciding line points: identity",
         Matrix3d::Mirroring(Point3d(1, 1, 0), Point3d(1, 1, 5)),
         {3, 4, 5},
         {3, 4, 5}},
        {"zero normal: identity",
         Matrix3d::Mirroring(Plane{Point3d(), Vector3d()}),
         {3, 4, 5},
         {3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(Near(c.m.Apply(c.from), c.expected));
    }
}

TEST(Matrix3d, AlignCoordSysMapsOneSystemOntoAnother)
{
    // World onto a system at (10, 0, 0) turned a quarter about Z.
    const Matrix3d m = Matrix3d::AlignCoordSys(
        Point3d::kOrigin, Vector3d::kXAxis, Vector3d::kYAxis, Vector3d::kZAxis, Point3d(10, 0, 0),
        Vector3d(0, 1, 0), Vector3d(-1, 0, 0), Vector3d(0, 0, 1));
    // One step along the source X becomes one step along the target X axis, (0, 1, 0), from the
    // target origin.
    EXPECT_TRUE(Near(m.Apply(Point3d(1, 0, 0)), Point3d(10, 1, 0)));
    // Two steps along Y go to -X, so x = 10 - 2 = 8, while z carries over.
    EXPECT_TRUE(Near(m.Apply(Point3d(0, 2, 3)), Point3d(8, 0, 3)));

    // Skewed, unequal from-axes back to the world: from-coordinates come out.
    const Point3d fromOrigin(1, 1, 1);
    // These axes are neither perpendicular nor of equal length, so coordinates along them cannot
    // be found by projecting onto each axis separately.
    const Vector3d fx(2, 0, 0), fy(1, 1, 0), fz(0, 1, 3);
    const Matrix3d back =
        Matrix3d::AlignCoordSys(fromOrigin, fx, fy, fz, Point3d::kOrigin, Vector3d::kXAxis,
                                Vector3d::kYAxis, Vector3d::kZAxis);
    // The point is (4, 2, -2). Its offset (3, 1, -3) projected onto fx would give 1.5, while the
    // true coordinate along fx is 0.5, because fy also has a part along X.
    EXPECT_TRUE(Near(back.Apply(fromOrigin + fx * 0.5 + fy * 2.0 - fz), Point3d(0.5, 2, -1)));

    // Dependent from-axes cannot be mapped.
    const Matrix3d none =
        Matrix3d::AlignCoordSys(Point3d(1, 2, 3), fx, fy, fx + fy, Point3d(5, 5, 5),
                                Vector3d::kXAxis, Vector3d::kYAxis, Vector3d::kZAxis);
    // The fallback is the exact identity, hence the zero tolerance; the target origin (5, 5, 5) is
    // dropped as well.
    EXPECT_TRUE(NearMatrix(none, Matrix3d::Identity(), 0.0));
}

TEST(Matrix3d, CoordSystemReadsBackTheAxesAndOrigin)
{
    const Point3d origin(4, -5, 6);
    // Lengths 2, 3 and 4 must come back unchanged, so CoordSystem may not normalise the axes.
    const Vector3d xAxis(0, 2, 0), yAxis(0, 0, 3), zAxis(4, 0, 0);
    const Matrix3d m = Matrix3d::AlignCoordSys(Point3d::kOrigin, Vector3d::kXAxis, Vector3d::kYAxis,
                                               Vector3d::kZAxis, origin, xAxis, yAxis, zAxis);
    Point3d o;
    Vector3d x, y, z;
    // The source system is the world, so the columns read here are the target axes and origin
    // themselves.
    m.CoordSystem(o, x, y, z);
    EXPECT_TRUE(Near(o, origin));
    EXPECT_TRUE(Near(x, xAxis));
    EXPECT_TRUE(Near(y, yAxis));
    EXPECT_TRUE(Near(z, zAxis));
}

// Axes from the DXF arbitrary-axis algorithm, worked by hand for each extrusion direction.
TEST(Matrix3d, PlaneToWorldFollowsTheArbitraryAxisRule)
{
    const double r2 = std::sqrt(2.0), r3 = std::sqrt(3.0), r6 = std::sqrt(6.0);
    // The tilted normals (0.01, 0, 1) and (0.02, 0, 1) after normalising; their lengths are the
    // square roots of 1.0001 and 1.0004.
    const double n1 = 0.01 / std::sqrt(1.0001), z1 = 1.0 / std::sqrt(1.0001);
    const double n2 = 0.02 / std::sqrt(1.0004), z2 = 1.0 / std::sqrt(1.0004);
    struct Case {
        std::string name;
        Vector3d normal, xAxis, yAxis, zAxis;
    };
    // The limit applies to the x and y of the unit normal: 1/64 is 0.015625, so 0.01 falls inside
    // and 0.02 outside. Crossing it turns the X axis from nearly world X to exactly world Y, which
    // is why both sides are listed. In each row the Y axis is Z x X.
    const Case cases[] = {
        // Near world Z: X = Wy x N.
        {"up", {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"up, not unit", {0, 0, 5}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {"down", {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {"slightly tilted, inside 1/64", {0.01, 0, 1}, {z1, 0, -n1}, {0, 1, 0}, {n1, 0, z1}},
        // Otherwise: X = Wz x N.
        {"slightly tilted, outside 1/64", {0.02, 0, 1}, {0, 1, 0}, {-z2, 0, n2}, {n2, 0, z2}},
        {"diagonal",
         {1, 1, 1},
         {-1 / r2, 1 / r2, 0},
         {-1 / r6, -1 / r6, 2 / r6},
         {1 / r3, 1 / r3, 1 / r3}},
        {"along world X", {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
        {"zero taken as up", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Matrix3d toWorld = Matrix3d::PlaneToWorld(c.normal);
        Point3d origin;
        Vector3d x, y, z;
        toWorld.CoordSystem(origin, x, y, z);
        EXPECT_TRUE(Near(origin, Point3d::kOrigin));
        EXPECT_TRUE(Near(x, c.xAxis));
        EXPECT_TRUE(Near(y, c.yAxis));
        EXPECT_TRUE(Near(z, c.zAxis));
        // A zero normal is skipped because PerpVector returns a zero vector for it, whereas
        // PlaneToWorld treats it as up.
        if (!c.normal.IsZeroLength()) {
            EXPECT_TRUE(Near(c.normal.PerpVector(), c.xAxis));
        }
        // The reverse takes world coordinates back to the object system.
        EXPECT_TRUE(NearMatrix(Matrix3d::WorldToPlane(c.normal) * toWorld, Matrix3d::Identity()));
    }
}

// Straight up, of any length: exactly the world's own axes, not just near them.
TEST(Matrix3d, PlaneToWorldOfAnUpwardNormalIsExactlyTheIdentity)
{
    for (const double z : {1.0, 5.0, 1e-3}) {
        SCOPED_TRACE(z);
        const Matrix3d toWorld = Matrix3d::PlaneToWorld(Vector3d(0, 0, z));
        for (int row = 0; row < 4; ++row) {
            // Compared without a tolerance, though a negative zero would still pass as equal to
            // 0.0.
            for (int col = 0; col < 4; ++col)
                EXPECT_EQ(toWorld(row, col), row == col ? 1.0 : 0.0) << row << ", " << col;
        }
    }
}

TEST(Matrix3d, ObjectCoordinatesOfADownwardExtrusionFlipXAndZ)
{
    // An arc centre stored as (1, 2, 3) with extrusion (0, 0, -1) lies at (-1, 2, -3).
    EXPECT_TRUE(Near(Matrix3d::PlaneToWorld(Vector3d(0, 0, -1)).Apply(Point3d(1, 2, 3)),
                     Point3d(-1, 2, -3)));
    // The matrix for this direction is diagonal with -1, 1, -1 and so is its own inverse: both
    // conversions negate x and z.
    EXPECT_TRUE(Near(Matrix3d::WorldToPlane(Vector3d(0, 0, -1)).Apply(Point3d(-1, 2, -3)),
                     Point3d(1, 2, 3)));
}

TEST(Matrix3d, UniformScaleAndOrthogonality)
{
    Matrix3d stretched;
    stretched(1, 1) = 4.0;
    stretched(2, 2) = 2.0;
    Matrix3d sheared;
    sheared(0, 1) = 0.5;
    Matrix3d projective;
    // A nonzero element in the bottom row makes a point's weight depend on its x, so the matrix is
    // not a plain scaled rotation even though its axes are.
    projective(3, 0) = 0.1;
    struct Case {
        std::string name;
        Matrix3d m;
        bool uniScaledOrtho;
        // The length of the longest axis column: 4 out of 1, 4 and 2 for the stretched matrix, and
        // sqrt(0.5 * 0.5 + 1) for the sheared one. The bottom row does not count, so the
        // projective matrix still gives 1.
        double scale;
    };
    // A mirror image still counts as uniformly scaled and orthogonal, but a zero scale does not.
    const Case cases[] = {
        {"identity", Matrix3d::Identity(), true, 1.0},
        {"rotated, scaled, moved",
         Matrix3d::Translation(Vector3d(100, 0, 0)) * Matrix3d::Rotation(0.3, Vector3d(1, 2, 3)) *
             Matrix3d::Scaling(2.5),
         true, 2.5},
        {"mirrored", Matrix3d::Mirroring(Plane{Point3d(), Vector3d(1, 2, 0)}), true, 1.0},
        {"large scale", Matrix3d::Scaling(1000.0), true, 1000.0},
        {"stretched", stretched, false, 4.0},
        {"sheared", sheared, false, std::sqrt(1.25)},
        {"zero", Matrix3d::Scaling(0.0), false, 0.0},
        {"projective", projective, false, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.m.IsUniScaledOrtho(), c.uniScaledOrtho);
        EXPECT_NEAR(c.m.ScaleFactor(), c.scale, 1e-12);
    }
}

TEST(Matrix3d, TransposeAndElementAccess)
{
    Matrix3d m;
    m(0, 3) = 7.0;
    m(2, 1) = -2.0;
    const Matrix3d t = m.Transpose();
    // Exact comparison is right here, since transposing moves elements without computing anything.
    EXPECT_EQ(t(3, 0), 7.0);
    EXPECT_EQ(t(1, 2), -2.0);
    EXPECT_EQ(t(0, 3), 0.0);
    EXPECT_TRUE(NearMatrix(t.Transpose(), m, 0.0));
    EXPECT_TRUE(m.IsEqualTo(m));
    EXPECT_FALSE(m.IsEqualTo(t));
}

TEST(Matrix3d, PointsAreDividedByTheirWeight)
{
    Matrix3d halve;
    // The transformed point is (2, 4, 6) with weight 2, and the division by that weight halves it.
    halve(3, 3) = 2.0;
    EXPECT_TRUE(Near(halve.Apply(Point3d(2, 4, 6)), Point3d(1, 2, 3)));
    EXPECT_TRUE(Near(halve.Apply(Vector3d(2, 4, 6)), Vector3d(2, 4, 6)));  // vectors have no weight
}
