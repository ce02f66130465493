// Entity intersections: each pair of kinds, restricted and extended, tangent contact, sorting
// along the first entity, curves in different planes, and what block references show.
#include "host/db/entities/intersections.h"

#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/spline.h"
#include "host/db/entities/text.h"
#include "host/db/entities/xline.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {
namespace {

using Make = std::function<std::unique_ptr<Entity>()>;

// Returns a factory and not a line, so that RunCases can build a fresh entity for every mode and
// nothing carries over from one run to the next. The coordinates are captured by value because the
// factory outlives this call.
Make MakeLine(double x1, double y1, double x2, double y2)
{
    return [=] { return std::make_unique<Line>(Point3d(x1, y1, 0), Point3d(x2, y2, 0)); };
}

Make MakeCircle(double cx, double cy, double r)
{
    return [=] { return std::make_unique<Circle>(Point3d(cx, cy, 0), Vector3d::kZAxis, r); };
}

// Takes degrees and hands radians to Arc. The arc runs counter-clockwise from start to end, so an
// end smaller than the start passes through zero: 270 to 45 covers 135 degrees.
Make MakeArc(double cx, double cy, double r, double startDeg, double endDeg)
{
    return [=] {
        return std::make_unique<Arc>(Point3d(cx, cy, 0), Vector3d::kZAxis, r, DegToRad(startDeg),
                                     DegToRad(endDeg));
    };
}

// The bulge belongs to the segment that leaves this vertex and is the tangent of a quarter of its
// included angle: 0 is straight, 1 a counter-clockwise half circle, -1 a clockwise one.
struct Vertex {
    double x, y, bulge;
};

Make MakePolyline(std::vector<Vertex> vertices, bool closed = false)
{
    return [=] {
        auto pline = std::make_unique<Polyline>();
        // Appending at NumVerts() keeps the listed order, which is the path order the expected
        // points rely on. The checks are EXPECT and not ASSERT because ASSERT can only leave a
        // function that returns void, and this lambda returns the polyline.
        for (const Vertex& v : vertices)
            EXPECT_EQ(pline->AddVertexAt(pline->NumVerts(), Point2d(v.x, v.y), v.bulge),
                      Status::Ok);
        EXPECT_EQ(pline->SetClosed(closed), Status::Ok);
        return pline;
    };
}

// Compares point by point in order, so a right set of points in the wrong order fails. The size
// check comes first because the loop indexes both lists; when it fails, only this helper is left
// and the caller carries on.
void ExpectCrossings(const std::vector<Point3d>& actual, const std::vector<Point3d>& expected,
                  double tol = 1e-9)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        test::ExpectPointNear(actual[i], expected[i], tol);
    }
}

// One pair in each of the four modes: what comes back for 0, 1, 2 and 3.
struct Case {
    const char* name;
    Make first;
    Make second;
    // Indexed by mode: 0 both as drawn, 1 first extended, 2 second extended, 3 both extended. An
    // entry {kNone, {p}, kNone, {p}} thus says that p is reached only by extending the first
    // entity.
    std::vector<Point3d> expected[4];
};

void RunCases(const std::vector<Case>& cases)
{
    // The order must match the slots of Case::expected, since the same index m picks both the mode
    // and the expected points.
    const Intersect modes[4] = {Intersect::OnBothOperands, Intersect::ExtendThis,
                                Intersect::ExtendArgument, Intersect::ExtendBoth};
    for (const Case& c : cases) {
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(std::string(c.name) + ", mode " + std::to_string(m));
            auto a = c.first();
            auto b = c.second();
            // A new list for each mode, because IntersectWith appends to what it is given and
            // points from the previous mode would be counted again.
            std::vector<Point3d> points;
            // A wrong status leaves RunCases altogether, so the remaining modes and cases of the
            // table do not run; wrong points only fail their own mode.
            ASSERT_EQ(IntersectWith(*a, *b, modes[m], points), Status::Ok);
            ExpectCrossings(points, c.expected[m]);
        }
    }
}

