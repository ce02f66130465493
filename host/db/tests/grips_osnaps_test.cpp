// Grip points per kind and object snaps per mode.
#include "host/db/entities/grips_osnaps.h"

#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/tests/annotation_test_support.h"
#include "host/geom/angles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace host {
namespace {

// Compares the points in order, so the tests fix the sequence as well as the set. The size
// assertion returns from this helper before the loop could index past the shorter list, but it
// does not stop the calling test.
void ExpectPoints(const std::vector<Point3d>& actual, const std::vector<Point3d>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        test::ExpectPointNear(actual[i], expected[i], 1e-9);
    }
}

// (0,0) -> (10,0) with bulge 1 (a half circle through (5,-5)), then straight to (10,10).
std::unique_ptr<Polyline> MakeBulgedPolyline()
{
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means 180 degrees. It belongs
    // to the segment that starts at its vertex, and a positive value runs counterclockwise, here
    // below the chord. EXPECT is used because a fatal assertion cannot stand in a function that
    // returns a value.
    auto pline = std::make_unique<Polyline>();
    EXPECT_EQ(pline->AddVertexAt(0, Point2d(0, 0), 1.0), Status::Ok);
    EXPECT_EQ(pline->AddVertexAt(1, Point2d(10, 0)), Status::Ok);
    EXPECT_EQ(pline->AddVertexAt(2, Point2d(10, 10)), Status::Ok);
    return pline;
}

