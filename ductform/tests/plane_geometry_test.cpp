// The exported plane-geometry functions: directions, sweeps, normalisation, on-arc tests,
// ellipse sampling, intersections and the pick services, by their edge cases.
#include "ductform/geom/plane_geometry.h"

#include "ductform/geom/geometry_services.h"
#include "ductform/model/entity_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using kxcomn::esg::Arcs;
using kxcomn::esg::Circle;
using kxcomn::esg::Point;

// Builds a segment from (x1, y1) to (x2, y2). The ends sit in slots 0, 1 and 3, 4; slots 2 and 5
// are not written and stay 0 from the value-initialisation.
KXEntity LineItem(double x1, double y1, double x2, double y2)
{
    KXEntity item{};
    item.kind = ductform::kKindLine;
    item.value[0] = x1;
    item.value[1] = y1;
    item.value[3] = x2;
    item.value[4] = y2;
    return item;
}

// The fifth slot holds a signed sweep, not an end angle: start 270 with sweep 180 ends at 450, and
// start 90 with sweep -90 runs clockwise down to 0. Angles are in degrees.
KXEntity ArcItem(double x, double y, double radius, double start, double sweep)
{
    KXEntity item{};
    item.kind = ductform::kKindArc;
    item.value[0] = x;
    item.value[1] = y;
    item.value[3] = radius;
    item.value[4] = start;
    item.value[5] = sweep;
    return item;
}

KXEntity CircleItem(double x, double y, double radius)
{
    KXEntity item{};
    item.kind = ductform::kKindCircle;
    item.value[0] = x;
    item.value[1] = y;
    item.value[3] = radius;
    return item;
}

// The centre is not a parameter: slots 0 and 1 stay 0, so these ellipses lie about the origin.
// Unlike an arc, the item stores an end angle rather than a sweep, and the rows below pass equal
// angles for a whole ellipse.
KXEntity EllipseItem(double a, double b, double start, double end)
{
    KXEntity item{};
    item.kind = ductform::kKindEllipse;
    item.value[3] = a;
    item.value[4] = b;
    item.value[6] = start;
    item.value[7] = end;
    return item;
}