const std::vector<Point3d> kNone;

// Parallel lines give nothing in any mode, and neither do collinear ones: the overlap from x = 5
// to x = 10 has no single crossing to report. An end that just touches the other line counts as a
// crossing without extension.
TEST(IntersectWith, CrossesLinesAsDrawnOrExtended)
{
    const Point3d p50(5, 0, 0);
    // In "first too short" the first line stops at x = 4 and the crossing lies at x = 5, so the
    // point appears in modes 1 and 3. In "second too short" the second line starts at y = 1, above
    // the crossing, so modes 2 and 3 find it. With both too short only mode 3 does.
    RunCases({
        {"parallel", MakeLine(0, 0, 10, 0), MakeLine(0, 1, 10, 1), {kNone, kNone, kNone, kNone}},
        {"collinear overlap",
         MakeLine(0, 0, 10, 0),
         MakeLine(5, 0, 15, 0),
         {kNone, kNone, kNone, kNone}},
        {"crossing inside",
         MakeLine(0, 0, 10, 0),
         MakeLine(5, -5, 5, 5),
         {{p50}, {p50}, {p50}, {p50}}},
        {"meeting at an end",
         MakeLine(0, 0, 5, 0),
         MakeLine(5, -5, 5, 5),
         {{p50}, {p50}, {p50}, {p50}}},
        {"first too short",
         MakeLine(0, 0, 4, 0),
         MakeLine(5, -5, 5, 5),
         {kNone, {p50}, kNone, {p50}}},
        {"second too short",
         MakeLine(0, 0, 10, 0),
         MakeLine(5, 1, 5, 5),
         {kNone, kNone, {p50}, {p50}}},
        {"both too short",
         MakeLine(0, 0, 4, 0),
         MakeLine(5, 1, 5, 5),
         {kNone, kNone, kNone, {p50}}},
    });
}

// Results are sorted along the first entity, so drawing the same line the other way swaps left and
// right. A circle is already whole, so extending it adds nothing, and a tangent line gives one
// point and not a pair of equal ones.
TEST(IntersectWith, CutsCirclesWithLines)
{
    const Point3d left(-5, 0, 0), right(5, 0, 0), top(0, 5, 0);
    // "From the centre out" starts at x = 0, so (-5, 0) lies behind its start and needs the line
    // extended. It then comes before (5, 0), because the order follows the line's direction and
    // not the order in which points become reachable.
    RunCases({
        {"through",
         MakeLine(-10, 0, 10, 0),
         MakeCircle(0, 0, 5),
         {{left, right}, {left, right}, {left, right}, {left, right}}},
        {"through, drawn the other way",
         MakeLine(10, 0, -10, 0),
         MakeCircle(0, 0, 5),
         {{right, left}, {right, left}, {right, left}, {right, left}}},
        {"from the centre out",
         MakeLine(0, 0, 10, 0),
         MakeCircle(0, 0, 5),
         {{right}, {left, right}, {right}, {left, right}}},
        {"tangent", MakeLine(-10, 5, 10, 5), MakeCircle(0, 0, 5), {{top}, {top}, {top}, {top}}},
        {"tangent when extended",
         MakeLine(-10, 5, -1, 5),
         MakeCircle(0, 0, 5),
         {kNone, {top}, kNone, {top}}},
        {"missing", MakeLine(-10, 6, 10, 6), MakeCircle(0, 0, 5), {kNone, kNone, kNone, kNone}},
        // The curve first and the line second, as the route functions call it: the points
        // follow the circle from angle 0.
        {"segment inside",
         MakeCircle(0, 0, 5),
         MakeLine(-1, 0, 1, 0),
         {kNone, kNone, {right, left}, {right, left}}},
    });
}

