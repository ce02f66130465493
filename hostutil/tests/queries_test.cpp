// Geometric questions about one entity: sides, nearest defining points, extents corners and the
// flat description.
#include "hostutil/queries.h"

#include "hostutil/tests/entities_fixture.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entities/text.h"
#include "host/db/symbol_table.h"
#include "host/geom/angles.h"

#include <initializer_list>
#include <memory>
#include <utility>

namespace hostutil::testing {
namespace {

using host::Point3d;
using host::Vector3d;

std::unique_ptr<host::Polyline> MakePolyline(std::initializer_list<std::pair<double, double>> xy,
                                             bool closed = false, double elevation = 0.0)
{
    auto polyline = std::make_unique<host::Polyline>();
    for (auto [x, y] : xy)
        EXPECT_EQ(polyline->AddVertexAt(polyline->NumVerts(), host::Point2d(x, y)),
                  host::Status::Ok);
    EXPECT_EQ(polyline->SetClosed(closed), host::Status::Ok);
    EXPECT_EQ(polyline->SetElevation(elevation), host::Status::Ok);
    return polyline;
}

TEST(PointSide, OfALineFollowsTheRisingDirectionRule)
{
    struct Case {
        const char* what;
        Point3d from, to, p;
        int side;
    };
    const Case cases[] = {
        {"above a horizontal line", {0, 0, 0}, {10, 0, 0}, {5, 1, 0}, 2},
        {"below it", {0, 0, 0}, {10, 0, 0}, {5, -1, 0}, 1},
        {"within the tolerance", {0, 0, 0}, {10, 0, 0}, {5, 0.005, 0}, 0},  // 10 * 0.005 < 0.1
        {"just past the tolerance", {0, 0, 0}, {10, 0, 0}, {5, 0.011, 0}, 2},
        {"drawn backwards: above", {10, 0, 0}, {0, 0, 0}, {5, 1, 0}, 2},
        {"drawn backwards: below", {10, 0, 0}, {0, 0, 0}, {5, -1, 0}, 1},
        {"falling line tested as rising", {0, 0, 0}, {10, -10, 0}, {5, 5, 0}, 0},
        {"falling line, point on it", {0, 0, 0}, {10, -10, 0}, {5, -5, 0}, 1},
        {"vertical line, point left", {0, 0, 0}, {0, 10, 0}, {-1, 5, 0}, 2},
        {"vertical line, point right", {0, 0, 0}, {0, 10, 0}, {1, 5, 0}, 1},
        {"vertical line drawn down", {0, 10, 0}, {0, 0, 0}, {-1, 5, 0}, 2},
        {"rising line, above", {0, 0, 0}, {10, 10, 0}, {2, 8, 0}, 2},
        {"zero length", {3, 3, 0}, {3, 3, 0}, {9, 9, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Line line(c.from, c.to);
        EXPECT_EQ(ApiComn_isPointLeftside(&line, c.p), c.side);
    }
}

TEST(PointSide, OfACircleIsInsideOutsideOrOn)
{
    host::Circle circle(Point3d(0, 0, 0), Vector3d::kZAxis, 5.0);
    struct Case {
        Point3d p;
        int side;
    };
    const Case cases[] = {
        {{3, 0, 0}, 0}, {{6, 0, 0}, 1}, {{5, 0, 0}, 2}, {{0, 0, 0}, 0}, {{0, -5, 7}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(ApiComn_isPointLeftside(&circle, c.p), c.side);
    }
}

TEST(PointSide, OfAPolylineAnswersForTheNearestSegment)
{
    // An L: along the X axis to (10,0), then up to (10,10).
    auto open = MakePolyline({{0, 0}, {10, 0}, {10, 10}});
    // A square, whose closing segment runs from the first vertex to the last.
    auto square = MakePolyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
    struct Case {
        const char* what;
        const host::Polyline* polyline;
        Point3d p;
        int side;
    };
    const Case cases[] = {
        {"above the first segment", open.get(), {5, 1, 0}, 2},
        {"below the first segment", open.get(), {5, -1, 0}, 1},
        {"right of the second segment", open.get(), {11, 6, 0}, 1},
        {"left of the second segment", open.get(), {9, 8, 0}, 2},
        {"square to no segment: the nearest end decides", open.get(), {-3, -2, 0}, 1},
        {"closing segment, outside", square.get(), {-1, 5, 0}, 2},
        {"closing segment, inside", square.get(), {1, 5, 0}, 1},
        {"equally near two segments: the earlier", square.get(), {5, 5, 0}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ApiComn_isPointLeftside(const_cast<host::Polyline*>(c.polyline), c.p), c.side);
    }
    auto single = MakePolyline({{1, 1}});
    EXPECT_EQ(ApiComn_isPointLeftside(single.get(), Point3d(5, 5, 0)), 0);
}

TEST(PointSide, OfOtherKindsOrNothingIsZero)
{
    host::PointEntity point(Point3d(0, 0, 0));
    EXPECT_EQ(ApiComn_isPointLeftside(&point, Point3d(5, 5, 0)), 0);
    EXPECT_EQ(ApiComn_isPointLeftside(nullptr, Point3d(5, 5, 0)), 0);
}

TEST(NearPoint, PicksTheNearestDefiningPoint)
{
    host::Line line(Point3d(0, 0, 0), Point3d(10, 0, 0));
    host::Arc arc(Point3d(0, 0, 0), Vector3d::kZAxis, 10.0, 0.0, host::kHalfPi);
    host::Circle circle(Point3d(10, 10, 2), Vector3d::kZAxis, 5.0);
    auto polyline = MakePolyline({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    struct Case {
        const char* what;
        host::Entity* entity;
        Point3d p;
        Point3d expected;
    };
    const Case cases[] = {
        {"line: start strictly nearer", &line, {2, 1, 0}, {0, 0, 0}},
        {"line: end nearer", &line, {8, 1, 0}, {10, 0, 0}},
        {"line: a tie goes to the end", &line, {5, 3, 0}, {10, 0, 0}},
        {"arc: start", &arc, {9, 1, 0}, {10, 0, 0}},
        {"arc: end", &arc, {1, 9, 0}, {0, 10, 0}},
        {"arc: a tie goes to the end", &arc, {0, 0, 0}, {0, 10, 0}},
        {"polyline: nearest vertex at the point's height", polyline.get(), {9, 9, 4}, {10, 10, 4}},
        {"polyline: the first of equal vertices", polyline.get(), {1, -1, 0}, {0, 0, 0}},
        {"circle: towards the point", &circle, {30, 10, 2}, {15, 10, 2}},
        {"circle: inside, towards the point", &circle, {10, 9, 2}, {10, 5, 2}},
        {"circle: seen in its plane", &circle, {10, 20, 9}, {10, 15, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point3d out(-1, -1, -1);
        EXPECT_EQ(ApiComn_GetNearPoint(c.entity, c.p, &out), 0);
        EXPECT_TRUE(out.IsEqualTo(c.expected)) << out.x << "," << out.y << "," << out.z;
    }
}

TEST(NearPoint, LeavesTheOutputAloneWhereThereIsNoAnswer)
{
    const Point3d untouched(-1, -2, -3);
    host::Circle circle(Point3d(10, 10, 0), Vector3d::kZAxis, 5.0);
    host::Polyline empty;
    host::PointEntity point(Point3d(1, 1, 0));
    struct Case {
        const char* what;
        host::Entity* entity;
        Point3d p;
        int result;
    };
    const Case cases[] = {
        {"circle: the point at its centre", &circle, {10, 10, 0}, 1},
        {"circle: the point over its centre", &circle, {10, 10, 5}, 1},
        {"polyline without vertices", &empty, {0, 0, 0}, 1},
        {"a kind without defining points", &point, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Point3d out = untouched;
        EXPECT_EQ(ApiComn_GetNearPoint(c.entity, c.p, &out), c.result);
        EXPECT_TRUE(out.IsEqualTo(untouched));
    }
    Point3d out;
    EXPECT_EQ(ApiComn_GetNearPoint(nullptr, Point3d(), &out), -1);
    EXPECT_EQ(ApiComn_GetNearPoint(&circle, Point3d(), nullptr), -1);
}

TEST(EntityRange, AppendsTheMinimumThenTheMaximumCorner)
{
    host::Line line(Point3d(10, 20, 1), Point3d(4, 30, -2));
    host::Circle circle(Point3d(5, 5, 0), Vector3d::kZAxis, 2.0);
    host::Text emptyText;
    host::MText emptyMText(Point3d(50, 50, 0), L"", 2.5);
    host::Polyline noVertices;
    struct Case {
        const char* what;
        host::Entity* entity;
        Point3d min, max;
    };
    const Case cases[] = {
        {"line", &line, {4, 20, -2}, {10, 30, 1}},
        {"circle", &circle, {3, 3, 0}, {7, 7, 0}},
        {"text with an empty string", &emptyText, {0, 0, 0}, {0, 0, 0}},
        {"multiline text with an empty string", &emptyMText, {0, 0, 0}, {0, 0, 0}},
        {"no extents at all", &noVertices, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Point3d> corners{Point3d(9, 9, 9)};  // kept: the array is not emptied
        EXPECT_EQ(ApiComn_GetEntityRang(c.entity, corners), 0);
        ASSERT_EQ(corners.size(), 3u);
        EXPECT_TRUE(corners[0].IsEqualTo(Point3d(9, 9, 9)));
        EXPECT_TRUE(corners[1].IsEqualTo(c.min));
        EXPECT_TRUE(corners[2].IsEqualTo(c.max));
    }
    std::vector<Point3d> corners;
    EXPECT_EQ(ApiComn_GetEntityRang(nullptr, corners), -1);
    EXPECT_TRUE(corners.empty());
}

using EntityInfo = WorkingDrawingTest;

TEST_F(EntityInfo, DescribesEachKindAndEmptiesOldPoints)
{
    host::Line line(Point3d(1, 2, 0), Point3d(3, 4, 0));
    ASSERT_EQ(line.SetLayer(L"PIPE"), host::Status::Ok);
    ASSERT_EQ(line.SetColorIndex(3), host::Status::Ok);
    entdata record;
    record.points = {Point3d(7, 7, 7), Point3d(8, 8, 8), Point3d(9, 9, 9)};
    ASSERT_EQ(ApiComn_GetEntityInfo(&line, record), 0);
    EXPECT_EQ(record.type, kEntDataLine);
    ASSERT_EQ(record.points.size(), 2u);
    EXPECT_TRUE(record.points[0].IsEqualTo(Point3d(1, 2, 0)));
    EXPECT_TRUE(record.points[1].IsEqualTo(Point3d(3, 4, 0)));
    EXPECT_EQ(record.layer, L"PIPE");
    EXPECT_EQ(record.linetype, L"ByLayer");
    EXPECT_EQ(record.colorIndex, 3);

    host::Arc arc(Point3d(5, 6, 0), Vector3d::kZAxis, 2.0, 0.5, 1.5);
    ASSERT_EQ(ApiComn_GetEntityInfo(&arc, record), 0);
    EXPECT_EQ(record.type, kEntDataArc);
    EXPECT_TRUE(record.points.empty());
    EXPECT_EQ(record.value1, 2.0);
    EXPECT_NEAR(record.value2, 0.5, 1e-12);
    EXPECT_NEAR(record.value3, 1.5, 1e-12);
    EXPECT_TRUE(record.point.IsEqualTo(Point3d(5, 6, 0)));

    host::Circle circle(Point3d(1, 1, 0), Vector3d::kZAxis, 4.0);
    ASSERT_EQ(ApiComn_GetEntityInfo(&circle, record), 0);
    EXPECT_EQ(record.type, kEntDataCircle);
    EXPECT_EQ(record.value1, 4.0);
    EXPECT_NEAR(record.value3, 1.5, 1e-12);  // not a circle's field: kept

    host::Text text;
    ASSERT_EQ(text.SetTextString(L"配管"), host::Status::Ok);
    ASSERT_EQ(text.SetPosition(Point3d(2, 3, 0)), host::Status::Ok);
    ASSERT_EQ(text.SetHeight(2.5), host::Status::Ok);
    ASSERT_EQ(text.SetWidthFactor(0.8), host::Status::Ok);
    ASSERT_EQ(text.SetRotationRad(0.25), host::Status::Ok);
    ASSERT_EQ(ApiComn_GetEntityInfo(&text, record), 0);
    EXPECT_EQ(record.type, kEntDataText);
    EXPECT_EQ(record.text, L"配管");
    EXPECT_NEAR(record.value1, 0.25, 1e-12);
    EXPECT_EQ(record.value2, 2.5);
    EXPECT_EQ(record.value3, 0.8);
    EXPECT_TRUE(record.point.IsEqualTo(Point3d(2, 3, 0)));
    EXPECT_EQ(record.justification, 3);

    auto closed = MakePolyline({{0, 0}, {4, 0}, {4, 3}}, true, 1.5);
    ASSERT_EQ(ApiComn_GetEntityInfo(closed.get(), record), 0);
    EXPECT_EQ(record.type, kEntDataPolyline);
    ASSERT_EQ(record.points.size(), 3u);
    EXPECT_TRUE(record.points[2].IsEqualTo(Point3d(4, 3, 1.5)));
    EXPECT_EQ(record.openFlag, 0);
    auto open = MakePolyline({{0, 0}, {4, 0}});
    ASSERT_EQ(ApiComn_GetEntityInfo(open.get(), record), 0);
    EXPECT_EQ(record.openFlag, 1);

    host::Polyline3d polyline3d({Point3d(0, 0, 0), Point3d(1, 1, 1)}, false);
    ASSERT_EQ(ApiComn_GetEntityInfo(&polyline3d, record), 0);
    EXPECT_EQ(record.type, kEntDataPolyline3d);
}

TEST_F(EntityInfo, NamesTheBlockAndTheOwner)
{
    {
        auto blocks = Db().OpenForWrite<host::BlockTable>(Db().BlockTableId());
        ASSERT_TRUE(blocks->Add(std::make_unique<host::BlockRecord>(L"Pump")));
    }
    auto blockId = Db().OpenForRead<host::BlockTable>(Db().BlockTableId())->GetId(L"Pump");
    const host::ObjectId id = Append(std::make_unique<host::BlockReference>(Point3d(), *blockId));
    auto reference = Db().OpenForRead<host::Entity>(id);
    entdata record;
    ASSERT_EQ(ApiComn_GetEntityInfo(reference.get(), record), 0);
    EXPECT_EQ(record.type, kEntDataBlockReference);
    EXPECT_EQ(record.blockName, L"Pump");
    EXPECT_EQ(record.ownerBlock, Db().ModelSpaceId());
}

TEST_F(EntityInfo, FillsTheCommonFieldsEvenForAnUnlistedKind)
{
    host::PointEntity point(Point3d(1, 1, 0));
    ASSERT_EQ(point.SetLayer(L"MARKS"), host::Status::Ok);
    entdata record;
    record.type = 42;
    EXPECT_EQ(ApiComn_GetEntityInfo(&point, record), -1);
    EXPECT_EQ(record.layer, L"MARKS");
    EXPECT_EQ(record.type, 42);
    EXPECT_EQ(ApiComn_GetEntityInfo(nullptr, record), -1);
}

}  // namespace
}  // namespace hostutil::testing
