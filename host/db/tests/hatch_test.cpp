// Hatches: loops and pattern through the HATCH fields (clockwise edges as complementary
// angles), extents from the loops, transformations that mirror.
#include "host/db/entities/hatch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {
namespace {

using test::ExpectNear;

// Sets only the fields that a straight edge uses; the arc and ellipse fields keep their defaults.
HatchEdge LineEdge(double x0, double y0, double x1, double y1)
{
    HatchEdge e;
    e.kind = HatchEdge::Kind::Line;
    e.start = Point2d(x0, y0);
    e.end = Point2d(x1, y1);
    return e;
}

// The upper half of the circle of radius 2 about (0, 0), travelled clockwise from (-2, 0) to
// (2, 0), closed by the line back along the X axis.
std::vector<HatchEdge> HalfDisc()
{
    HatchEdge arc;
    arc.kind = HatchEdge::Kind::Arc;
    arc.center = Point2d(0, 0);
    arc.radius = 2.0;
    // The angles describe the counter-clockwise range 0 to 180 degrees, and the flag below only
    // reverses the travel. The path therefore starts at the end angle, at (-2, 0), and arrives at
    // (2, 0), where the closing line begins.
    arc.startAngleRad = 0.0;
    arc.endAngleRad = kPi;
    arc.counterClockwise = false;
    return {arc, LineEdge(2, 0, -2, 0)};
}

// Gives the tests one hatch with both kinds of loop: edges with a clockwise arc, and a polyline
// whose middle bulge curves the side from (1, 0.5) to (1, 1). Angle, scale and seed point differ
// from zero so that a lost value shows.
std::unique_ptr<Hatch> Sample()
{
    auto h = std::make_unique<Hatch>();
    EXPECT_EQ(h->SetPattern(HatchPatternType::Predefined, L"ANSI31"), Status::Ok);
    EXPECT_EQ(h->SetPatternScale(2.0), Status::Ok);
    EXPECT_EQ(h->SetPatternAngleRad(kPi / 4), Status::Ok);
    EXPECT_EQ(h->AppendLoop(hatch_loop::kExternal, HalfDisc()), Status::Ok);
    EXPECT_EQ(h->AppendLoop(hatch_loop::kDefault, {{-1, 0.5}, {1, 0.5}, {1, 1}}, {0.0, 0.5, 0.0}),
              Status::Ok);
    EXPECT_EQ(h->AppendSeedPoint(Point2d(0, 1.5)), Status::Ok);
    return h;
}

TEST(Hatch, WritesClockwiseEdgesAsComplementaryAngles)
{
    auto h = Sample();
    const CodedList fields = test::FieldsOf(*h);
    // Clockwise range 0..180 counter-clockwise in memory is written as 360-180 .. 360-0.
    EXPECT_EQ(test::RealsOf(fields, 50), std::vector<double>{180.0});
    // The start of 180 comes from the end angle in memory (360 - 180) and the end of 360 from the
    // start angle (360 - 0). Only one arc is in the hatch, so each list has one entry.
    EXPECT_EQ(test::RealsOf(fields, 51), std::vector<double>{360.0});
    EXPECT_EQ(TextOf(FindCode(fields, 2)->value), L"ANSI31");
    EXPECT_EQ(IntOf(FindCode(fields, 70)->value), 0);  // not solid
    EXPECT_EQ(IntOf(FindCode(fields, 71)->value), 0);  // not associative
    EXPECT_EQ(IntOf(FindCode(fields, 91)->value), 2);
    // Code 52 is the pattern angle in degrees, while the hatch keeps radians.
    EXPECT_NEAR(test::RealsOf(fields, 52).at(0), 45.0, 1e-12);
}

TEST(Hatch, RoundTripsLoopsPatternAndSeeds)
{
    auto h = Sample();
    ASSERT_EQ(h->SetElevation(1.5), Status::Ok);
    auto copy = test::RoundTrip(*h);
    EXPECT_EQ(copy->PatternName(), L"ANSI31");
    EXPECT_EQ(copy->PatternType(), HatchPatternType::Predefined);
    EXPECT_FALSE(copy->IsSolidFill());
    EXPECT_NEAR(copy->PatternScale(), 2.0, 1e-12);
    EXPECT_NEAR(copy->PatternAngleRad(), kPi / 4, 1e-12);
    // A tolerance of 0 asks for the exact value. Angles get a small tolerance because they pass
    // through degrees and back.
    EXPECT_NEAR(copy->Elevation(), 1.5, 0.0);
    ASSERT_EQ(copy->NumLoops(), 2);
    const HatchLoop edges = *copy->LoopAt(0);
    EXPECT_FALSE(edges.IsPolyline());
    EXPECT_EQ(edges.flags, hatch_loop::kExternal);
    ASSERT_EQ(edges.edges.size(), 2u);
    const HatchEdge& arc = edges.edges[0];
    EXPECT_EQ(arc.kind, HatchEdge::Kind::Arc);
    // Reading has to undo the complement made on writing: the flag is still clockwise and the
    // range is again 0 to 180 degrees, not 180 to 360.
    EXPECT_FALSE(arc.counterClockwise);
    EXPECT_NEAR(arc.startAngleRad, 0.0, 1e-12);
    EXPECT_NEAR(arc.endAngleRad, kPi, 1e-12);
    EXPECT_NEAR(arc.radius, 2.0, 0.0);
    const HatchLoop poly = *copy->LoopAt(1);
    EXPECT_TRUE(poly.IsPolyline());
    ASSERT_EQ(poly.vertices.size(), 3u);
    EXPECT_EQ(poly.bulges, (std::vector<double>{0.0, 0.5, 0.0}));
    ASSERT_EQ(copy->SeedPoints().size(), 1u);
    EXPECT_NEAR(copy->SeedPoints()[0].y, 1.5, 0.0);
}

TEST(Hatch, RoundTripsEllipseEdgesAndSolidFill)
{
    Hatch h;
    // The name in small letters is enough to switch the hatch to a solid fill.
    ASSERT_EQ(h.SetPattern(HatchPatternType::Predefined, L"solid"), Status::Ok);
    EXPECT_TRUE(h.IsSolidFill());
    HatchEdge e;
    e.kind = HatchEdge::Kind::Ellipse;
    e.center = Point2d(1, 1);
    e.majorAxis = Vector2d(3, 0);
    e.ratio = 0.5;
    e.startAngleRad = 0.0;
    e.endAngleRad = kTwoPi;
    ASSERT_EQ(h.AppendLoop(hatch_loop::kExternal, {e}), Status::Ok);
    // The half axes are 3 and 3 * 0.5 = 1.5 around (1, 1), so x runs from -2 to 4 and y from -0.5
    // to 2.5.
    ExpectNear(h.GeomExtents()->Min(), Point3d(-2, -0.5, 0));
    ExpectNear(h.GeomExtents()->Max(), Point3d(4, 2.5, 0));
    auto copy = test::RoundTrip(h);
    EXPECT_TRUE(copy->IsSolidFill());
    const HatchLoop loop = *copy->LoopAt(0);
    const HatchEdge& back = loop.edges.at(0);
    EXPECT_EQ(back.kind, HatchEdge::Kind::Ellipse);
    EXPECT_NEAR(back.majorAxis.x, 3.0, 0.0);
    EXPECT_NEAR(back.ratio, 0.5, 0.0);
    // The full turn must come back as such; folded to 0 it would be an empty range.
    EXPECT_NEAR(back.endAngleRad, kTwoPi, 1e-12);
}

TEST(Hatch, ExtentsComeFromTheLoops)
{
    auto h = Sample();
    auto box = h->GeomExtents();
    ASSERT_TRUE(box);
    // The arc's end points both lie at y = 0, so the height of 2 can only come from following the
    // curve through 90 degrees.
    ExpectNear(box->Min(), Point3d(-2, 0, 0));
    ExpectNear(box->Max(), Point3d(2, 2, 0));  // the top of the half disc
    // Without loops there is no box to give, and the result says so instead of returning a box at
    // the origin.
    EXPECT_EQ(Hatch().GeomExtents().status(), Status::NullExtents);
}

TEST(Hatch, MirroringTurnsTheLoopsAround)
{
    auto h = Sample();
    // Mirror across the X axis: the half disc now lies below.
    ASSERT_EQ(h->TransformBy(Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(1, 0, 0))), Status::Ok);
    // The normal stays as it was, so the mirroring has to be carried out in the loop geometry
    // itself.
    ExpectNear(h->Normal(), Vector3d::kZAxis);
    ExpectNear(h->GeomExtents()->Min(), Point3d(-2, -2, 0));
    ExpectNear(h->GeomExtents()->Max(), Point3d(2, 0, 0));
    const HatchEdge arc = h->LoopAt(0)->edges.at(0);
    EXPECT_TRUE(arc.counterClockwise);
    // The lower half runs from 180 to 360 degrees, and 360 is stored as 0. The direction flips as
    // well, since a mirror turns clockwise travel into counter-clockwise.
    EXPECT_NEAR(arc.startAngleRad, kPi, 1e-12);
    EXPECT_NEAR(arc.endAngleRad, 0.0, 1e-12);
    // A bulge's sign tells on which side the arc lies, so mirroring negates it and keeps its size.
    EXPECT_NEAR(h->LoopAt(1)->bulges[1], -0.5, 0.0);
    EXPECT_NEAR(h->SeedPoints()[0].y, -1.5, 1e-12);
    Matrix3d stretch;
    stretch(0, 0) = 2.0;
    // Stretching x alone would turn circular arcs into ellipses, so a transformation that scales
    // unevenly is refused.
    EXPECT_EQ(h->TransformBy(stretch), Status::NotApplicable);
}