// Extending an arc completes its circle. The points then follow the circle from the arc's own
// start, not from angle zero, which matters in the last case.
TEST(IntersectWith, MeetsAnArcOnlyWhereItIsDrawnUnlessExtended)
{
    const Point3d onArc(3, 4, 0), belowArc(3, -4, 0), upperLeft(-3, 4, 0), lowerLeft(-3, -4, 0);
    // The line x = 3 meets the radius 5 circle at y = 4 and y = -4, which is at about 53 and 307
    // degrees. The arc from 0 to 90 holds only the first. The arc from 270 to 45 holds only the
    // second, and when extended it lists 307 before 53 because 307 comes sooner after 270.
    RunCases({
        {"one point on the arc",
         MakeArc(0, 0, 5, 0, 90),
         MakeLine(3, -10, 3, 10),
         {{onArc}, {onArc, belowArc}, {onArc}, {onArc, belowArc}}},
        {"only on the circle",
         MakeArc(0, 0, 5, 0, 90),
         MakeLine(-3, -10, -3, 10),
         {kNone, {upperLeft, lowerLeft}, kNone, {upperLeft, lowerLeft}}},
        {"arc second",
         MakeLine(-3, -10, -3, 10),
         MakeArc(0, 0, 5, 0, 90),
         {kNone, kNone, {lowerLeft, upperLeft}, {lowerLeft, upperLeft}}},
        {"across zero degrees",
         MakeArc(0, 0, 5, 270, 45),
         MakeLine(3, -10, 3, 10),
         {{belowArc}, {belowArc, onArc}, {belowArc}, {belowArc, onArc}}},
    });
}

// The points follow the path from the first vertex to the last. Extension works at the two open
// ends only, backwards from the first segment and onwards from the last, so a closed polyline
// gains nothing from it.
TEST(IntersectWith, FollowsBulgedPolylineSegments)
{
    // A bulge of 1 or -1 over the chord from (0,0) to (10,0) is a half circle of radius 5 about
    // (5,0). At a height of 3 below or above the chord the half width is sqrt(25 - 9) = 4, hence x
    // = 1 and x = 9. In the first case the extended last segment must not report (10,-3), which
    // lies behind its start.
    RunCases({
        // Counter-clockwise half circle from (0,0) to (10,0) dips to (5,-5); then up to (10,10).
        {"arc dipping below",
         MakePolyline({{0, 0, 1}, {10, 0, 0}, {10, 10, 0}}),
         MakeLine(-1, -3, 11, -3),
         {{{1, -3, 0}, {9, -3, 0}},
          {{1, -3, 0}, {9, -3, 0}},
          {{1, -3, 0}, {9, -3, 0}},
          {{1, -3, 0}, {9, -3, 0}}}},
        // Clockwise: the arc rises to (5,5) and is met in path order, left first.
        {"clockwise arc",
         MakePolyline({{0, 0, -1}, {10, 0, 0}}),
         MakeLine(-1, 3, 11, 3),
         {{{1, 3, 0}, {9, 3, 0}},
          {{1, 3, 0}, {9, 3, 0}},
          {{1, 3, 0}, {9, 3, 0}},
          {{1, 3, 0}, {9, 3, 0}}}},
        // Only the last segment reaches on, upwards past (10,10).
        {"last segment extended onwards",
         MakePolyline({{0, 0, 1}, {10, 0, 0}, {10, 10, 0}}),
         MakeLine(0, 12, 20, 12),
         {kNone, {{10, 12, 0}}, kNone, {{10, 12, 0}}}},
        {"first segment extended backwards",
         MakePolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}),
         MakeLine(-2, -5, -2, 5),
         {kNone, {{-2, 0, 0}}, kNone, {{-2, 0, 0}}}},
        {"closed polylines do not extend",
         MakePolyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, true),
         MakeLine(-2, -5, -2, 5),
         {kNone, kNone, kNone, kNone}},
    });
}

