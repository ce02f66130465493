// Arcs: angles in degrees in DXF and radians in memory, extents, curve queries, splitting and
// transformations that mirror.
#include "host/db/entities/arc.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {
namespace {

using test::ExpectNear;

// Builds arcs from a centre, a normal, a radius and two angles in radians, and checks their DXF
// fields, extents, curve queries, splitting and transformations. An arc runs counterclockwise
// about its normal from the start to the end angle, so an end angle below the start means that it
// crosses angle 0. FieldsOf and RoundTrip take an arc through its DXF fields, while the later
// tests stay in memory. Many results are dereferenced unchecked, where the test expects success.
TEST(Arc, StoresDegreesInDxfAndRadiansInMemory)
{
    struct Case { double startDeg; double endDeg; };
    // The last two cases cross 0 degrees. Their end angle stays below the start and must come back
    // so, not raised by 360.
    const Case cases[] = {{0, 90}, {30, 300}, {270, 45}, {359.5, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startDeg << " -> " << c.endDeg);
        const Arc arc(Point3d(1, 2, 0), Vector3d::kZAxis, 5.0, DegToRad(c.startDeg),
                      DegToRad(c.endDeg));
        const CodedList fields = test::FieldsOf(arc);
        // Asserted before the first element is read, which an empty list would not have.
        ASSERT_EQ(test::RealsOf(fields, 50).size(), 1u);
        EXPECT_NEAR(test::RealsOf(fields, 50)[0], c.startDeg, 1e-9);
        EXPECT_NEAR(test::RealsOf(fields, 51)[0], c.endDeg, 1e-9);

        // Reading degrees back gives the same radians.
        auto copy = test::RoundTrip(arc);
        EXPECT_NEAR(copy->StartAngleRad(), DegToRad(c.startDeg), 1e-12);
        EXPECT_NEAR(copy->EndAngleRad(), DegToRad(c.endDeg), 1e-12);
        EXPECT_NEAR(copy->Radius(), 5.0, 1e-12);
        ExpectNear(copy->Center(), Point3d(1, 2, 0));
    }
}

TEST(Arc, ReadsDxfDegreesIntoRadians)
{
    // The 100 groups name the subclass whose fields follow: centre and radius belong to
    // AcDbCircle, the two angles to AcDbArc.
    CodedList fields = {{100, std::wstring(L"AcDbEntity")}, {8, std::wstring(L"0")},
                        {100, std::wstring(L"AcDbCircle")}, {10, Point3d(0, 0, 0)},
                        {40, 2.0},                          {100, std::wstring(L"AcDbArc")},
                        {50, 90.0},                         {51, 180.0}};
    Arc arc;
    ASSERT_EQ(arc.ReadDxfFields(DxfRecord(fields)), Status::Ok);
    EXPECT_NEAR(arc.StartAngleRad(), kHalfPi, 1e-12);
    EXPECT_NEAR(arc.EndAngleRad(), kPi, 1e-12);
    // With radius 2, 90 degrees lies at (0, 2) and 180 degrees at (-2, 0). The length is 2 * (pi -
    // pi / 2) = pi.
    ExpectNear(*arc.StartPoint(), Point3d(0, 2, 0));
    ExpectNear(*arc.EndPoint(), Point3d(-2, 0, 0));
    EXPECT_NEAR(arc.Length(), kPi, 1e-12);
}

TEST(Arc, RefusesANonPositiveRadiusInDxf)
{
    CodedList fields = {{100, std::wstring(L"AcDbCircle")}, {40, -1.0},
                        {100, std::wstring(L"AcDbArc")}, {50, 0.0}, {51, 90.0}};
    Arc arc;
    EXPECT_EQ(arc.ReadDxfFields(DxfRecord(fields)), Status::InvalidInput);
}

TEST(Arc, KeepsTheCentreInPlaneCoordinatesInDxf)
{
    // Normal -Z: the plane's X axis is world -X, so the stored centre is mirrored in x.
    const Arc arc(Point3d(3, 4, 5), Vector3d(0, 0, -1), 1.0, 0.0, kHalfPi);
    const CodedList fields = test::FieldsOf(arc);
    const CodedValue* center = FindCode(fields, 10);
    ASSERT_NE(center, nullptr);
    // The third coordinate is measured along the normal, so height 5 becomes -5 under a normal of
    // -Z; y is unchanged.
    ExpectNear(*PointOf(center->value), Point3d(-3, 4, -5));
    auto copy = test::RoundTrip(arc);
    // Reading turns the plane coordinates back into world ones, so centre and end points match the
    // original arc.
    ExpectNear(copy->Center(), Point3d(3, 4, 5));
    ExpectNear(*copy->StartPoint(), *arc.StartPoint());
    ExpectNear(*copy->EndPoint(), *arc.EndPoint());
}

TEST(Arc, ExtentsReachOnlyTheQuadrantsTheArcPasses)
{
    struct Case { double startDeg, endDeg; Point3d min, max; };
    // An axis direction counts if the arc passes it. From 45 to 135 degrees it passes 90, so y
    // reaches 1, but the lowest y is that of the end points, sqrt(0.5). From 90 round to 0 it
    // touches all four, which gives the full circle's box.
    const Case cases[] = {
        {0, 90, {0, 0, 0}, {1, 1, 0}},
        {45, 135, {-std::sqrt(0.5), std::sqrt(0.5), 0}, {std::sqrt(0.5), 1, 0}},
        {270, 90, {0, -1, 0}, {1, 1, 0}},  // across 0 degrees
        {90, 0, {-1, -1, 0}, {1, 1, 0}},   // three quarters
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startDeg << " -> " << c.endDeg);
        const Arc arc(Point3d(), Vector3d::kZAxis, 1.0, DegToRad(c.startDeg), DegToRad(c.endDeg));
        auto box = arc.GeomExtents();
        ASSERT_TRUE(box);
        ExpectNear(box->Min(), c.min);
        ExpectNear(box->Max(), c.max);
    }
}

