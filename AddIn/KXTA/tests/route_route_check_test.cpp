// The route - route pair tests: crossings by their heights and outer sizes, a riser over its
// full height, parallel outlines, two risers, the pairs never tested, the mark found near a
// point, and the plan grid that gives the same marks as testing every pair.
#include "AddIn/KXTA/checks/route_pair_tests.h"
#include "AddIn/KXTA/checks/route_route_check.h"
#include "AddIn/KXTA/geom/plan_geometry.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/circle.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <tuple>

namespace {

using kxta::RoutePieceInfo;

RoutePieceInfo Horizontal(int kind, host::Point3d start, host::Point3d end, double size)
{
    RoutePieceInfo piece;
    piece.shapeKind = kind;
    piece.levelMode = kxta::level::kHorizontal;
    piece.start = start;
    piece.end = end;
    piece.width = piece.height = size;
    piece.pipeOuterDiameter = size;
    piece.centreHeight = start.z;
    piece.planAngle = kxta::PlanDirection(start, end);
    return piece;
}

RoutePieceInfo Riser(host::Point3d at, double size, double s401, double s304)
{
    RoutePieceInfo piece;
    piece.shapeKind = kxta::shape::kPipe;
    piece.levelMode = kxta::level::kVertical;
    piece.start = {at.x, at.y, s401};
    piece.end = {at.x, at.y, s401 + s304};
    piece.width = piece.height = piece.pipeOuterDiameter = size;
    piece.centreHeight = s401;
    piece.verticalLength = s304;
    return piece;
}

TEST(KxtaRoutePairs, CrossingPipesMarkOnlyWhenTheirOuterHalvesReachEachOther)
{
    struct Case {
        double heightB;
        double insulation;
        int expected;
    };
    // Outer diameters 100 and 60: half sum 80; insulation 20 on each side reaches 100 exactly.
    const Case cases[] = {{2600, 0, 0}, {2550, 0, 1}, {2580, 0, 1}, {2600, 20, 1}, {2400, 0, 0}};
    for (const Case& c : cases) {
        const RoutePieceInfo a = Horizontal(kxta::shape::kPipe, {0, 0, 2500}, {1000, 0, 2500}, 100);
        RoutePieceInfo b = Horizontal(kxta::shape::kPipe, {400, -500, c.heightB},
                                      {400, 500, c.heightB}, 60);
        b.insulationThickness = c.insulation;
        std::vector<host::Point3d> points;
        EXPECT_EQ(kxta::CheckPiecePair(a, b, points), c.expected) << c.heightB;
        ASSERT_EQ(points.size(), static_cast<std::size_t>(c.expected));
        if (c.expected == 1) {
            EXPECT_NEAR(points[0].x, 400, 1e-9);
            EXPECT_NEAR(points[0].y, 0, 1e-9);
            EXPECT_EQ(points[0].z, 0.0);
        }
    }
}

TEST(KxtaRoutePairs, ARiserOverTheWholeFloorMarksAnyPlanOverlap)
{
    const RoutePieceInfo pipe = Horizontal(kxta::shape::kPipe, {0, 0, 2500}, {1000, 0, 2500}, 100);
    struct Case {
        double offset;  // the riser's distance from the pipe's centreline
        int fullHeight;
        double s401, s304;
        int expected;
    };
    const Case cases[] = {
        {60, 1, 9000, 4000, 1},   // full height: heights do not matter
        {90, 1, 0, 4000, 0},      // 90 is not below 50 + 30
        {60, 0, 9000, 3000, 0},   // its span misses the pipe
        {60, 0, 2000, 1000, 1},   // the pipe's bottom 2450 lies inside 2000..3000
        {60, 0, 3000, -1000, 1},  // a span given downwards
        {60, 0, 2550, 1000, 0},   // the pipe's top 2550 is the span's limit: not inside
    };
    for (const Case& c : cases) {
        RoutePieceInfo riser = Riser({300, c.offset, 0}, 60, c.s401, c.s304);
        riser.fullHeight = c.fullHeight;
        std::vector<host::Point3d> points;
        EXPECT_EQ(kxta::CheckPiecePair(pipe, riser, points), c.expected) << c.offset << " " << c.s401;
        std::vector<host::Point3d> mirrored;
        EXPECT_EQ(kxta::CheckPiecePair(riser, pipe, mirrored), c.expected) << "mirror";
        if (c.expected == 1) {
            ASSERT_EQ(points.size(), 1u);
            EXPECT_NEAR(points[0].x, 300, 1e-9) << "at the foot on the pipe";
            EXPECT_NEAR(points[0].y, 0, 1e-9);
        }
    }
}

TEST(KxtaRoutePairs, ParallelOutlinesThatOverlapMarkBothMiddles)
{
    const RoutePieceInfo a =
        Horizontal(kxta::shape::kRectDuct, {0, 0, 2500}, {1000, 0, 2500}, 200);
    RoutePieceInfo b = Horizontal(kxta::shape::kRectDuct, {200, 150, 2600}, {800, 150, 2600}, 200);
    std::vector<host::Point3d> points;
    ASSERT_EQ(kxta::CheckPiecePair(a, b, points), 1);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_NEAR(points[0].x, 500, 1e-9);
    EXPECT_NEAR(points[0].y, 0, 1e-9);
    EXPECT_NEAR(points[1].x, 500, 1e-9);
    EXPECT_NEAR(points[1].y, 150, 1e-9);

    b = Horizontal(kxta::shape::kRectDuct, {200, 150, 5000}, {800, 150, 5000}, 200);
    points.clear();
    EXPECT_EQ(kxta::CheckPiecePair(a, b, points), 0) << "far above";
    b = Horizontal(kxta::shape::kRectDuct, {200, 40, 2500}, {800, 40, 2500}, 50);
    EXPECT_EQ(kxta::CheckOutlineOverlap(a, b, points), 1) << "wholly inside the other's outline";
    b = Horizontal(kxta::shape::kRectDuct, {0, 400, 2500}, {1000, 400, 2500}, 200);
    points.clear();
    EXPECT_EQ(kxta::CheckOutlineOverlap(a, b, points), 0) << "side by side, apart";
    EXPECT_TRUE(points.empty());
}

TEST(KxtaRoutePairs, TwoRisersMeetByPlanDistanceWhereTheirSpansMeet)
{
    const RoutePieceInfo a = Riser({0, 0, 0}, 100, 0, 3000);
    std::vector<host::Point3d> points;
    EXPECT_EQ(kxta::CheckPiecePair(a, Riser({70, 0, 0}, 60, 1000, 3000), points), 1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].x, 35, 1e-9) << "the midpoint";
    EXPECT_EQ(kxta::CheckPiecePair(a, Riser({90, 0, 0}, 60, 1000, 3000), points), 0);
    EXPECT_EQ(kxta::CheckPiecePair(a, Riser({70, 0, 0}, 60, 3500, 3000), points), 0)
        << "spans apart";
}