// Covers pairs in which both entities are curved, and ellipses cut by lines. Touching circles give
// one point, while circles that are apart or concentric give none, and extension cannot change
// that because both are already whole.
TEST(IntersectWith, CrossesCirclesAndEllipses)
{
    // Two circles of radius 5 with centres 8 apart cross halfway, at x = 4, where y = sqrt(25 -
    // 16) = 3. The upper point comes first because the first circle is followed counter-clockwise
    // from angle 0.
    const Point3d upper(4, 3, 0), lower(4, -3, 0);
    const Make ellipse = [] {
        return std::make_unique<Ellipse>(Point3d(0, 0, 0), Vector3d::kZAxis, Vector3d(10, 0, 0),
                                         0.5);
    };
    const Make turnedEllipse = [] {  // major axis along Y, from (0,-10) to (0,10)
        return std::make_unique<Ellipse>(Point3d(0, 0, 0), Vector3d::kZAxis, Vector3d(0, 10, 0),
                                         0.5);
    };
    // Extending an elliptical arc completes the ellipse, so (6,-4) on the missing lower half
    // appears only in modes 1 and 3.
    const Make halfEllipse = [] {  // the upper half, params 0 to pi
        return std::make_unique<Ellipse>(Point3d(0, 0, 0), Vector3d::kZAxis, Vector3d(10, 0, 0),
                                         0.5, 0.0, kPi);
    };
    // The ellipse has half axes 10 and 5, the ratio being 0.5. At x = 6 this gives y = 5 * sqrt(1
    // - 0.36) = 4; the turned ellipse gives x = 4 at y = 6 in the same way.
    RunCases({
        {"two circles",
         MakeCircle(0, 0, 5),
         MakeCircle(8, 0, 5),
         {{upper, lower}, {upper, lower}, {upper, lower}, {upper, lower}}},
        {"touching circles",
         MakeCircle(0, 0, 5),
         MakeCircle(10, 0, 5),
         {{{5, 0, 0}}, {{5, 0, 0}}, {{5, 0, 0}}, {{5, 0, 0}}}},
        {"apart", MakeCircle(0, 0, 5), MakeCircle(11, 0, 5), {kNone, kNone, kNone, kNone}},
        {"concentric", MakeCircle(0, 0, 5), MakeCircle(0, 0, 3), {kNone, kNone, kNone, kNone}},
        {"ellipse and line",
         ellipse,
         MakeLine(6, -10, 6, 10),
         {{{6, 4, 0}, {6, -4, 0}},
          {{6, 4, 0}, {6, -4, 0}},
          {{6, 4, 0}, {6, -4, 0}},
          {{6, 4, 0}, {6, -4, 0}}}},
        {"turned ellipse and line",
         MakeLine(-10, 6, 10, 6),
         turnedEllipse,
         {{{-4, 6, 0}, {4, 6, 0}},
          {{-4, 6, 0}, {4, 6, 0}},
          {{-4, 6, 0}, {4, 6, 0}},
          {{-4, 6, 0}, {4, 6, 0}}}},
        {"half ellipse",
         halfEllipse,
         MakeLine(6, -10, 6, 10),
         {{{6, 4, 0}}, {{6, 4, 0}, {6, -4, 0}}, {{6, 4, 0}}, {{6, 4, 0}, {6, -4, 0}}}},
        // x^2/100 + y^2/25 = 1 and x^2 + y^2 = 64: x^2 = 52, y^2 = 12.
        {"ellipse and circle",
         ellipse,
         MakeCircle(0, 0, 8),
         {{{std::sqrt(52.0), std::sqrt(12.0), 0},
           {-std::sqrt(52.0), std::sqrt(12.0), 0},
           {-std::sqrt(52.0), -std::sqrt(12.0), 0},
           {std::sqrt(52.0), -std::sqrt(12.0), 0}},
          {{std::sqrt(52.0), std::sqrt(12.0), 0},
           {-std::sqrt(52.0), std::sqrt(12.0), 0},
           {-std::sqrt(52.0), -std::sqrt(12.0), 0},
           {std::sqrt(52.0), -std::sqrt(12.0), 0}},
          {{std::sqrt(52.0), std::sqrt(12.0), 0},
           {-std::sqrt(52.0), std::sqrt(12.0), 0},
           {-std::sqrt(52.0), -std::sqrt(12.0), 0},
           {std::sqrt(52.0), -std::sqrt(12.0), 0}},
          {{std::sqrt(52.0), std::sqrt(12.0), 0},
           {-std::sqrt(52.0), std::sqrt(12.0), 0},
           {-std::sqrt(52.0), -std::sqrt(12.0), 0},
           {std::sqrt(52.0), -std::sqrt(12.0), 0}}}},
    });
}