TEST(Arc, AnswersCurveQueriesInAngles)
{
    // The parameter is the angle itself, so this arc accepts values from pi / 2 to pi.
    const Arc arc(Point3d(10, 0, 0), Vector3d::kZAxis, 2.0, kHalfPi, kPi);
    EXPECT_NEAR(*arc.StartParam(), kHalfPi, 1e-12);
    EXPECT_NEAR(*arc.EndParam(), kPi, 1e-12);
    ExpectNear(*arc.PointAtParam(3 * kPi / 4), Point3d(10 - std::sqrt(2.0), std::sqrt(2.0), 0));
    EXPECT_NEAR(*arc.ParamAtPoint(Point3d(8, 0, 0)), kPi, 1e-9);
    // Distance is the radius times the angle run: 2 * (pi - pi / 2) = pi. The other way, a
    // distance of pi / 2 is an angle of pi / 4 past the start, which gives 3 * pi / 4.
    EXPECT_NEAR(*arc.DistAtParam(kPi), kPi, 1e-12);
    EXPECT_NEAR(*arc.ParamAtDist(kPi / 2), 3 * kPi / 4, 1e-12);
    // The derivative by angle has the radius as its length: at pi / 2 it is 2 * (-sin, cos) = (-2,
    // 0).
    ExpectNear(*arc.FirstDeriv(kHalfPi), Vector3d(-2, 0, 0));
    EXPECT_EQ(arc.PointAtParam(0.0).status(), Status::InvalidInput);
    // The point lies on the full circle at angle 0, but outside the part that the arc covers.
    EXPECT_EQ(arc.ParamAtPoint(Point3d(12, 0, 0)).status(), Status::InvalidInput);  // off the arc
    // Beyond the arc the nearer end answers; extended, the circle does.
    ExpectNear(*arc.ClosestPointTo(Point3d(13, -1, 0)), Point3d(10, 2, 0));
    ExpectNear(*arc.ClosestPointTo(Point3d(14, 0, 0), true), Point3d(12, 0, 0));
}

TEST(Arc, ProjectsAlongADirectionBeforeFindingTheClosestPoint)
{
    const Arc arc(Point3d(), Vector3d::kZAxis, 1.0, 0.0, kPi);
    // Straight down Z the point lands at (0, 2, 0): nearest arc point (0, 1, 0).
    ExpectNear(*arc.ClosestPointTo(Point3d(0, 2, 7), Vector3d::kZAxis), Point3d(0, 1, 0));
    // Slanted along (1, 0, 1) it lands at (-7, 2, 0) first.
    const Point3d slanted = *arc.ClosestPointTo(Point3d(0, 2, 7), Vector3d(1, 0, 1));
    // Going back 7 along (1, 0, 1) takes (0, 2, 7) to (-7, 2, 0). That direction from the centre
    // falls within 0 to pi, so the nearest point is where it crosses the unit circle.
    const double angle = std::atan2(2.0, -7.0);
    ExpectNear(slanted, Point3d(std::cos(angle), std::sin(angle), 0));
    // The X axis lies in the arc's plane, so a point above the plane cannot reach it along that
    // direction.
    EXPECT_EQ(arc.ClosestPointTo(Point3d(0, 2, 7), Vector3d::kXAxis).status(),
              Status::InvalidInput);
}