// A disc's boundary, one full circle, stays a full turn when it is moved, turned or mirrored:
// its two ends meet at one point, and read from there it would have become an empty range.
TEST(Hatch, AFullCircleEdgeStaysAFullTurnUnderTransformations)
{
    struct Case {
        const char* name;
        Matrix3d transform;
        // The angle at which the written circle should start: a rotation carries it along, a move
        // does not.
        double startDeg;
    };
    const Case cases[] = {
        {"moved", Matrix3d::Translation(Vector3d(-1500, 0, 0)), 0.0},
        {"turned a quarter", Matrix3d::Rotation(kPi / 2, Vector3d::kZAxis, Point3d(0, 0, 0)), 90.0},
        {"mirrored", Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(1, 0, 0)), 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HatchEdge circle;
        circle.kind = HatchEdge::Kind::Arc;
        circle.center = Point2d(1500, 0);
        circle.radius = 5.0;
        circle.startAngleRad = 0.0;
        circle.endAngleRad = 2 * kPi;
        Hatch h;
        ASSERT_EQ(h.SetPattern(HatchPatternType::Predefined, L"SOLID"), Status::Ok);
        ASSERT_EQ(h.AppendLoop(hatch_loop::kExternal, std::vector<HatchEdge>{circle}), Status::Ok);
        ASSERT_EQ(h.TransformBy(c.transform), Status::Ok);
        const CodedList fields = test::FieldsOf(h);
        const std::vector<double> start = test::RealsOf(fields, 50);
        const std::vector<double> end = test::RealsOf(fields, 51);
        ASSERT_EQ(start.size(), 1u);
        ASSERT_EQ(end.size(), 1u);
        // Adding 360 before the remainder makes starts such as 0 and 360 compare as equal.
        EXPECT_NEAR(std::fmod(start[0] + 360.0, 360.0), c.startDeg, 1e-9);
        // Only the difference tells a full turn from an empty range, since both begin and end at
        // the same point.
        EXPECT_NEAR(end[0] - start[0], 360.0, 1e-9) << "a full turn";
    }
}

