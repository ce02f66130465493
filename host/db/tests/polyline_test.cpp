// Light-weight polylines: bulged segments (extents, length, area, exploding), vertex editing,
// splitting, transformations and the LWPOLYLINE fields.
#include "host/db/entities/polyline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/db/entities/arc.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/tests/curve_kinds_test_support.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {
namespace {

using test::ExpectNear;

// (0,0) -> (2,0) straight, then a half circle bulging away from the origin to (2,2), then back
// to (0,2) straight: a "D" open on the left.
std::unique_ptr<Polyline> MakeD()
{
    // The parts are 2, pi and 2 long, and parameters run from 0 to 3. Many tests below rest on
    // these numbers.
    auto p = std::make_unique<Polyline>();
    EXPECT_EQ(p->AddVertexAt(0, Point2d(0, 0)), Status::Ok);
    // A bulge is stored at the vertex where its segment starts, so 1.0 here curves the segment
    // from vertex 1 to vertex 2.
    EXPECT_EQ(p->AddVertexAt(1, Point2d(2, 0), 1.0), Status::Ok);
    EXPECT_EQ(p->AddVertexAt(2, Point2d(2, 2)), Status::Ok);
    EXPECT_EQ(p->AddVertexAt(3, Point2d(0, 2)), Status::Ok);
    return p;
}

TEST(Polyline, MeasuresBulgedSegmentsAsArcs)
{
    struct Case { double bulge; double length; double maxX; };
    // Chord 2 from (0,0) to (2,0): bulge 1 is a half circle of radius 1 (below the chord,
    // counter-clockwise), bulge -1 the half circle above, bulge tan(pi/8) a quarter circle.
    const double quarterRadius = std::sqrt(2.0);
    // A bulge is the tangent of a quarter of the swept angle, so tan(pi/8) sweeps pi/2. A chord of
    // 2 then needs radius sqrt(2), giving a length of sqrt(2) * pi/2. None of these arcs reaches
    // past x = 2, as they bulge up or down.
    const Case cases[] = {
        {0.0, 2.0, 2.0},
        {1.0, kPi, 2.0},
        {-1.0, kPi, 2.0},
        {std::tan(kPi / 8), quarterRadius * kHalfPi, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bulge);
        Polyline p;
        ASSERT_EQ(p.AddVertexAt(0, Point2d(0, 0), c.bulge), Status::Ok);
        ASSERT_EQ(p.AddVertexAt(1, Point2d(2, 0)), Status::Ok);
        EXPECT_NEAR(p.Length(), c.length, 1e-12);
        // With a single segment, the distance at parameter 1 must agree with the whole length.
        EXPECT_NEAR(*p.DistAtParam(1.0), c.length, 1e-12);
        auto box = p.GeomExtents();
        ASSERT_TRUE(box);
        EXPECT_NEAR(box->Max().x, c.maxX, 1e-12);
    }
}

TEST(Polyline, ExtentsFollowTheBulgeSide)
{
    struct Case { double bulge; Point3d min, max; };
    // The end points alone would give a flat box. The half circle's extreme at (1, -1) or (1, 1)
    // has to be added, on the side that the sign says.
    const Case cases[] = {
        {1.0, {0, -1, 0}, {2, 0, 0}},   // counter-clockwise from left to right: below
        {-1.0, {0, 0, 0}, {2, 1, 0}},   // clockwise: above
        {0.0, {0, 0, 0}, {2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bulge);
        Polyline p;
        ASSERT_EQ(p.AddVertexAt(0, Point2d(0, 0), c.bulge), Status::Ok);
        ASSERT_EQ(p.AddVertexAt(1, Point2d(2, 0)), Status::Ok);
        auto box = p.GeomExtents();
        ASSERT_TRUE(box);
        ExpectNear(box->Min(), c.min);
        ExpectNear(box->Max(), c.max);
    }
    // Without vertices there is no box to give, so the caller gets an error and not a box at the
    // origin.
    EXPECT_EQ(Polyline().GeomExtents().status(), Status::NullExtents);
}

TEST(Polyline, ExplodesIntoLinesAndArcsWithTheRightCentre)
{
    auto pOwner = MakeD();
    Polyline& p = *pOwner;
    ASSERT_EQ(p.SetLayer(L"Ducts"), Status::Ok);
    // The polyline is flat; its elevation becomes the z of each exploded part.
    ASSERT_EQ(p.SetElevation(3.0), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(p.Explode(parts), Status::Ok);
    // One part for each segment, and no closing line because the D is still open.
    ASSERT_EQ(parts.size(), 3u);
    const auto* first = Cast<Line>(parts[0].get());
    const auto* arc = Cast<Arc>(parts[1].get());
    const auto* last = Cast<Line>(parts[2].get());
    // Cast gives null for another type, so the test stops here before the pointers are used.
    ASSERT_TRUE(first && arc && last);
    ExpectNear(first->Start(), Point3d(0, 0, 3));
    ExpectNear(first->End(), Point3d(2, 0, 3));
    // Bulge 1 from (2,0) to (2,2): half circle about (2,1) through (3,1), counter-clockwise.
    ExpectNear(arc->Center(), Point3d(2, 1, 3));
    EXPECT_NEAR(arc->Radius(), 1.0, 1e-12);
    ExpectNear(*arc->StartPoint(), Point3d(2, 0, 3));
    ExpectNear(*arc->EndPoint(), Point3d(2, 2, 3));
    // (3, 1) is on the right half of the circle. Centre, radius and ends would be the same for the
    // left half, so this point shows that the arc runs the right way.
    EXPECT_TRUE(arc->ParamAtPoint(Point3d(3, 1, 3)));
    ExpectNear(last->End(), Point3d(0, 2, 3));
    EXPECT_EQ(arc->Layer(), L"Ducts");
}

TEST(Polyline, PutsTheArcCentreOnTheSideTheBulgeSays)
{
    // Chord (0,0) -> (2,0): the centre lies off the middle by (1 - b^2) / (2 b), the arc's
    // middle by the sagitta b on the other side.
    struct Case { double bulge; Point3d center; double radius; Point3d middle; };
    // With b = -0.5 the centre is at 0.75 / -1 = -0.75, the radius is (1 + 0.25) / 1 = 1.25 and
    // the middle is at +0.5. With b = 2 the centre is -3 / 4 = -0.75 and the radius 5 / 4 = 1.25
    // again. Both arcs lie on the same circle, so the middle is what tells the short one from the
    // long one.
    const Case cases[] = {
        {std::tan(kPi / 8), {1, 1, 0}, std::sqrt(2.0), {1, -std::tan(kPi / 8), 0}},
        {-0.5, {1, -0.75, 0}, 1.25, {1, 0.5, 0}},
        {2.0, {1, -0.75, 0}, 1.25, {1, -2, 0}},  // more than a half circle
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bulge);
        Polyline p;
        ASSERT_EQ(p.AddVertexAt(0, Point2d(0, 0), c.bulge), Status::Ok);
        ASSERT_EQ(p.AddVertexAt(1, Point2d(2, 0)), Status::Ok);
        ExpectNear(*p.PointAtParam(0.5), c.middle);
        std::vector<std::unique_ptr<Entity>> parts;
        ASSERT_EQ(p.Explode(parts), Status::Ok);
        ASSERT_EQ(parts.size(), 1u);
        const auto* arc = Cast<Arc>(parts[0].get());
        ASSERT_NE(arc, nullptr);
        ExpectNear(arc->Center(), c.center);
        EXPECT_NEAR(arc->Radius(), c.radius, 1e-12);
        // The point from the polyline's own evaluation must also lie on the exploded arc.
        EXPECT_TRUE(arc->ParamAtPoint(c.middle));
    }
}

TEST(Polyline, ExplodesAClockwiseBulgeIntoTheSameArcPoints)
{
    Polyline p;
    // Same chord as the D's arc but with the sign turned, so it curves towards the origin.
    ASSERT_EQ(p.AddVertexAt(0, Point2d(2, 0), -1.0), Status::Ok);
    ASSERT_EQ(p.AddVertexAt(1, Point2d(2, 2)), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(p.Explode(parts), Status::Ok);
    ASSERT_EQ(parts.size(), 1u);
    const auto* arc = Cast<Arc>(parts[0].get());
    ASSERT_NE(arc, nullptr);
    ExpectNear(arc->Center(), Point3d(2, 1, 0));
    // Clockwise from (2,0) to (2,2) passes (1,1); as an arc it runs from (2,2) to (2,0).
    EXPECT_TRUE(arc->ParamAtPoint(Point3d(1, 1, 0)));
    // (3, 1) is on the same circle but on the half that is not drawn.
    EXPECT_FALSE(arc->ParamAtPoint(Point3d(3, 1, 0)));
}

TEST(Polyline, WalksParametersVertexByVertex)
{
    auto pOwner = MakeD();
    const Polyline& p = *pOwner;
    // Each segment takes one unit of parameter whatever its length, so four open vertices end at
    // 3.
    EXPECT_NEAR(*p.EndParam(), 3.0, 1e-12);
    ExpectNear(*p.PointAtParam(0.5), Point3d(1, 0, 0));
    ExpectNear(*p.PointAtParam(1.5), Point3d(3, 1, 0));  // the arc's midpoint
    // This undoes the evaluation above, from the point back to the parameter.
    EXPECT_NEAR(*p.ParamAtPoint(Point3d(3, 1, 0)), 1.5, 1e-9);
    // The straight part of 2 and the half circle of radius 1.
    EXPECT_NEAR(*p.DistAtParam(2.0), 2.0 + kPi, 1e-12);
    // Half of the arc's length is also half of its unit of parameter.
    EXPECT_NEAR(*p.ParamAtDist(2.0 + kPi / 2), 1.5, 1e-12);
    ExpectNear(*p.FirstDeriv(1.5), Vector3d(0, kPi, 0));  // radius * sweep along the tangent
    // A parameter past the end is refused, not clamped to 3.
    EXPECT_EQ(p.PointAtParam(3.5).status(), Status::InvalidInput);
    // (1, 1) is within the D but not on its path, and this query takes points on the path only.
    EXPECT_EQ(p.ParamAtPoint(Point3d(1, 1, 0)).status(), Status::InvalidInput);
    ExpectNear(*p.ClosestPointTo(Point3d(5, 1, 0)), Point3d(3, 1, 0));
}

TEST(Polyline, ProjectsAlongZOntoItsElevation)
{
    auto pOwner = MakeD();
    Polyline& p = *pOwner;
    ASSERT_EQ(p.SetElevation(2.0), Status::Ok);
    // The point drops along Z to (5, 1, 2) in the polyline's plane, and the nearest point is then
    // searched for there.
    ExpectNear(*p.ClosestPointTo(Point3d(5, 1, 10), Vector3d::kZAxis), Point3d(3, 1, 2));
    // A slanted view direction moves the point before the search.
    ExpectNear(*p.ClosestPointTo(Point3d(1, -5, 8), Vector3d(0, -1, 1)), Point3d(1, 0, 2));
    // The X axis is parallel to the polyline's plane, so a point moved along it never lands there.
    EXPECT_EQ(p.ClosestPointTo(Point3d(), Vector3d::kXAxis).status(), Status::InvalidInput);
}

TEST(Polyline, MeasuresTheAreaOfBulgedOutlines)
{
    auto dOwner = MakeD();
    Polyline& d = *dOwner;
    // The closing line runs along x = 0, which gives a 2 by 2 square with half a disc of radius 1
    // on its right: 4 + pi / 2.
    ASSERT_EQ(d.SetClosed(true), Status::Ok);
    EXPECT_NEAR(*d.Area(), 4.0 + kPi / 2, 1e-12);
    // The same outline clockwise has the same area.
    Polyline reversed;
    // Walked backwards, the arc starts at (2, 2), so the bulge moves to that vertex and changes
    // sign.
    ASSERT_EQ(reversed.AddVertexAt(0, Point2d(0, 2)), Status::Ok);
    ASSERT_EQ(reversed.AddVertexAt(1, Point2d(2, 2), -1.0), Status::Ok);
    ASSERT_EQ(reversed.AddVertexAt(2, Point2d(2, 0)), Status::Ok);
    ASSERT_EQ(reversed.AddVertexAt(3, Point2d(0, 0)), Status::Ok);
    ASSERT_EQ(reversed.SetClosed(true), Status::Ok);
    EXPECT_NEAR(*reversed.Area(), 4.0 + kPi / 2, 1e-12);
    // A circle from two half-circle bulges.
    Polyline circle;
    // Two vertices enclose nothing by their chords, so the whole area comes from the two half
    // discs, pi / 2 each.
    ASSERT_EQ(circle.AddVertexAt(0, Point2d(0, 0), 1.0), Status::Ok);
    ASSERT_EQ(circle.AddVertexAt(1, Point2d(2, 0), 1.0), Status::Ok);
    ASSERT_EQ(circle.SetClosed(true), Status::Ok);
    EXPECT_NEAR(*circle.Area(), kPi, 1e-12);
}

TEST(Polyline, EditsVerticesAndRefusesBadIndices)
{
    auto pOwner = MakeD();
    Polyline& p = *pOwner;
    // Index 9 is beyond the four vertices, and a new vertex may not leave a gap.
    EXPECT_EQ(p.AddVertexAt(9, Point2d()), Status::InvalidInput);
    // The place is valid here; the negative start width is the reason for the refusal.
    EXPECT_EQ(p.AddVertexAt(0, Point2d(), 0.0, -1.0), Status::InvalidInput);
    // The valid indices are 0 to 3, so 4 is one too many.
    EXPECT_EQ(p.RemoveVertexAt(4), Status::InvalidInput);
    EXPECT_EQ(p.BulgeAt(-1).status(), Status::InvalidInput);
    ASSERT_EQ(p.RemoveVertexAt(0), Status::Ok);
    // 4 - 1 = 3 also shows that the refused calls above added and removed nothing.
    EXPECT_EQ(p.NumVerts(), 3);
    // A bulge travels with its vertex: the one from old index 1 is now at 0.
    EXPECT_NEAR(*p.BulgeAt(0), 1.0, 0.0);
    EXPECT_EQ(p.SegmentType(0), Polyline::SegType::Arc);
    EXPECT_EQ(p.SegmentType(1), Polyline::SegType::Line);
    // The last vertex of an open polyline starts no segment. Closing it, below, turns this into
    // the line back to the first vertex.
    EXPECT_EQ(p.SegmentType(2), Polyline::SegType::Empty);
    ASSERT_EQ(p.SetClosed(true), Status::Ok);
    EXPECT_EQ(p.SegmentType(2), Polyline::SegType::Line);
}

TEST(Polyline, SplitsAtParametersTrimmingArcs)
{
    auto pOwner = MakeD();
    const Polyline& p = *pOwner;
    std::vector<std::unique_ptr<Entity>> parts;
    // The cuts are given out of order, yet the pieces come out in order along the curve.
    ASSERT_EQ(p.SplitAtParams({1.5, 0.5}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 3u);
    // From 0 to 0.5 is half a line of 2. From 0.5 to 1.5 is the other half and half of the arc,
    // and from 1.5 to 3 the rest of the arc and the last line.
    const double expectedLength[] = {1.0, 1.0 + kPi / 2, kPi / 2 + 2.0};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* piece = Cast<Polyline>(parts[i].get());
        ASSERT_NE(piece, nullptr);
        EXPECT_NEAR(piece->Length(), expectedLength[i], 1e-9);
    }
    const auto* middle = Cast<Polyline>(parts[1].get());
    ExpectNear(*middle->StartPoint(), Point3d(1, 0, 0));
    ExpectNear(*middle->EndPoint(), Point3d(3, 1, 0));
    // Bulges do not halve with the arc. A half circle cut in two leaves a sweep of pi/2, so the
    // bulge goes from 1 to tan(pi/8), about 0.414, and not to 0.5.
    EXPECT_NEAR(*middle->BulgeAt(1), std::tan(kPi / 8), 1e-12);  // the quarter left of the half

    // A closed polyline opens at the first cut and comes round to it.
    auto closedOwner = MakeD();
    Polyline& closed = *closedOwner;
    ASSERT_EQ(closed.SetClosed(true), Status::Ok);
    std::vector<std::unique_ptr<Entity>> ring;
    // 3.5 lies on the closing segment, which exists only because the polyline is closed. The first
    // piece runs from 0.5 to 3.5, the second from there over vertex 0 to 0.5.
    ASSERT_EQ(closed.SplitAtParams({0.5, 3.5}, ring), Status::Ok);
    ASSERT_EQ(ring.size(), 2u);
    const double total = Cast<Polyline>(ring[0].get())->Length() +
                         Cast<Polyline>(ring[1].get())->Length();
    // The two pieces together must cover the curve once, with no gap or overlap at the start
    // vertex.
    EXPECT_NEAR(total, closed.Length(), 1e-9);
    ExpectNear(*Cast<Polyline>(ring[1].get())->EndPoint(), Point3d(1, 0, 0));
}

TEST(Polyline, MirroringFlipsBulgesAndKeepsThePoints)
{
    auto pOwner = MakeD();
    Polyline& p = *pOwner;
    ASSERT_EQ(p.TransformBy(Matrix3d::Mirroring(Point3d(0, 0, 0), Point3d(0, 1, 0))), Status::Ok);
    // The normal stays at +Z, so the mirroring has to show in the sign of the bulge instead.
    ExpectNear(p.Normal(), Vector3d::kZAxis);
    EXPECT_NEAR(*p.BulgeAt(1), -1.0, 1e-12);
    ExpectNear(*p.PointAt(1), Point3d(-2, 0, 0));
    // The arc now bulges to -x: its middle is the mirror image of (3, 1).
    ExpectNear(*p.PointAtParam(1.5), Point3d(-3, 1, 0));

    Matrix3d stretch;
    // Doubling x alone would turn an arc into part of an ellipse, which a bulge cannot describe.
    stretch(0, 0) = 2.0;
    EXPECT_EQ(p.TransformBy(stretch), Status::NotApplicable);
    // Without bulges a stretch is fine.
    Polyline straight;
    ASSERT_EQ(straight.AddVertexAt(0, Point2d(1, 1)), Status::Ok);
    ASSERT_EQ(straight.AddVertexAt(1, Point2d(2, 3)), Status::Ok);
    // Straight segments stay straight under such a stretch, so moving the vertices is enough: (2,
    // 3) goes to (4, 3).
    ASSERT_EQ(straight.TransformBy(stretch), Status::Ok);
    ExpectNear(*straight.PointAt(1), Point3d(4, 3, 0));
}

TEST(Polyline, RoundTripsItsDxfFields)
{
    auto pOwner = MakeD();
    Polyline& p = *pOwner;
    ASSERT_EQ(p.SetWidthsAt(0, 0.5, 0.25), Status::Ok);
    ASSERT_EQ(p.SetElevation(1.5), Status::Ok);
    // A tilted normal that is not of unit length. The points compared below then agree only if the
    // normal and the elevation come back along with the flat coordinates.
    ASSERT_EQ(p.SetNormal(Vector3d(0, 1, 1)), Status::Ok);
    ASSERT_EQ(p.SetThickness(0.75), Status::Ok);
    ASSERT_EQ(p.SetClosed(true), Status::Ok);
    const CodedList fields = test::FieldsOf(p);
    // 90 is the vertex count and bit 1 of 70 means closed.
    EXPECT_EQ(IntOf(FindCode(fields, 90)->value), 4);
    EXPECT_EQ(IntOf(FindCode(fields, 70)->value), 1);
    // Four vertices but one field 42: zero bulges are not written, and reading has to put them
    // back as zero.
    EXPECT_EQ(test::RealsOf(fields, 42), std::vector<double>{1.0});

    auto copy = test::RoundTrip(p);
    ASSERT_EQ(copy->NumVerts(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // The loop compares all four vertices, so a bulge or width read onto the wrong one is
        // caught.
        ExpectNear(*copy->PointAt(i), *p.PointAt(i));
        EXPECT_NEAR(*copy->BulgeAt(i), *p.BulgeAt(i), 1e-12);
        EXPECT_NEAR(*copy->StartWidthAt(i), *p.StartWidthAt(i), 1e-12);
        EXPECT_NEAR(*copy->EndWidthAt(i), *p.EndWidthAt(i), 1e-12);
    }
    EXPECT_TRUE(copy->Closed());
    EXPECT_NEAR(copy->Elevation(), 1.5, 1e-12);
    EXPECT_NEAR(copy->Thickness(), 0.75, 1e-12);
    ExpectNear(copy->Normal(), p.Normal());
}

// The widths of each vertex, start and end, in vertex order.
std::vector<std::pair<double, double>> WidthsOf(const Polyline& p)
{
    // Each vertex is listed even when its widths are zero, so the result also shows the vertex
    // count and can be compared whole.
    std::vector<std::pair<double, double>> widths;
    for (int i = 0; i < p.NumVerts(); ++i)
        widths.emplace_back(*p.StartWidthAt(i), *p.EndWidthAt(i));
    return widths;
}

TEST(Polyline, KeepsEachVertexsWidthsThroughEdits)
{
    using Widths = std::vector<std::pair<double, double>>;
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. They return
        // void, as ASSERT_EQ needs.
        void (*edit)(Polyline&);
        Widths expected;
    };
    // Each edit starts from the D: four vertices, no widths.
    const Case cases[] = {
        {"none set", [](Polyline&) {}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {"one set on the third",
         [](Polyline& p) { ASSERT_EQ(p.SetWidthsAt(2, 1.5, 0.5), Status::Ok); },
         {{0, 0}, {0, 0}, {1.5, 0.5}, {0, 0}}},
        {"a vertex with widths inserted first",
         [](Polyline& p) { ASSERT_EQ(p.AddVertexAt(0, Point2d(-1, 0), 0.0, 2, 3), Status::Ok); },
         {{2, 3}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {"a plain vertex inserted before one with widths",
         [](Polyline& p) {
             // The widths are set on vertex 1, and the insertion at 1 pushes that vertex to 2. The
             // new vertex must come without widths and not take over those at its index.
             ASSERT_EQ(p.SetWidthsAt(1, 1, 2), Status::Ok);
             ASSERT_EQ(p.AddVertexAt(1, Point2d(1, -1)), Status::Ok);
         },
         {{0, 0}, {0, 0}, {1, 2}, {0, 0}, {0, 0}}},
        {"the vertex before one with widths removed",
         [](Polyline& p) {
             // The widths of vertex 3 must follow it down to index 2 when vertex 1 goes.
             ASSERT_EQ(p.SetWidthsAt(3, 4, 5), Status::Ok);
             ASSERT_EQ(p.RemoveVertexAt(1), Status::Ok);
         },
         {{0, 0}, {0, 0}, {4, 5}}},
        {"widths set back to zero",
         [](Polyline& p) {
             // Setting and clearing must end like never having set: no width fields may be written
             // for this case.
             ASSERT_EQ(p.SetWidthsAt(0, 1, 1), Status::Ok);
             ASSERT_EQ(p.SetWidthsAt(0, 0, 0), Status::Ok);
         },
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {"a constant width clears the vertices' own",
         [](Polyline& p) {
             // The constant width is kept apart from the vertices' own, which therefore read as
             // zero afterwards.
             ASSERT_EQ(p.SetWidthsAt(1, 1, 1), Status::Ok);
             ASSERT_EQ(p.SetConstantWidth(0.5), Status::Ok);
         },
         {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {"a uniform scale scales them",
         [](Polyline& p) {
             // Widths are lengths, so a scale by 2 turns 1 and 3 into 2 and 6.
             ASSERT_EQ(p.SetWidthsAt(2, 1, 3), Status::Ok);
             ASSERT_EQ(p.TransformBy(Matrix3d::Scaling(2.0, Point3d(0, 0, 0))), Status::Ok);
         },
         {{0, 0}, {0, 0}, {2, 6}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = MakeD();
        // An ASSERT that fails inside the edit leaves only the lambda; the comparisons below still
        // run for that case.
        c.edit(*p);
        EXPECT_EQ(WidthsOf(*p), c.expected);
        // The fields give them back as they are, on the vertices that have them.
        auto copy = test::RoundTrip(*p);
        EXPECT_EQ(WidthsOf(*copy), c.expected);
        // Counts the vertices where either width is not zero.
        std::size_t widened = 0;
        for (const auto& [start, end] : c.expected)
            widened += start != 0.0 || end != 0.0 ? 1 : 0;
        // Field 40 must appear once for each of those vertices and for no others. With a constant
        // width, or with widths set back to zero, that means not at all.
        EXPECT_EQ(test::RealsOf(test::FieldsOf(*p), 40).size(), widened);
    }
}

TEST(Polyline, ReadsWidthsThatStartPartWayAlong)
{
    // Only the second of three vertices has widths, and its end width alone is not zero.
    const CodedList fields = {{100, std::wstring(L"AcDbPolyline")}, {90, std::int32_t{3}},
                              {70, std::int16_t{0}}, {10, Point3d(0, 0, 0)},
                              {10, Point3d(1, 0, 0)}, {40, 0.0}, {41, 2.5}, {42, 0.5},
                              {10, Point3d(2, 0, 0)}};
    Polyline p;
    // Fields 40, 41 and 42 belong to the last point 10 before them, so they go to vertex 1. The
    // vertex before it has none and must still get zeros.
    ASSERT_EQ(p.ReadDxfFields(DxfRecord(fields)), Status::Ok);
    using Widths = std::vector<std::pair<double, double>>;
    // The start width is zero while the end width is 2.5, so looking at the start alone would lose
    // this pair.
    EXPECT_EQ(WidthsOf(p), (Widths{{0, 0}, {0, 2.5}, {0, 0}}));
    EXPECT_EQ(*p.BulgeAt(1), 0.5);
}

TEST(Polyline, SplitPiecesTaperTheirWidths)
{
    Polyline p;
    // The width grows evenly from 2 to 4 along the segment, so at the cut, half way, it is 3.
    ASSERT_EQ(p.AddVertexAt(0, Point2d(0, 0), 0.0, 2.0, 4.0), Status::Ok);
    ASSERT_EQ(p.AddVertexAt(1, Point2d(4, 0)), Status::Ok);
    std::vector<std::unique_ptr<Entity>> parts;
    ASSERT_EQ(p.SplitAtParams({0.5}, parts), Status::Ok);
    ASSERT_EQ(parts.size(), 2u);
    using Widths = std::vector<std::pair<double, double>>;
    // The first piece ends with the width 3 and the second starts with it, so the outline has no
    // step at the cut. Each piece's last vertex starts no segment and has no widths.
    EXPECT_EQ(WidthsOf(static_cast<const Polyline&>(*parts[0])), (Widths{{2, 3}, {0, 0}}));
    EXPECT_EQ(WidthsOf(static_cast<const Polyline&>(*parts[1])), (Widths{{3, 4}, {0, 0}}));
}

TEST(Polyline, RefusesAVertexCountThatDoesNotMatch)
{
    // Field 90 announces three vertices, but two points follow.
    CodedList fields = {{100, std::wstring(L"AcDbPolyline")}, {90, std::int32_t{3}},
                        {70, std::int16_t{0}}, {10, Point3d(0, 0, 0)}, {10, Point3d(1, 0, 0)}};
    Polyline p;
    EXPECT_EQ(p.ReadDxfFields(DxfRecord(fields)), Status::InvalidInput);
    // The two points that were read must not stay in the polyline after the failure.
    EXPECT_EQ(p.NumVerts(), 0);
    // This bulge comes before any point, so there is no vertex for it to belong to.
    CodedList orphanBulge = {{100, std::wstring(L"AcDbPolyline")}, {42, 1.0}};
    EXPECT_EQ(p.ReadDxfFields(DxfRecord(orphanBulge)), Status::InvalidInput);
}

TEST(Polyline, ConvertsFromASimple2dPolyline)
{
    // After the points and bulges come the closed flag and the elevation, both of which the light
    // polyline must take over.
    Polyline2d heavy({Point3d(0, 0, 0), Point3d(2, 0, 0), Point3d(2, 2, 0)}, {0.0, 1.0, 0.0},
                     true, 4.0);
    ASSERT_EQ(heavy.SetLayer(L"Pipes"), Status::Ok);
    Polyline light;
    ASSERT_EQ(light.ConvertFrom(heavy), Status::Ok);
    EXPECT_EQ(light.NumVerts(), 3);
    EXPECT_TRUE(light.Closed());
    EXPECT_NEAR(light.Elevation(), 4.0, 0.0);
    EXPECT_NEAR(*light.BulgeAt(1), 1.0, 0.0);
    EXPECT_EQ(light.Layer(), L"Pipes");
    // Both measure 2 + pi + sqrt(8), where the last part is the closing line from (2, 2) to the
    // origin.
    EXPECT_NEAR(light.Length(), heavy.Length(), 1e-12);

    ASSERT_EQ(heavy.SetPolyType(Polyline2d::PolyType2d::CubicSpline), Status::Ok);
    // A spline-fit polyline is refused even though its vertices are unchanged; only the simple
    // type converts.
    EXPECT_EQ(light.ConvertFrom(heavy), Status::NotApplicable);
}

}  // namespace
}  // namespace host