TEST(Arc, SplitsAtParametersInsideTheArc)
{
    Arc arc(Point3d(), Vector3d::kZAxis, 1.0, 0.0, kPi);
    ASSERT_EQ(arc.SetLayer(L"Walls"), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    // Unsorted, with one outside and one at the end: both ignored.
    ASSERT_EQ(arc.SplitAtParams({2.0, 1.0, 5.0, kPi}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 3u);
    // The cuts are taken in ascending order whatever order they came in, and each piece starts
    // where the one before ends.
    const double expected[][2] = {{0.0, 1.0}, {1.0, 2.0}, {2.0, kPi}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        auto* piece = Cast<Arc>(parts[i].get());
        ASSERT_NE(piece, nullptr);
        EXPECT_NEAR(piece->StartAngleRad(), expected[i][0], 1e-12);
        EXPECT_NEAR(piece->EndAngleRad(), expected[i][1], 1e-12);
        // Each piece carries over the layer of the arc it was cut from.
        EXPECT_EQ(piece->Layer(), L"Walls");
    }
    std::vector<std::unique_ptr<Entity>> atPoints;
    // The arc itself was left whole by the first split, so this one starts again from 0 to pi. The
    // point (0, 1, 0) lies at pi / 2.
    ASSERT_EQ(arc.SplitAtPoints({Point3d(0, 1, 0)}, atPoints), Status::Ok);
    ASSERT_EQ(atPoints.size(), 2u);
    EXPECT_NEAR(Cast<Arc>(atPoints[0].get())->EndAngleRad(), kHalfPi, 1e-9);
}

TEST(Arc, MirroringKeepsTheShapeAndRunsTheOtherWay)
{
    // The quarter from (1, 0) to (0, 1) about (0, 0).
    struct Case { const char* name; Matrix3d m; Point3d start, end; Vector3d normal; };
    // A mirror reverses the direction of travel, so the ends change places to stay
    // counterclockwise about Z. Across the Y axis the old end (0, 1) becomes the start and the
    // image (-1, 0) of the old start the end. Mirrored in its own plane the points stay put, but
    // the normal flips, which again swaps the ends. A rotation keeps their order.
    const Case cases[] = {
        {"mirror across the Y axis", Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(0, 1, 0)),
         {0, 1, 0}, {-1, 0, 0}, Vector3d::kZAxis},
        {"mirror across y = x", Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(1, 1, 0)),
         {1, 0, 0}, {0, 1, 0}, Vector3d::kZAxis},
        {"rotation by 90 degrees", Matrix3d::Rotation(kHalfPi, Vector3d::kZAxis),
         {0, 1, 0}, {-1, 0, 0}, Vector3d::kZAxis},
        {"mirror in the XY plane", Matrix3d::Mirroring(Plane(Point3d(), Vector3d::kZAxis)),
         {0, 1, 0}, {1, 0, 0}, Vector3d(0, 0, -1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Arc arc(Point3d(), Vector3d::kZAxis, 1.0, 0.0, kHalfPi);
        ASSERT_EQ(arc.TransformBy(c.m), Status::Ok);
        ExpectNear(*arc.StartPoint(), c.start);
        ExpectNear(*arc.EndPoint(), c.end);
        ExpectNear(arc.Normal(), c.normal);
        // Failing to swap the ends would give the other three quarters of the circle, with the
        // same end points but a sweep of 270 degrees.
        EXPECT_NEAR(arc.SweepRad(), kHalfPi, 1e-12);
        // The arc still passes through the image of its old midpoint.
        const Point3d mid = c.m * Point3d(std::sqrt(0.5), std::sqrt(0.5), 0);
        EXPECT_TRUE(arc.ParamAtPoint(mid)) << mid.x << ", " << mid.y;
    }
}

TEST(Arc, FollowsScalingAndRefusesDistortion)
{
    Arc arc(Point3d(1, 0, 0), Vector3d::kZAxis, 1.0, 0.0, kPi);
    // The scaling is about the origin, so the centre moves from x 1 to 3 along with the radius.
    ASSERT_EQ(arc.TransformBy(Matrix3d::Scaling(3.0)), Status::Ok);
    EXPECT_NEAR(arc.Radius(), 3.0, 1e-12);
    ExpectNear(arc.Center(), Point3d(3, 0, 0));

    Matrix3d stretchX;
    stretchX(0, 0) = 2.0;
    // Doubling x alone would turn the circle into an ellipse, which an arc cannot hold. The
    // refusal has to come before any field changes.
    EXPECT_EQ(arc.TransformBy(stretchX), Status::NotApplicable);
    EXPECT_NEAR(arc.Radius(), 3.0, 1e-12);  // unchanged

    // Stretching along the normal keeps the circle and scales the thickness.
    ASSERT_EQ(arc.SetThickness(1.0), Status::Ok);
    Matrix3d stretchZ;
    stretchZ(2, 2) = 4.0;
    // The arc lies in the XY plane, so a stretch in z leaves its shape alone and multiplies the
    // thickness: 1 * 4 = 4.
    ASSERT_EQ(arc.TransformBy(stretchZ), Status::Ok);
    EXPECT_NEAR(arc.Thickness(), 4.0, 1e-12);
    EXPECT_NEAR(arc.Radius(), 3.0, 1e-12);
}

}  // namespace
}  // namespace host