// A ray is unbounded ahead, so extension only adds what lies behind its start. A construction line
// is unbounded both ways, so its four modes agree.
TEST(IntersectWith, TreatsRaysAndConstructionLinesAsHalfAndWholeLines)
{
    const Make ray = [] { return std::make_unique<Ray>(Point3d(0, 0, 0), Vector3d::kXAxis); };
    const Make xline = [] { return std::make_unique<Xline>(Point3d(0, 0, 0), Vector3d::kXAxis); };
    // The short crossing lines all span y = 0, so extending them changes nothing and any
    // difference between modes comes from the ray.
    RunCases({
        {"ray ahead",
         ray,
         MakeLine(50, -1, 50, 1),
         {{{50, 0, 0}}, {{50, 0, 0}}, {{50, 0, 0}}, {{50, 0, 0}}}},
        {"ray behind",
         ray,
         MakeLine(-50, -1, -50, 1),
         {kNone, {{-50, 0, 0}}, kNone, {{-50, 0, 0}}}},
        {"construction line behind",
         xline,
         MakeLine(-50, -1, -50, 1),
         {{{-50, 0, 0}}, {{-50, 0, 0}}, {{-50, 0, 0}}, {{-50, 0, 0}}}},
    });
}

TEST(IntersectWith, RefinesSplineCrossingsOnTheCurve)
{
    // A quadratic Bezier: x = 10u, y = 20u(1 - u), so y = 2x - 0.2x^2, crossing y = 3.2 at 2 and 8.
    const Make spline = [] {
        // Degree 2 with three control points needs six knots. Repeating 0 and 1 three times makes
        // the curve start at (0,0) and end at (10,0); it does not pass through (5,10) but peaks at
        // (5,5).
        return std::make_unique<Spline>(2, std::vector<Point3d>{{0, 0, 0}, {5, 10, 0}, {10, 0, 0}},
                                        std::vector<double>{0, 0, 0, 1, 1, 1});
    };
    // Both crossings lie inside the curve, so extending the spline changes nothing here. The line
    // that starts at x = 5 finds only x = 8 as drawn; extended backwards it also finds x = 2,
    // which is then listed first.
    RunCases({
        {"spline and line",
         spline,
         MakeLine(0, 3.2, 10, 3.2),
         {{{2, 3.2, 0}, {8, 3.2, 0}},
          {{2, 3.2, 0}, {8, 3.2, 0}},
          {{2, 3.2, 0}, {8, 3.2, 0}},
          {{2, 3.2, 0}, {8, 3.2, 0}}}},
        {"line ends short of the spline",
         MakeLine(5, 3.2, 10, 3.2),
         spline,
         {{{8, 3.2, 0}}, {{2, 3.2, 0}, {8, 3.2, 0}}, {{8, 3.2, 0}}, {{2, 3.2, 0}, {8, 3.2, 0}}}},
        // y = 2x - 0.2x^2 meets the circle about (5, 3.2) with radius 3 at x = 2 and x = 8.
        {"spline and circle",
         spline,
         MakeCircle(5, 3.2, 3),
         {{{2, 3.2, 0}, {8, 3.2, 0}},
          {{2, 3.2, 0}, {8, 3.2, 0}},
          {{2, 3.2, 0}, {8, 3.2, 0}},
          {{2, 3.2, 0}, {8, 3.2, 0}}}},
    });
}