TEST(KxtaRoutePairs, LinkedTouchingAndCollinearPairsAreNeverTested)
{
    RoutePieceInfo a = Horizontal(kxta::shape::kPipe, {0, 0, 2500}, {1000, 0, 2500}, 100);
    RoutePieceInfo b = Horizontal(kxta::shape::kPipe, {1000, 0, 2500}, {1000, 800, 2500}, 100);
    EXPECT_TRUE(kxta::ArePiecesTouching(a, b)) << "end to end";
    b = Horizontal(kxta::shape::kPipe, {5000, 0, 2500}, {6000, 0, 2500}, 100);
    EXPECT_TRUE(kxta::ArePiecesTouching(a, b)) << "collinear, far apart";
    b = Horizontal(kxta::shape::kPipe, {400, -500, 2500}, {400, 500, 2500}, 100);
    EXPECT_FALSE(kxta::ArePiecesTouching(a, b)) << "a plain crossing";
    EXPECT_FALSE(kxta::ArePiecesLinked(a, b));
    a.id = host::ObjectId::Make(1, 11);
    b.id = host::ObjectId::Make(1, 12);
    b.memberIds = {a.id};
    EXPECT_TRUE(kxta::ArePiecesLinked(a, b));
    EXPECT_TRUE(kxta::ArePiecesLinked(b, a)) << "either direction";
    EXPECT_FALSE(kxta::ArePiecesTouching(a, Riser({300, 60, 0}, 60, 0, 3000)))
        << "a riser off the centreline";
}