TEST(Hatch, RefusesBadLoopsAndFields)
{
    Hatch h;
    EXPECT_EQ(h.AppendLoop(0, std::vector<Point2d>{{0, 0}}, {}), Status::InvalidInput);
    // Bulges come one per vertex or not at all; two vertices with a single bulge do not match.
    EXPECT_EQ(h.AppendLoop(0, {{0, 0}, {1, 0}}, {0.5}), Status::InvalidInput);
    HatchEdge flat;
    flat.kind = HatchEdge::Kind::Arc;
    EXPECT_EQ(h.AppendLoop(0, {flat}), Status::InvalidInput);  // radius 0
    EXPECT_EQ(h.SetPattern(HatchPatternType::Custom, L""), Status::InvalidInput);
    // A loop count promising more loops than the record holds.
    const CodedList truncated = {{100, std::wstring(L"AcDbHatch")}, {2, std::wstring(L"SOLID")},
                                 {91, std::int32_t{1}}, {92, std::int32_t{2}},
                                 {72, std::int16_t{0}}, {73, std::int16_t{1}},
                                 {93, std::int32_t{3}}, {10, Point3d(0, 0, 0)}};
    // The record announces one polyline loop of three vertices and ends after the first.
    EXPECT_EQ(h.ReadDxfFields(DxfRecord(truncated)), Status::InvalidInput);
    // None of the refused calls may leave a partial loop behind.
    EXPECT_EQ(h.NumLoops(), 0);
}

}  // namespace
}  // namespace host