// Without projection a crossing needs the curves to meet in space. A line that pierces the
// circle's plane counts only if it hits the rim: (5,0,0) does, while the centre lies inside the
// circle but not on it.
TEST(IntersectWith, MeetsCurvesInOtherPlanesOnlyWhereTheyTouch)
{
    const Make circle = MakeCircle(0, 0, 5);
    const Make throughRim = [] {
        return std::make_unique<Line>(Point3d(5, 0, -5), Point3d(5, 0, 5));
    };
    const Make throughCentre = [] {
        return std::make_unique<Line>(Point3d(0, 0, -5), Point3d(0, 0, 5));
    };
    // Seen from above this line crosses the X axis at (5,0), but it runs 3 units higher, so there
    // is no crossing. The projected test below uses the same pair and does find one.
    const Make raised = [] { return std::make_unique<Line>(Point3d(5, -5, 3), Point3d(5, 5, 3)); };
    RunCases({
        {"through the rim",
         circle,
         throughRim,
         {{{5, 0, 0}}, {{5, 0, 0}}, {{5, 0, 0}}, {{5, 0, 0}}}},
        {"through the centre", circle, throughCentre, {kNone, kNone, kNone, kNone}},
        {"skew lines", MakeLine(0, 0, 10, 0), raised, {kNone, kNone, kNone, kNone}},
    });
}

// The crossing is found in the view along the given direction, but the points returned lie on the
// first entity. Swapping the operands therefore changes the height of the result from 0 to 3.
TEST(IntersectWithProjected, GivesThePointsOfTheFirstEntityWhereTheViewsCross)
{
    Line ground(Point3d(0, 0, 0), Point3d(10, 0, 0));
    Line raised(Point3d(5, -5, 3), Point3d(5, 5, 3));
    std::vector<Point3d> points;
    ASSERT_EQ(
        IntersectWithProjected(ground, raised, Intersect::OnBothOperands, Vector3d::kZAxis, points),
        Status::Ok);
    ExpectCrossings(points, {{5, 0, 0}});
    // Results are appended, so the list has to be emptied before each further call whose points
    // are compared.
    points.clear();
    ASSERT_EQ(
        IntersectWithProjected(raised, ground, Intersect::OnBothOperands, Vector3d::kZAxis, points),
        Status::Ok);
    ExpectCrossings(points, {{5, 0, 3}});

    // A sloping line over a circle: the points lie on the slope, above the circle's rim.
    Line slope(Point3d(-10, 0, 0), Point3d(10, 0, 10));
    Circle circle(Point3d(0, 0, -4), Vector3d::kZAxis, 5);
    points.clear();
    ASSERT_EQ(
        IntersectWithProjected(slope, circle, Intersect::OnBothOperands, Vector3d::kZAxis, points),
        Status::Ok);
    ExpectCrossings(points, {{-5, 0, 2.5}, {5, 0, 7.5}});

    // A vector without length gives no direction to look along, so the call is refused.
    EXPECT_EQ(IntersectWithProjected(ground, raised, Intersect::OnBothOperands, Vector3d(), points),
              Status::InvalidInput);
}

// A reference is intersected through the entities of its block, placed by the reference's
// transformation. Points from different entities in the block are merged into one order along the
// first operand.
TEST(IntersectWith, ReachesIntoATurnedBlockReference)
{
    Database db = Database::CreateDefault();
    const ObjectId block = test::AddBlock(
        db, L"B",
        test::Entities(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(10, 0, 0)),
                       std::make_unique<Circle>(Point3d(5, 5, 0), Vector3d::kZAxis, 2.0)));
    auto reference = std::make_unique<BlockReference>(Point3d(100, 100, 0), block);
    ASSERT_EQ(reference->SetRotationRad(kHalfPi), Status::Ok);
    // The reference is turned before it is handed over, since the move gives up ownership. It is
    // then opened again from the database by id.
    const ObjectId refId = test::AppendTo(db, db.ModelSpaceId(), std::move(reference));
    auto ref = db.OpenForRead<BlockReference>(refId);
    ASSERT_TRUE(ref);

    // Turned a quarter: the line runs from (100,100) to (100,110), the circle sits at (95,105).
    Line across(Point3d(90, 105, 0), Point3d(110, 105, 0));
    std::vector<Point3d> points;
    ASSERT_EQ(IntersectWith(across, *ref, Intersect::OnBothOperands, points), Status::Ok);
    ExpectCrossings(points, {{93, 105, 0}, {97, 105, 0}, {100, 105, 0}});

    // Ends at x = 92, one unit short of the circle, so nothing is found until this line is
    // extended.
    Line shortOfIt(Point3d(80, 105, 0), Point3d(92, 105, 0));
    points.clear();
    ASSERT_EQ(IntersectWith(shortOfIt, *ref, Intersect::OnBothOperands, points), Status::Ok);
    EXPECT_TRUE(points.empty());
    // The list is not cleared here because the check above expects it to be empty already.
    ASSERT_EQ(IntersectWith(shortOfIt, *ref, Intersect::ExtendThis, points), Status::Ok);
    ExpectCrossings(points, {{93, 105, 0}, {97, 105, 0}, {100, 105, 0}});
}