// Compares each coordinate separately, so a point may be off by the tolerance in x and in y at
// once.
void ExpectGeometryPoint(Point actual, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

TEST(PlaneGeometry, DirectionsAndSweeps)
{
    struct Case {
        const char* what;
        Point to;
        int result;
        double angle;
    };
    // Each direction is taken from the origin, so the target is also the difference (dx, dy). The
    // snapped row shows the rounding of small differences: the true direction of (10, 0.3) is
    // about 1.7 degrees, yet exactly 0 is expected.
    const Case cases[] = {
        {"|dx| < 0.5 and a small upward dy: 270", {0.1, 0.3}, 0, 270.0},
        {"fourth quadrant comes out negative", {10.0, -10.0}, 0, -45.0},
        {"closer than 1e-4: no direction", {0.0, 0.00005}, 1, -1.0},
        {"the same point", {0.0, 0.0}, 1, -1.0},
        {"snapped to the x axis", {10.0, 0.3}, 0, 0.0},
        {"second quadrant", {-10.0, 10.0}, 0, 135.0},
        {"straight up", {0.2, 4.0}, 0, 90.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start value is one that no successful row expects, so the rows with result 1 also
        // prove that a refused call leaves the output as it was.
        double angle = -1.0;
        EXPECT_EQ(angle2P({0.0, 0.0}, c.to, &angle), c.result);
        EXPECT_NEAR(angle, c.angle, 1e-12);
    }
    // The arguments are the centre, the first point and the second point, and the sweep runs
    // counter-clockwise between their directions. From 90 to 0 that makes 270, not 90; two points
    // on one ray give a full 360 rather than 0.
    double sweep = 0.0;
    EXPECT_EQ(angleArc({0, 0}, {10, 0}, {20, 0}, &sweep), 0);  // the same ray, farther out
    EXPECT_EQ(sweep, 360.0);
    EXPECT_EQ(angleArc({0, 0}, {0, 10}, {10, 0}, &sweep), 0);
    EXPECT_EQ(sweep, 270.0);
    // A point on the centre has no direction, so the sweep cannot be formed and the call reports
    // 1.
    EXPECT_EQ(angleArc({0, 0}, {0, 0}, {10, 0}, &sweep), 1);
    // Coincident points are reported as a failure, not as a distance of 0, and the output keeps
    // its -1. Callers have to look at the result before they use the distance.
    double distance = -1.0;
    EXPECT_EQ(distance2P({1, 1}, {1, 1}, &distance), 1);
    EXPECT_EQ(distance, -1.0);
    EXPECT_EQ(distance2P({0, 0}, {3, 4}, &distance), 0);
    EXPECT_EQ(distance, 5.0);
}

TEST(PlaneGeometry, NormalisationTakesOneStep)
{
    struct Case {
        double angle;
        double expected;
    };
    // At most one turn is added or taken off: -400 + 360 leaves -40, still negative, and 720 - 360
    // leaves 360. An input of exactly 360 does become 0. An angle more than a turn out therefore
    // needs repeated calls.
    const Case cases[] = {
        {-400.0, -40.0}, {720.0, 360.0}, {-30.0, 330.0}, {360.0, 0.0}, {5.0, 5.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        double angle = c.angle;
        EXPECT_EQ(normalizeAng(&angle), 0);
        EXPECT_EQ(angle, c.expected);
    }
}

TEST(PlaneGeometry, AnglesAndPointsOnArcs)
{
    // Both checks answer 0 for "on the arc", 1 for "not on it" and -1 for an arc that cannot be
    // used, so a result must not be read as a boolean.
    struct Case {
        const char* what;
        Arcs span;
        double angle;
        Point point;
        int angleResult;
        int pointResult;
    };
    const double r = 10.0;
    const Point at45{std::cos(M_PI / 4) * r, std::sin(M_PI / 4) * r};
    const Point at45Out04{at45.x * 1.04, at45.y * 1.04};  // 0.4 off the radius
    const Point at45Out06{at45.x * 1.06, at45.y * 1.06};
    // A span whose end is below its start wraps through 0, so 300 to 60 contains 45. Equal ends
    // are refused here, although the ellipse sampling below takes them as a full turn. The angle
    // check ignores distance, which is why the point at radius 10.6 and the centre pass it but
    // fail the point check.
    const Case cases[] = {
        {"inside the span", {{0, 0}, r, 0, 90}, 45, at45, 0, 0},
        {"0.4 off the radius counts", {{0, 0}, r, 0, 90}, 45, at45Out04, 0, 0},
        {"0.6 off the radius does not", {{0, 0}, r, 0, 90}, 45, at45Out06, 0, 1},
        {"outside the span", {{0, 0}, r, 90, 180}, 45, at45, 1, 1},
        {"a span across 0", {{0, 0}, r, 300, 60}, 45, at45, 0, 0},
        {"start 0 and end 360: every angle", {{0, 0}, r, 0, 360}, 200, {-r, -0.1}, 0, 0},
        {"equal ends: unusable", {{0, 0}, r, 0, 0}, 45, at45, -1, -1},
        {"radius below 0.5: unusable", {{0, 0}, 0.4, 0, 90}, 45, {0.2, 0.2}, -1, -1},
        {"the centre itself", {{0, 0}, r, 0, 360}, 45, {0, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(checkAngonArc(c.span, c.angle), c.angleResult);
        EXPECT_EQ(checkPntonArc(c.point, c.span), c.pointResult);
    }
}

TEST(PlaneGeometry, EllipseSampling)
{
    // The last argument is a number of steps, and n steps write n + 1 points, both ends included.
    // The largest count accepted here, 100, thus needs room for 101 points; 1 and 101 are refused
    // and leave the count alone.
    Point points[102]{};
    int count = 0;
    EXPECT_EQ(extractPntfromEllipse(points, &count, 10, 5, 0, 0, 0, 0, 90, 1), 1);
    EXPECT_EQ(extractPntfromEllipse(points, &count, 10, 5, 0, 0, 0, 0, 90, 101), 1);
    EXPECT_EQ(count, 0);
    // start = end: the whole ellipse, back to the first point.
    ASSERT_EQ(extractPntfromEllipse(points, &count, 10, 5, 1, 2, 0, 30, 30, 100), 0);
    EXPECT_EQ(count, 101);
    ExpectGeometryPoint(points[100], points[0].x, points[0].y);
    // Polar angles from the axis of a, turned by the rotation: the quarter points of a rotated
    // ellipse lie on its axes.
    ASSERT_EQ(extractPntfromEllipse(points, &count, 10, 5, 1, 2, 90, 0, 360, 4), 0);
    EXPECT_EQ(count, 5);
    // The long axis points up after the turn by 90, so polar angle 0 gives (1, 2 + 10). Polar
    // angle 90 then points left along the short axis, to (1 - 5, 2).
    ExpectGeometryPoint(points[0], 1.0, 12.0);
    ExpectGeometryPoint(points[1], -4.0, 2.0);
    ExpectGeometryPoint(points[2], 1.0, -8.0);
    // A point at a polar angle of 45 degrees lies on the diagonal, not at the parameter 45.
    ASSERT_EQ(extractPntfromEllipse(points, &count, 10, 5, 0, 0, 0, 0, 90, 2), 0);
    // On the diagonal x = y, so x * x * (1/100 + 1/25) = 1 and x is about 4.47. The parameter 45
    // would give about (7.07, 3.54), which is also on the ellipse; only the first check tells the
    // two apart.
    EXPECT_NEAR(points[1].x, points[1].y, 1e-12);
    EXPECT_NEAR(points[1].x * points[1].x / 100 + points[1].y * points[1].y / 25, 1.0, 1e-12);
}

TEST(PlaneGeometry, MiddleOfAnEllipticArc)
{
    Point middle{};
    ASSERT_EQ(centerArc({0, 0}, 10, 10, 0, {10, 0}, {0, 10}, &middle), 0);
    ExpectGeometryPoint(middle, 10 * std::cos(M_PI / 4), 10 * std::sin(M_PI / 4));
    // From p1 counter-clockwise across 0 to p2.
    ASSERT_EQ(centerArc({0, 0}, 10, 10, 0, {0, -10}, {0, 10}, &middle), 0);
    // The arc runs from 270 through 0 to 90, so its middle is at 0. A plain mean of the two
    // angles, 180, would land on the opposite side at (-10, 0).
    ExpectGeometryPoint(middle, 10.0, 0.0);
    // A half axis as small as 0.04 is refused, and so are equal end points, which are not read as
    // a full turn.
    EXPECT_EQ(centerArc({0, 0}, 0.04, 10, 0, {10, 0}, {0, 10}, &middle), 1);
    EXPECT_EQ(centerArc({0, 0}, 10, 10, 0, {10, 0}, {10, 0}, &middle), 1);
}

TEST(PlaneGeometry, IntersectionEdgeCases)
{
    struct Case {
        const char* what;
        int (*function)(const KXEntity*, const KXEntity*, Point*);
        KXEntity first;
        KXEntity second;
        // The code is not a point count across the functions. For two segments 2 comes with two
        // points, but in the arc, circle and line-ellipse rows 1 comes with two points and 2 with
        // a single one.
        int result;
        // Expected points in the order the function writes them. An empty list compares the code
        // alone, as in the last two rows, where four and two crossings are reported.
        std::vector<Point> points;
    };
    // In the clockwise row the circles meet at (5, 8.66) and (5, -8.66); the first arc covers 0 to
    // 90, so only the upper point counts. The circle and the arc with centres 0.2 and radii 0.3
    // apart are still taken as one circle, and the answer is the arc's own ends.
    const Case cases[] = {
        {"collinear overlapping segments: the overlap's ends",
         kxGetInterI2IX,
         LineItem(0, 0, 10, 0),
         LineItem(5, 0, 15, 0),
         2,
         {{5, 0}, {10, 0}}},
        {"collinear segments end to end: one point",
         kxGetInterI2IX,
         LineItem(0, 0, 10, 0),
         LineItem(10, 0, 20, 0),
         1,
         {{10, 0}}},
        {"crossing segments",
         kxGetInterI2IX,
         LineItem(0, 0, 10, 10),
         LineItem(0, 10, 10, 0),
         1,
         {{5, 5}}},
        {"parallel apart", kxGetInterI2IX, LineItem(0, 0, 10, 0), LineItem(0, 3, 10, 3), 0, {}},
        {"one circle, arcs overlapping at both ends",
         kxGetInterA2AX,
         ArcItem(0, 0, 10, 0, 270),
         ArcItem(0, 0, 10, 180, 270),
         0,
         {}},
        {"one circle, arcs overlapping at one end: two span ends",
         kxGetInterA2AX,
         ArcItem(0, 0, 10, 0, 180),
         ArcItem(0, 0, 10, 90, 180),
         1,
         {{0, 10}, {-10, 0}}},
        {"one circle, arcs meeting end to end",
         kxGetInterA2AX,
         ArcItem(0, 0, 10, 0, 90),
         ArcItem(0, 0, 10, 90, 90),
         2,
         {{0, 10}}},
        {"a clockwise arc covers the points of its counter-clockwise twin",
         kxGetInterA2AX,
         ArcItem(0, 0, 10, 90, -90),
         ArcItem(10, 0, 10, 90, 180),
         2,
         {{5, std::sqrt(75.0)}}},
        {"a 360 sweep has no usable span",
         kxGetInterA2AX,
         ArcItem(0, 0, 10, 0, 360),
         ArcItem(10, 0, 10, 0, 360),
         0,
         {}},
        {"circle and a 360 arc",
         kxGetInterC2AX,
         CircleItem(0, 0, 10),
         ArcItem(10, 0, 10, 0, 360),
         0,
         {}},
        {"circle and arc on one circle: the arc's ends",
         kxGetInterC2AX,
         CircleItem(0, 0, 10),
         ArcItem(0.2, 0, 10.3, 0, 90),
         1,
         {{10.5, 0}, {0.2, 10.3}}},
        {"two circles",
         kxGetInterC2CX,
         CircleItem(0, 0, 5),
         CircleItem(6, 0, 5),
         1,
         {{3, -4}, {3, 4}}},
        {"touching circles",
         kxGetInterC2CX,
         CircleItem(0, 0, 5),
         CircleItem(10, 0, 5),
         2,
         {{5, 0}}},
        {"segment through a circle",
         kxGetInterI2CX,
         LineItem(-10, 0, 10, 0),
         CircleItem(0, 0, 5),
         1,
         {{-5, 0}, {5, 0}}},
        {"segment into an arc",
         kxGetInterI2AX,
         LineItem(-10, 3, 10, 3),
         ArcItem(0, 0, 5, 180, -180),
         1,
         {{-4, 3}, {4, 3}}},
        {"line across an ellipse",
         kxGetInterI2E,
         LineItem(-20, 0, 20, 0),
         EllipseItem(10, 5, 0, 0),
         1,
         {{10, 0}, {-10, 0}}},
        {"a short line ending 0.03 off a sample vertex",
         kxGetInterI2E,
         LineItem(10.03, 0, 10.13, 0),
         EllipseItem(10, 5, 0, 180),
         2,
         {{10, 0}}},
        // The half ellipse's first sample is exactly (10, 0); a short line is parallel to the
        // chords by the crossing test's measure, so only the end vertices could count.
        {"a short line ending exactly at a sample vertex",
         kxGetInterI2E,
         LineItem(10, 0, 10.1, 0),
         EllipseItem(10, 5, 0, 180),
         0,
         {}},
        {"circle across an ellipse",
         kxGetInterC2E,
         CircleItem(0, 0, 7),
         EllipseItem(10, 5, 0, 0),
         4,
         {}},
        {"arc across an ellipse",
         kxGetInterA2E,
         ArcItem(0, 0, 7, 0, 180),
         EllipseItem(10, 5, 0, 0),
         2,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point points[4]{};
        const int result = c.function(&c.first, &c.second, points);
        EXPECT_EQ(result, c.result);
        for (std::size_t i = 0; i < c.points.size(); ++i)
            ExpectGeometryPoint(points[i], c.points[i].x, c.points[i].y, 1e-6);
    }
}

TEST(PlaneGeometry, SegmentCrossingFlag)
{
    const KXEntity a = LineItem(0, 0, 10, 10);
    const KXEntity b = LineItem(0, 10, 10, 0);
    // The line through c meets a at (0, 0), which is on a but outside c's range of 20 to 30. The
    // miss thus comes from the limits of the segment, not from parallel lines.
    const KXEntity c = LineItem(20, 0, 30, 0);
    Point point{};
    EXPECT_EQ(kxGetInterI2I(&a, &b, &point), 1);
    ExpectGeometryPoint(point, 5, 5);
    // The output pointer may be null when only the flag is wanted.
    EXPECT_EQ(kxGetInterI2I(&a, &b, nullptr), 1);
    point = {-1, -1};
    EXPECT_EQ(kxGetInterI2I(&a, &c, &point), 0);
    ExpectGeometryPoint(point, -1, -1);
}

TEST(GeometryServices, PicksByCodeAndExtremes)
{
    Circle candidates[4] = {{{5, 0}, 1}, {{3, 0}, 1}, {{3, 1}, 1}, {{9, 0}, 1}};
    Circle picks[2]{};
    // The result is the index of the second pick, not a count, as the 3 from the other array
    // shows. Equal values are taken in index order, and y tells the two entries with x = 3 apart.
    EXPECT_EQ(KXPickTwoMinX(candidates, picks), 2);
    EXPECT_EQ(picks[0].center.y, 0.0);  // index 1 first
    EXPECT_EQ(picks[1].center.y, 1.0);  // then index 2
    // The search consumes its input: a picked entry gets an extreme value that keeps it from
    // winning again. Callers that still need the candidates must pass a copy.
    EXPECT_EQ(candidates[1].center.x, 999999.0);
    EXPECT_EQ(candidates[2].center.x, 999999.0);
    Circle tall[4] = {{{0, 5}, 1}, {{0, 8}, 1}, {{0, -2}, 1}, {{0, 8}, 1}};
    EXPECT_EQ(KXPickTwoMaxY(tall, picks), 3);
    EXPECT_EQ(tall[1].center.y, -999999.0);

    // Circles crossing at (3, -4) and (3, 4); a line through (-5, 0) and (5, 0).
    const KXEntity c1 = CircleItem(0, 0, 5);
    const KXEntity c2 = CircleItem(6, 0, 5);
    // The segment ends at x = -1 and 1, well inside the circle, yet the expected points are at x =
    // -5 and 5: the pick service extends the line beyond its ends.
    const KXEntity axis = LineItem(-1, 0, 1, 0);
    struct Case {
        int code;
        Point circles;
        Point line;
    };
    // Only code 2 changes the circle answer, to the lower point, and only 4 and 0x14 change the
    // line answer, to the left one. The two circle points share x and the two line points share y.
    const Case cases[] = {{0, {3, 4}, {5, 0}}, {1, {3, 4}, {5, 0}},  {2, {3, -4}, {5, 0}},
                          {3, {3, 4}, {5, 0}}, {4, {3, 4}, {-5, 0}}, {0x14, {3, 4}, {-5, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Point point{};
        EXPECT_EQ(KXPickCircleCircle(&c1, &c2, c.code, &point), 2);
        ExpectGeometryPoint(point, c.circles.x, c.circles.y, 1e-9);
        EXPECT_EQ(KXPickLineCircle(&axis, &c1, c.code, &point), 2);
        ExpectGeometryPoint(point, c.line.x, c.line.y, 1e-9);
    }
    const KXEntity touching = CircleItem(10, 0, 5);
    Point point{};
    // Here the result is the number of intersections, 1 for touching and 2 for crossing.
    // kxGetInterC2CX answers the other way round for the same two situations, so the results
    // cannot be interchanged.
    EXPECT_EQ(KXPickCircleCircle(&c1, &touching, 2, &point), 1);
    ExpectGeometryPoint(point, 5, 0);
    EXPECT_EQ(KXPickCircleCircle(&c1, &c2, 0, nullptr), 2);
    const KXEntity up = LineItem(2, -1, 2, 1);
    // The lines meet at x = 2, past the end of the axis segment at x = 1, so this function also
    // works on unbounded lines. A line with itself gives 0.
    EXPECT_NE(KXInterLineLine(&axis, &up, &point), 0);
    ExpectGeometryPoint(point, 2, 0);
    EXPECT_EQ(KXInterLineLine(&axis, &axis, &point), 0);
}

TEST(GeometryServices, ChainSearchFindsUnusedEndsWithinTheTolerance)
{
    KXGroup* list = nullptr;
    const KXEntity pieces[] = {
        LineItem(0, 0, 10, 0),
        ArcItem(10, 5, 5, 270, 180),  // ends (10, 0) at 270 and (10, 10) at 450
        LineItem(10, 10, 0, 10),
        LineItem(9, 0.2, 10, 0.2),  // ends closer than the tolerance: never part of a chain
    };
    for (const KXEntity& piece : pieces)
        list = KXGrpAppendEntity(list, &piece);
    struct Step {
        Point point;
        int skip;
        int result;
        int index;
        int endFlag;
    };
    // The steps depend on their order, because each hit marks the end it found as used. The two
    // ends of a piece are marked separately: the arc is found by its first end in step one and
    // again by its second in step five. A skip of -1 excludes no piece.
    const Step steps[] = {
        {{10, 0.5}, 0, 1, 1, 0},    // the arc's first end
        {{10, 0.5}, 0, 0, -1, -1},  // used now; the first line is skipped
        {{10, 0.5}, -1, 1, 0, 1},   // the first line's second end
        {{1, 9}, 2, 0, -1, -1},     // only the skipped line ends there
        {{10, 9}, -1, 1, 1, 1},     // the arc's second end comes before the line's start
        {{10, 9}, -1, 1, 2, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.point.x << "," << step.point.y);
        // Every search starts again at the head. The used marks survive this reset, so they are
        // kept with the list and not in the cursor.
        KXGroup* cursor = list;
        int endFlag = -1, index = -1;
        EXPECT_EQ(KXFindChainNext(step.point, step.skip, &cursor, &endFlag, &index), step.result);
        EXPECT_EQ(index, step.index);
        EXPECT_EQ(endFlag, step.endFlag);
    }
    KXFreeGroupAll(&list);
}

TEST(GeometryServices, SnappingAndNearPoints)
{
    // Coordinates and the start angle fall to 0 when their size is strictly below 1e-5: -9e-6
    // does, while the sweep of exactly 1e-5 stays.
    KXEntity arc = ArcItem(1e-6, -9e-6, 1e-6, 2e-6, 1e-5);
    EXPECT_EQ(KXSnapItem(&arc), 0);
    EXPECT_EQ(arc.value[0], 0.0);
    EXPECT_EQ(arc.value[1], 0.0);
    EXPECT_EQ(arc.value[3], 1e-6);  // radii stay
    EXPECT_EQ(arc.value[4], 0.0);
    EXPECT_EQ(arc.value[5], 1e-5);  // not strictly inside the band
    KXEntity text{};
    text.kind = ductform::kKindText;
    // A kind that is not handled is reported by returning the kind itself, whereas a snapped item
    // returns 0.
    EXPECT_EQ(KXSnapItem(&text), ductform::kKindText);
    // Nearness is judged per coordinate: the straight distance here is about 0.127, above the
    // tolerance, but both differences are below it. A difference equal to the tolerance is not
    // near.
    EXPECT_EQ(KXNearPoint({0, 0}, {0.09, -0.09}, 0.1), 1);
    EXPECT_EQ(KXNearPoint({0, 0}, {0.1, 0}, 0.1), 0);
}

// The function decides by the item's kind whether it frees. It receives the pointer by value, so
// after a scalar the caller's pointer dangles, while a line stays with the caller, who must
// release it. Null is accepted.
TEST(GeometryServices, ScalarsAreFreedOthersKept)
{
    KXEntity* scalar = KXAllocEntity();
    scalar->kind = ductform::kKindLength;
    KXFreeScalarItem(scalar);  // freed: the leak checker would report it otherwise
    KXEntity* line = KXAllocEntity();
    line->kind = ductform::kKindLine;
    KXFreeScalarItem(line);
    EXPECT_EQ(line->kind, ductform::kKindLine);
    KXFreeEntity(&line);
    KXFreeScalarItem(nullptr);
}

}  // namespace
