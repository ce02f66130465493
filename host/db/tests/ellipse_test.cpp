// Ellipses: parameters in radians in DXF, extents, arc length, affine transformations (a
// stretched circle becomes an ellipse), splitting and closest points.
#include "host/db/entities/ellipse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {
namespace {

using test::ExpectNear;

// 0.25, 2.5 and 0.5 are exact in binary, so the comparisons can ask for equality and a tolerance
// of 0.0. A detour through degrees on writing or reading would show up as a rounding error.
TEST(Ellipse, KeepsParametersInRadiansInDxf)
{
    const Ellipse e(Point3d(1, 2, 3), Vector3d::kZAxis, Vector3d(4, 0, 0), 0.5, 0.25, 2.5);
    const CodedList fields = test::FieldsOf(e);
    EXPECT_EQ(test::RealsOf(fields, 41), std::vector<double>{0.25});
    EXPECT_EQ(test::RealsOf(fields, 42), std::vector<double>{2.5});
    // Group 11 holds the major axis as a vector from the centre, so it is (4, 0, 0) and not the
    // axis end point (5, 2, 3).
    ExpectNear(*PointOf(FindCode(fields, 11)->value), Point3d(4, 0, 0));
    auto copy = test::RoundTrip(e);
    ExpectNear(copy->Center(), e.Center());
    ExpectNear(copy->MajorAxis(), e.MajorAxis());
    EXPECT_NEAR(copy->RadiusRatio(), 0.5, 0.0);
    EXPECT_NEAR(copy->StartParamRad(), 0.25, 0.0);
    EXPECT_NEAR(copy->EndParamRad(), 2.5, 0.0);
}

TEST(Ellipse, RefusesBadDefinitions)
{
    // One default ellipse serves all the cases, because each Set is expected to be refused.
    Ellipse e;
    struct Case { const char* name; Vector3d normal, major; double ratio; };
    const Case cases[] = {
        {"zero normal", Vector3d(), Vector3d::kXAxis, 0.5},
        {"zero axis", Vector3d::kZAxis, Vector3d(), 0.5},
        {"axis along the normal", Vector3d::kZAxis, Vector3d(0, 0, 2), 0.5},
        {"ratio above 1", Vector3d::kZAxis, Vector3d::kXAxis, 1.5},
        {"ratio 0", Vector3d::kZAxis, Vector3d::kXAxis, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(e.Set(Point3d(), c.normal, c.major, c.ratio), Status::InvalidInput);
    }
    // Reading goes through the same limits as Set: a ratio of 2.0 in group 40 would make the minor
    // axis longer than the major one.
    CodedList badRatio = {{100, std::wstring(L"AcDbEllipse")}, {40, 2.0}};
    EXPECT_EQ(e.ReadDxfFields(DxfRecord(badRatio)), Status::InvalidInput);
}

TEST(Ellipse, ExtentsCoverOnlyTheArc)
{
    // Major 2 along X, minor 1 along Y.
    struct Case { double start, end; Point3d min, max; };
    // The box follows the part drawn. From 0 to half pi the curve runs from (2, 0) to (0, 1), so
    // the minimum stays at the origin. From pi to two pi it passes (0, -1) between its ends, so
    // the minimum y comes from inside the arc, not from an end point.
    const Case cases[] = {
        {0.0, kTwoPi, {-2, -1, 0}, {2, 1, 0}},
        {0.0, kHalfPi, {0, 0, 0}, {2, 1, 0}},
        {kPi, kTwoPi, {-2, -1, 0}, {2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        const Ellipse e(Point3d(), Vector3d::kZAxis, Vector3d(2, 0, 0), 0.5, c.start, c.end);
        ExpectNear(e.GeomExtents()->Min(), c.min);
        ExpectNear(e.GeomExtents()->Max(), c.max);
    }
}

TEST(Ellipse, MeasuresLengthAndArea)
{
    // With ratio 1 the ellipse is a circle of radius 3, and leaving out the parameters gives the
    // full turn. A quarter turn then measures 3 * pi / 2, and the distance 3 * pi leads back to
    // parameter pi.
    const Ellipse circle(Point3d(), Vector3d::kZAxis, Vector3d(3, 0, 0), 1.0);
    EXPECT_TRUE(circle.IsClosed());
    EXPECT_NEAR(*circle.DistAtParam(kHalfPi), 1.5 * kPi, 1e-9);
    EXPECT_NEAR(*circle.ParamAtDist(3 * kPi), kPi, 1e-9);
    EXPECT_NEAR(*circle.Area(), 9 * kPi, 1e-9);
    // Ramanujan's approximation is exact to far below the tolerance for a 2:1 ellipse.
    const Ellipse e(Point3d(), Vector3d::kZAxis, Vector3d(2, 0, 0), 0.5);
    // For a = 2 and b = 1, h is 1/9 and the perimeter comes to about 9.6884.
    const double a = 2, b = 1, h = (a - b) * (a - b) / ((a + b) * (a + b));
    const double perimeter = kPi * (a + b) * (1 + 3 * h / (10 + std::sqrt(4 - 3 * h)));
    EXPECT_NEAR(*e.DistAtParam(kTwoPi), perimeter, 1e-6);
}

TEST(Ellipse, BecomesAnEllipseUnderANonUniformScale)
{
    Ellipse e(Point3d(1, 0, 0), Vector3d::kZAxis, Vector3d(1, 0, 0), 1.0, 0.0, kHalfPi);
    Matrix3d stretch;
    stretch(1, 1) = 3.0;  // y times 3: the circle becomes 1 by 3, major along Y
    // The expected ends are taken before TransformBy, which changes the ellipse in place. Here (2,
    // 0, 0) stays where it is and (1, 1, 0) goes to (1, 3, 0).
    const Point3d oldStart = stretch * *e.StartPoint();
    const Point3d oldEnd = stretch * *e.EndPoint();
    ASSERT_EQ(e.TransformBy(stretch), Status::Ok);
    EXPECT_NEAR(e.MajorAxis().Length(), 3.0, 1e-12);
    // The cross product with Y vanishes for an axis along +Y as well as -Y, so either direction of
    // the major axis passes.
    ExpectNear(e.MajorAxis().Normal().CrossProduct(Vector3d::kYAxis), Vector3d());
    EXPECT_NEAR(e.RadiusRatio(), 1.0 / 3.0, 1e-12);
    // The major axis has turned from X to Y and parameters count from it, so they must be shifted
    // for the arc to keep its start and end.
    ExpectNear(*e.StartPoint(), oldStart);
    ExpectNear(*e.EndPoint(), oldEnd);
    // The midpoint of the old arc maps onto the new one.
    EXPECT_TRUE(e.ParamAtPoint(stretch * Point3d(1 + std::sqrt(0.5), std::sqrt(0.5), 0)));
}

TEST(Ellipse, MirroringKeepsTheArcPoints)
{
    Ellipse e(Point3d(), Vector3d::kZAxis, Vector3d(2, 0, 0), 0.5, 0.0, kHalfPi);
    // The mirror line is the Y axis, so x changes sign: the arc from (2, 0) to (0, 1) becomes the
    // one between (-2, 0) and (0, 1).
    const Matrix3d mirror = Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(0, 1, 0));
    const Point3d mid = mirror * *e.PointAtParam(kPi / 4);
    ASSERT_EQ(e.TransformBy(mirror), Status::Ok);
    // Asking whether points lie on the arc leaves open which end is the start after mirroring. The
    // last check makes sure that the arc has left its old side.
    EXPECT_TRUE(e.ParamAtPoint(mid));
    EXPECT_TRUE(e.ParamAtPoint(Point3d(-2, 0, 0)));
    EXPECT_TRUE(e.ParamAtPoint(Point3d(0, 1, 0)));
    EXPECT_FALSE(e.ParamAtPoint(Point3d(2, 0, 0)));
}

TEST(Ellipse, SplitsAndFindsClosestPoints)
{
    const Ellipse e(Point3d(), Vector3d::kZAxis, Vector3d(2, 0, 0), 0.5);
    std::vector<std::unique_ptr<Entity>> parts;
    // The first part runs from half pi to pi. The second goes on from pi through the old seam at 0
    // and back to half pi, which is why it ends where the first began.
    ASSERT_EQ(e.SplitAtParams({kHalfPi, kPi}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 2u);  // a closed ellipse opens at the first cut
    const auto* first = Cast<Ellipse>(parts[0].get());
    const auto* second = Cast<Ellipse>(parts[1].get());
    ASSERT_TRUE(first && second);
    ExpectNear(*first->StartPoint(), Point3d(0, 1, 0));
    ExpectNear(*first->EndPoint(), Point3d(-2, 0, 0));
    ExpectNear(*second->EndPoint(), Point3d(0, 1, 0));

    ExpectNear(*e.ClosestPointTo(Point3d(5, 0, 0)), Point3d(2, 0, 0), 1e-7);
    ExpectNear(*e.ClosestPointTo(Point3d(0, 4, 9), Vector3d::kZAxis), Point3d(0, 1, 0), 1e-7);
}

}  // namespace
}  // namespace host