TEST(GripPoints, GivesTheDefiningPointsOfEachKind)
{
    struct Case {
        const char* name;
        std::unique_ptr<Entity> entity;
        std::vector<Point3d> expected;
    };
    // Text that is not left aligned has a second defining point, so this one is expected to give
    // two grips where the left text gives one.
    auto aligned = std::make_unique<Text>(Point3d(1, 1, 0), L"A", 2.5);
    ASSERT_EQ(aligned->SetHorizontalMode(TextHorzMode::Center), Status::Ok);
    ASSERT_EQ(aligned->SetAlignmentPoint(Point3d(2, 1, 0)), Status::Ok);
    // The order within each kind is fixed: start, middle and end for a line, with the centre last
    // for an arc, and the centre first for a circle, followed by the quadrants from angle 0. A
    // polyline gives its vertices and the middle of an arc segment, but not the middle of a
    // straight one: (10, 5) is absent.
    Case cases[] = {
        {"line",
         std::make_unique<Line>(Point3d(0, 0, 0), Point3d(10, 4, 0)),
         {{0, 0, 0}, {5, 2, 0}, {10, 4, 0}}},
        {"arc",
         std::make_unique<Arc>(Point3d(0, 0, 0), Vector3d::kZAxis, 5, 0, kPi),
         {{5, 0, 0}, {0, 5, 0}, {-5, 0, 0}, {0, 0, 0}}},
        {"circle",
         std::make_unique<Circle>(Point3d(1, 1, 0), Vector3d::kZAxis, 2),
         {{1, 1, 0}, {3, 1, 0}, {1, 3, 0}, {-1, 1, 0}, {1, -1, 0}}},
        {"polyline with an arc",
         MakeBulgedPolyline(),
         {{0, 0, 0}, {5, -5, 0}, {10, 0, 0}, {10, 10, 0}}},
        {"point", std::make_unique<PointEntity>(Point3d(3, 4, 5)), {{3, 4, 5}}},
        {"left text", std::make_unique<Text>(Point3d(1, 1, 0), L"A", 2.5), {{1, 1, 0}}},
        {"centred text", std::move(aligned), {{1, 1, 0}, {2, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point3d> points;
        ASSERT_EQ(GripPoints(*c.entity, points), Status::Ok);
        ExpectPoints(points, c.expected);
    }
}

TEST(GripPoints, TakeTheBlockInsertionPointAndItsAttributes)
{
    Database db = Database::CreateDefault();
    const ObjectId block = test::AddBlock(
        db, L"B", test::Entities(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0))));
    const ObjectId refId = test::AppendTo(
        db, db.ModelSpaceId(), std::make_unique<BlockReference>(Point3d(20, 30, 0), block));
    {
        // The write handle lives in its own block so that it is closed before the reference is
        // opened for reading below.
        auto ref = db.OpenForWrite<BlockReference>(refId);
        ASSERT_TRUE(ref);
        ASSERT_TRUE(ref->AppendAttribute(
            std::make_unique<Attribute>(Point3d(21, 32, 0), L"V", L"TAG", 2.5)));
    }
    auto ref = db.OpenForRead<BlockReference>(refId);
    ASSERT_TRUE(ref);
    std::vector<Point3d> points;
    ASSERT_EQ(GripPoints(*ref, points), Status::Ok);
    ExpectPoints(points, {{20, 30, 0}, {21, 32, 0}});

    // The same vector is used for each query, so it is emptied to keep earlier points out of the
    // comparison.
    points.clear();
    ASSERT_EQ(OsnapPoints(*ref, OsnapMode::Insertion, Point3d(), Point3d(), points), Status::Ok);
    ExpectPoints(points, {{20, 30, 0}, {21, 32, 0}});
    // Other modes look at what the block shows: the line from (20,30) to (21,30).
    points.clear();
    // The block's line is moved by the insertion point, so its middle (0.5, 0) appears at (20.5,
    // 30).
    ASSERT_EQ(OsnapPoints(*ref, OsnapMode::Middle, Point3d(), Point3d(), points), Status::Ok);
    ExpectPoints(points, {{20.5, 30, 0}});
}

TEST(OsnapPoints, AnswersEachModeOnLinesArcsAndCircles)
{
    Line line(Point3d(0, 0, 0), Point3d(10, 0, 0));
    Arc arc(Point3d(0, 0, 0), Vector3d::kZAxis, 5, 0, kHalfPi);  // first quadrant
    Circle circle(Point3d(0, 0, 0), Vector3d::kZAxis, 5);
    PointEntity node(Point3d(7, 8, 0));
    // This line cuts the X axis at (4, 0) and the circle of radius 5 at (4, 3) and (4, -3). The
    // arc covers the first quadrant only, so it keeps just (4, 3).
    Line crossing(Point3d(4, -4, 0), Point3d(4, 4, 0));
    struct Case {
        const char* name;
        // The case holds a reference, so the entities above have to outlive the table.
        const Entity& entity;
        OsnapMode mode;
        Point3d pick;
        Point3d last;
        std::vector<Point3d> expected;
    };
    // The origin fills the pick or last point where the mode does not depend on it.
    const Point3d o;
    // A mode that finds nothing on an entity still answers Ok, with no points. Results must lie on
    // the part drawn: the foot from (13, 7) would fall at x = 13, past the line's end. For a
    // circle only the near foot counts. From (-10, -1) it lies at about (-4.98, -0.50), off the
    // arc, and the opposite point is not offered although the arc contains it.
    const Case cases[] = {
        {"line end", line, OsnapMode::End, o, o, {{0, 0, 0}, {10, 0, 0}}},
        {"line middle", line, OsnapMode::Middle, o, o, {{5, 0, 0}}},
        {"line has no centre", line, OsnapMode::Center, o, o, {}},
        {"line perpendicular", line, OsnapMode::Perpendicular, o, {3, 7, 0}, {{3, 0, 0}}},
        {"line perpendicular beyond its end", line, OsnapMode::Perpendicular, o, {13, 7, 0}, {}},
        {"line nearest", line, OsnapMode::Nearest, {12, 3, 0}, o, {{10, 0, 0}}},
        {"line intersection", line, OsnapMode::Intersection, o, o, {{4, 0, 0}}},
        {"arc end", arc, OsnapMode::End, o, o, {{5, 0, 0}, {0, 5, 0}}},
        {"arc middle", arc, OsnapMode::Middle, o, o, {{5 * std::sqrt(0.5), 5 * std::sqrt(0.5), 0}}},
        {"arc centre", arc, OsnapMode::Center, o, o, {{0, 0, 0}}},
        {"arc quadrants drawn", arc, OsnapMode::Quadrant, o, o, {{5, 0, 0}, {0, 5, 0}}},
        {"arc intersection", arc, OsnapMode::Intersection, o, o, {{4, 3, 0}}},
        {"circle quadrants",
         circle,
         OsnapMode::Quadrant,
         o,
         o,
         {{5, 0, 0}, {0, 5, 0}, {-5, 0, 0}, {0, -5, 0}}},
        {"circle perpendicular", circle, OsnapMode::Perpendicular, o, {10, 0, 0}, {{5, 0, 0}}},
        {"arc perpendicular off the arc", arc, OsnapMode::Perpendicular, o, {-10, -1, 0}, {}},
        // From (10,0): cos a = 5/10, tangent points at +-60 degrees.
        {"circle tangent",
         circle,
         OsnapMode::Tangent,
         o,
         {10, 0, 0},
         {{2.5, 5 * std::sqrt(0.75), 0}, {2.5, -5 * std::sqrt(0.75), 0}}},
        {"arc tangent", arc, OsnapMode::Tangent, o, {10, 0, 0}, {{2.5, 5 * std::sqrt(0.75), 0}}},
        {"no tangent from inside", circle, OsnapMode::Tangent, o, {1, 0, 0}, {}},
        {"circle nearest", circle, OsnapMode::Nearest, {0, 9, 0}, o, {{0, 5, 0}}},
        {"circle end", circle, OsnapMode::End, o, o, {}},
        {"node", node, OsnapMode::Node, o, o, {{7, 8, 0}}},
        {"node of a line", line, OsnapMode::Node, o, o, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point3d> points;
        // The crossing line is handed to every case, not just to the intersections, which also
        // shows that the other modes take no points from it.
        ASSERT_EQ(OsnapPoints(c.entity, c.mode, c.pick, c.last, points, {&crossing}), Status::Ok);
        ExpectPoints(points, c.expected);
    }
}

TEST(OsnapPoints, SnapsToThePiecesOfAPolyline)
{
    auto pline = MakeBulgedPolyline();
    const Point3d o;
    struct Case {
        const char* name;
        OsnapMode mode;
        Point3d pick;
        Point3d last;
        std::vector<Point3d> expected;
    };
    // Each segment is treated as a line or an arc of its own, and a vertex shared by two segments
    // is given once. The half circle has its centre at (5, 0) and radius 5. From (20, 4) its near
    // foot would be at about (9.83, 1.29), above the chord and so off the arc, which leaves only
    // (10, 4) on the straight segment.
    const Case cases[] = {
        {"vertices", OsnapMode::End, o, o, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}},
        {"segment middles", OsnapMode::Middle, o, o, {{5, -5, 0}, {10, 5, 0}}},
        {"arc centre", OsnapMode::Center, o, o, {{5, 0, 0}}},
        {"nearest on the arc", OsnapMode::Nearest, {5, -9, 0}, o, {{5, -5, 0}}},
        {"perpendicular on the straight", OsnapMode::Perpendicular, o, {20, 4, 0}, {{10, 4, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Point3d> points;
        ASSERT_EQ(OsnapPoints(*pline, c.mode, c.pick, c.last, points), Status::Ok);
        ExpectPoints(points, c.expected);
    }
}

TEST(OsnapPoints, RefusesMixedModesAndKindsWithoutGrips)
{
    Line line(Point3d(0, 0, 0), Point3d(10, 0, 0));
    // The vector starts with one point so that the size check below can tell whether a refused
    // call added or removed anything.
    std::vector<Point3d> points = {{1, 1, 1}};
    // Modes have values like bits, but a call takes exactly one of them. Two joined together are
    // refused, and so is 1024, the next bit after the highest mode tested here.
    const auto mixed = static_cast<OsnapMode>(static_cast<int>(OsnapMode::End) |
                                              static_cast<int>(OsnapMode::Middle));
    EXPECT_EQ(OsnapPoints(line, mixed, Point3d(), Point3d(), points), Status::InvalidInput);
    EXPECT_EQ(OsnapPoints(line, static_cast<OsnapMode>(1024), Point3d(), Point3d(), points),
              Status::InvalidInput);
    EXPECT_EQ(points.size(), 1u);
    // Values as drawings number them.
    EXPECT_EQ(static_cast<int>(OsnapMode::Quadrant), 16);
    EXPECT_EQ(static_cast<int>(OsnapMode::Nearest), 512);
}

}  // namespace
}  // namespace host
