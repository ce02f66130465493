// Splines: de Boor evaluation against closed forms (Bezier, rational circle), extents,
// splitting by knot insertion, transformation and the SPLINE fields.
#include "host/db/entities/spline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {
namespace {

using test::ExpectNear;

// A quadratic Bezier from (0,0) over (1,2) to (2,0): B(t) = (2t, 4t(1-t)).
std::unique_ptr<Spline> BezierArch()
{
    // Three control points of degree 2 need 3 + 2 + 1 = 6 knots. Each end knot is repeated three
    // times, which makes the curve start and end on its outer control points, and with no knot in
    // between it is a single Bezier piece over 0..1.
    return std::make_unique<Spline>(2, std::vector<Point3d>{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}},
                                    std::vector<double>{0, 0, 0, 1, 1, 1});
}

// A quarter of the unit circle as a rational quadratic.
std::unique_ptr<Spline> QuarterCircle()
{
    // The cosine of half the arc's 90 degrees, the middle weight that makes the arc exact. At t =
    // 0.5, x = (0.25 + w/2) / (0.5 + w/2) = 0.6036 / 0.8536 = 0.7071, which is on the circle.
    const double w = std::sqrt(0.5);
    return std::make_unique<Spline>(2, std::vector<Point3d>{{1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
                                    std::vector<double>{0, 0, 0, 1, 1, 1},
                                    std::vector<double>{1, w, 1});
}

TEST(Spline, EvaluatesLikeTheBezierFormula)
{
    auto s = BezierArch();
    for (double t : {0.0, 0.1, 0.25, 0.5, 0.9, 1.0}) {
        SCOPED_TRACE(t);
        ExpectNear(*s->PointAtParam(t), Point3d(2 * t, 4 * t * (1 - t), 0), 1e-12);
        ExpectNear(*s->FirstDeriv(t), Vector3d(2, 4 - 8 * t, 0), 1e-12);
    }
    // A parameter past the last knot is refused, not clamped to the end or extrapolated.
    EXPECT_EQ(s->PointAtParam(1.5).status(), Status::InvalidInput);
    auto box = s->GeomExtents();
    ASSERT_TRUE(box);
    ExpectNear(box->Max(), Point3d(2, 1, 0), 1e-6);  // the apex, not the control point at 2
}

TEST(Spline, RationalWeightsTraceACircle)
{
    auto s = QuarterCircle();
    for (double t : {0.0, 0.2, 0.5, 0.7, 1.0}) {
        SCOPED_TRACE(t);
        const Point3d p = *s->PointAtParam(t);
        EXPECT_NEAR(p.DistanceTo(Point3d()), 1.0, 1e-12);
        // The derivative is tangent to the circle.
        EXPECT_NEAR(s->FirstDeriv(t)->DotProduct(p.AsVector()), 0.0, 1e-12);
    }
    // A quarter of the unit circle is pi/2 long. Half that length must lead back to the arc's
    // middle at 45 degrees, so the two distance functions are checked as inverses of each other.
    EXPECT_NEAR(*s->DistAtParam(1.0), kHalfPi, 1e-9);
    const double half = *s->ParamAtDist(kPi / 4);
    ExpectNear(*s->PointAtParam(half), Point3d(std::sqrt(0.5), std::sqrt(0.5), 0), 1e-8);
}

TEST(Spline, SplitsIntoPiecesOnTheSameCurve)
{
    auto s = QuarterCircle();
    std::vector<std::unique_ptr<Entity>> parts;
    // The cuts are given out of order on purpose: the pieces must still come back in rising order,
    // as the sorted list below expects.
    ASSERT_EQ(s->SplitAtParams({0.6, 0.3}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 3u);
    const double cuts[] = {0.0, 0.3, 0.6, 1.0};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* piece = Cast<Spline>(parts[i].get());
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->IsRational());
        ExpectNear(*piece->StartPoint(), *s->PointAtParam(cuts[i]), 1e-12);
        ExpectNear(*piece->EndPoint(), *s->PointAtParam(cuts[i + 1]), 1e-12);
        // The piece is evaluated at the source curve's own parameter, for example 0.45 for the
        // middle one, so pieces must keep their part of the parameter range and not restart at 0.
        const double mid = (cuts[i] + cuts[i + 1]) / 2;
        EXPECT_NEAR(piece->PointAtParam(mid)->DistanceTo(Point3d()), 1.0, 1e-12);
    }
}

TEST(Spline, SplitsACubicWithInteriorKnots)
{
    // Six control points of degree 3 need ten knots. The interior knots 1 and 2 lie on either side
    // of the cut at 1.5, so each piece has one of them to carry over.
    const Spline s(3, {{0, 0, 0}, {1, 3, 0}, {3, 3, 1}, {4, 0, 0}, {6, 1, 2}, {7, 4, 0}},
                   {0, 0, 0, 0, 1, 2, 3, 3, 3, 3});
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(s.SplitAtParams({1.5}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 2u);
    const auto* first = Cast<Spline>(parts[0].get());
    const auto* second = Cast<Spline>(parts[1].get());
    // The samples reach across the interior knot at 1, and the cut itself is tested in both
    // pieces.
    for (double u : {0.0, 0.5, 1.0, 1.5}) {
        SCOPED_TRACE(u);
        ExpectNear(*first->PointAtParam(u), *s.PointAtParam(u), 1e-12);
    }
    for (double u : {1.5, 2.0, 2.7, 3.0}) {
        SCOPED_TRACE(u);
        ExpectNear(*second->PointAtParam(u), *s.PointAtParam(u), 1e-12);
    }
}

TEST(Spline, FindsClosestPointsAlongAView)
{
    auto s = BezierArch();
    // The point stands straight above the arch's apex at t = 0.5, so symmetry gives (1, 1, 0) as
    // the nearest point.
    ExpectNear(*s->ClosestPointTo(Point3d(1, 5, 0)), Point3d(1, 1, 0), 1e-9);
    // A planar spline: the point drops along Z onto the plane first.
    ExpectNear(*s->ClosestPointTo(Point3d(1, 5, 8), Vector3d::kZAxis), Point3d(1, 1, 0), 1e-9);
    // The X axis lies in the spline's plane, so a point 8 above that plane never reaches it along
    // this direction.
    EXPECT_EQ(s->ClosestPointTo(Point3d(1, 5, 8), Vector3d::kXAxis).status(),
              Status::InvalidInput);
}

TEST(Spline, TransformsControlAndFitPoints)
{
    auto s = QuarterCircle();
    // Fit data is kept beside the control points and does not replace them: evaluation below still
    // follows the quarter circle.
    ASSERT_EQ(s->SetFitData({{1, 0, 0}, {0, 1, 0}}, 2, 0.0, Vector3d(0, 1, 0)), Status::Ok);
    // The right-hand factor acts first: scaling by 2, then the shift by 5. The arc ends up with
    // radius 2 about (5, 0, 0); the other order would put its centre at (10, 0, 0).
    ASSERT_EQ(s->TransformBy(Matrix3d::Translation(Vector3d(5, 0, 0)) * Matrix3d::Scaling(2.0)),
              Status::Ok);
    EXPECT_NEAR(s->PointAtParam(0.5)->DistanceTo(Point3d(5, 0, 0)), 2.0, 1e-12);
    ExpectNear(s->FitPoints()[1], Point3d(5, 2, 0));
    // A tangent is a direction with a length: it takes the scaling but not the shift, and is not
    // brought back to unit length.
    ExpectNear(*s->StartTangent(), Vector3d(0, 2, 0));
}

TEST(Spline, RoundTripsItsDxfFields)
{
    auto s = QuarterCircle();
    ASSERT_EQ(s->SetFitData({{1, 0, 0}, {0.7, 0.7, 0}, {0, 1, 0}}, 2, 1e-6, Vector3d(0, 1, 0),
                            Vector3d(-1, 0, 0)),
              Status::Ok);
    const CodedList fields = test::FieldsOf(*s);
    EXPECT_EQ(IntOf(FindCode(fields, 70)->value), 4 | 8);  // rational, planar
    // The three counts that follow are of knots, control points and fit points, in that order.
    EXPECT_EQ(IntOf(FindCode(fields, 72)->value), 6);
    EXPECT_EQ(IntOf(FindCode(fields, 73)->value), 3);
    EXPECT_EQ(IntOf(FindCode(fields, 74)->value), 3);
    auto copy = test::RoundTrip(*s);
    EXPECT_EQ(copy->Degree(), 2);
    EXPECT_EQ(copy->Knots(), s->Knots());
    ASSERT_EQ(copy->Weights().size(), 3u);
    EXPECT_NEAR(copy->Weights()[1], std::sqrt(0.5), 1e-15);
    ASSERT_EQ(copy->ControlPoints().size(), 3u);
    ExpectNear(copy->ControlPoints()[1], Point3d(1, 1, 0));
    ASSERT_EQ(copy->FitPoints().size(), 3u);
    ExpectNear(copy->FitPoints()[1], Point3d(0.7, 0.7, 0));
    ExpectNear(*copy->EndTangent(), Vector3d(-1, 0, 0));
    EXPECT_NEAR(copy->FitTolerance(), 1e-6, 0.0);
}

TEST(Spline, RefusesInconsistentData)
{
    // The same object takes every refused call, so the last checks also need those refusals to
    // leave no curve data behind.
    Spline s;
    EXPECT_EQ(s.SetNurbsData(2, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {0, 0, 1, 1, 1}),
              Status::InvalidInput);  // one knot short
    EXPECT_EQ(s.SetNurbsData(2, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {0, 0, 0, 1, 1, 1}, {1, -1, 1}),
              Status::InvalidInput);  // negative weight
    EXPECT_EQ(s.SetNurbsData(2, {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, {0, 0, 1, 0, 1, 1}),
              Status::InvalidInput);  // decreasing knots
    // Degree 1 with two points needs 2 + 1 + 1 = 4 knots, and four are given. Only the count of 5
    // under code 72 disagrees.
    const CodedList wrongCount = {{100, std::wstring(L"AcDbSpline")}, {71, std::int16_t{1}},
                                  {72, std::int16_t{5}}, {73, std::int16_t{2}},
                                  {40, 0.0}, {40, 0.0}, {40, 1.0}, {40, 1.0},
                                  {10, Point3d()}, {10, Point3d(1, 0, 0)}};
    EXPECT_EQ(s.ReadDxfFields(DxfRecord(wrongCount)), Status::InvalidInput);
    // Only fit points: kept, but not evaluated.
    ASSERT_EQ(s.SetFitData({{0, 0, 0}, {1, 1, 0}}, 3, 0.0), Status::Ok);
    EXPECT_EQ(s.PointAtParam(0.0).status(), Status::NotApplicable);
    // Without control points the end comes from the last fit point.
    ExpectNear(*s.EndPoint(), Point3d(1, 1, 0));
}

}  // namespace
}  // namespace host