// Unbounded entities stay unbounded inside a reference, and a ray keeps its start and its
// direction through the turn.
TEST(IntersectWith, FindsRaysAndConstructionLinesInsideATurnedBlockReference)
{
    Database db = Database::CreateDefault();
    // With the same quarter turn the ray's start (0,20) maps to (80,100) and its X direction
    // becomes Y.
    const ObjectId block = test::AddBlock(
        db, L"GUIDES",
        test::Entities(std::make_unique<Xline>(Point3d(0, 0, 0), Vector3d::kXAxis),
                       std::make_unique<Ray>(Point3d(0, 20, 0), Vector3d::kXAxis)));
    auto reference = std::make_unique<BlockReference>(Point3d(100, 100, 0), block);
    ASSERT_EQ(reference->SetRotationRad(kHalfPi), Status::Ok);
    const ObjectId refId = test::AppendTo(db, db.ModelSpaceId(), std::move(reference));
    auto ref = db.OpenForRead<BlockReference>(refId);
    ASSERT_TRUE(ref);

    // Turned a quarter: the construction line runs along x = 100 both ways, the ray starts at
    // (80, 100) and runs up.
    Line below(Point3d(70, 50, 0), Point3d(110, 50, 0));
    std::vector<Point3d> points;
    ASSERT_EQ(IntersectWith(below, *ref, Intersect::OnBothOperands, points), Status::Ok);
    ExpectCrossings(points, {{100, 50, 0}});  // the ray does not reach back below its start

    // At y = 150 the line is past the ray's start at y = 100, so both are met, the ray at x = 80
    // first because this line runs left to right.
    Line above(Point3d(70, 150, 0), Point3d(110, 150, 0));
    points.clear();
    ASSERT_EQ(IntersectWith(above, *ref, Intersect::OnBothOperands, points), Status::Ok);
    ExpectCrossings(points, {{80, 150, 0}, {100, 150, 0}});
}

// Points already in the list stay in front of the new ones and are not sorted in with them.
TEST(IntersectWith, AppendsAndRefusesKindsWithoutCurves)
{
    Line line(Point3d(0, 0, 0), Point3d(10, 0, 0));
    Line cross(Point3d(5, -5, 0), Point3d(5, 5, 0));
    std::vector<Point3d> points = {{1, 2, 3}};
    ASSERT_EQ(IntersectWith(line, cross, Intersect::OnBothOperands, points), Status::Ok);
    ExpectCrossings(points, {{1, 2, 3}, {5, 0, 0}});

    // The text sits on the line, at (5,0,0), so the refusal comes from its kind and not from a
    // miss. It is refused on either side, and the list keeps its two points.
    Text text(Point3d(5, 0, 0), L"A", 2.5);
    EXPECT_EQ(IntersectWith(line, text, Intersect::ExtendBoth, points), Status::NotApplicable);
    EXPECT_EQ(IntersectWith(text, line, Intersect::ExtendBoth, points), Status::NotApplicable);
    EXPECT_EQ(points.size(), 2u);
}

}  // namespace
}  // namespace host