TEST(KxtaRoutePairs, ThePlanGridGivesTheMarksOfEveryPair)
{
    // Pipes on a lattice at varying heights, with risers between them.
    std::vector<RoutePieceInfo> pieces;
    for (int i = 0; i < 12; ++i) {
        const double z = 2500 + 20 * (i % 5);
        pieces.push_back(Horizontal(kxta::shape::kPipe, {0, 500.0 * i + 7 * i, z},
                                    {6000, 500.0 * i, z}, 60 + 5 * i));
        pieces.push_back(Horizontal(kxta::shape::kPipe, {500.0 * i + 33, -100, 2520},
                                    {500.0 * i, 6000, 2560}, 80));
        RoutePieceInfo riser = Riser({500.0 * i + 250, 500.0 * i + 30, 0}, 50, 0, 3000);
        riser.fullHeight = 1;
        pieces.push_back(riser);
    }
    std::vector<host::Point3d> everyPair;
    std::vector<host::Point3d> points;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (kxta::ArePiecesLinked(pieces[i], pieces[j]) ||
                kxta::ArePiecesTouching(pieces[i], pieces[j]))
                continue;
            points.clear();
            if (kxta::CheckPiecePair(pieces[i], pieces[j], points) == 1)
                everyPair.insert(everyPair.end(), points.begin(), points.end());
        }
    const std::vector<host::Point3d> grid = kxta::RouteRouteMarkPoints(pieces);
    ASSERT_GT(everyPair.size(), 20u) << "the layout crosses";
    ASSERT_EQ(grid.size(), everyPair.size());
    for (std::size_t k = 0; k < grid.size(); ++k) {
        EXPECT_DOUBLE_EQ(grid[k].x, everyPair[k].x) << k;
        EXPECT_DOUBLE_EQ(grid[k].y, everyPair[k].y) << k;
    }
    EXPECT_LT(kxta::CandidatePairs(pieces).size(), pieces.size() * (pieces.size() - 1) / 2);
}

// A piece of no finite size (a damaged size table) meets nothing; the others pair as before.
TEST(KxtaRoutePairs, APieceOfNoFiniteSizeMeetsNothing)
{
    const RoutePieceInfo a = Horizontal(kxta::shape::kPipe, {0, 0, 2500}, {1000, 0, 2500}, 100);
    const RoutePieceInfo b = Horizontal(kxta::shape::kPipe, {500, -500, 2500}, {500, 500, 2500}, 100);
    for (const double size : {std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(size);
        const RoutePieceInfo damaged =
            Horizontal(kxta::shape::kPipe, {500, -400, 2500}, {500, 400, 2500}, size);
        const auto pairs = kxta::CandidatePairs({a, damaged, b});
        ASSERT_EQ(pairs.size(), 1u);
        EXPECT_EQ(pairs[0], (std::pair<std::size_t, std::size_t>{0, 2}));
        EXPECT_TRUE(kxta::CandidatePairs({a, damaged}).empty());
    }
}

TEST(KxtaRoutePairs, AMarkWithinHalfAUnitIsFound)
{
    auto doc = host::DocumentManager::Get().New();
    ASSERT_TRUE(doc);
    host::ObjectId circle;
    {
        host::DocumentLock lock(**doc);
        auto space =
            host::OpenForWrite<host::BlockRecord>((*doc)->GetDatabase().ModelSpaceId());
        auto id = space->AppendEntity(
            std::make_unique<host::Circle>(host::Point3d{500, 0, 0}, host::Vector3d(0, 0, 1), 300));
        ASSERT_TRUE(id);
        circle = *id;
    }
    EXPECT_TRUE(kxta::HasMarkNear({500.3, 0.2, 0}, {circle}));
    EXPECT_FALSE(kxta::HasMarkNear({500.5, 0, 0}, {circle}));
    EXPECT_FALSE(kxta::HasMarkNear({500, 0, 0}, {}));
}

}  // namespace
