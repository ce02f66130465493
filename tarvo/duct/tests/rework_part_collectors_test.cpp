// The searches around a placed part: parts at its ends and at its centre, and its outer points.
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/routeedit/connect_blocks.h"

#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tarvo::duct::kFittingClass;
using tarvo::duct::kStraightPieceClass;

class ReworkPartCollectors : public tarvo::testing::RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        // A tee at the origin with ends west, east and north and a mark 0.04 off its centre.
        tee = builder->PartAt(L"RBT-001", {0, 0, 0},
                              {{-200, 0, 0}, {200, 0, 0}, {0, 200, 0}, {0.04, 0, 0}}, 2,
                              {{L"S401", L"2500"}});
        west = builder->Piece(L"RT-001", {-1200, 0, 0}, {-200, 0, 0}, 2, {{L"S401", L"2500"}});
        east = builder->Piece(L"RT-002", {200, 0, 0}, {1200, 0, 0}, 2, {{L"S401", L"2700"}});
        north = builder->Piece(L"RT-003", {0, 200, 0}, {0, 1200, 0}, 2, {{L"S401", L"2500"}});
        riser = builder->PartAt(L"RBS-001", {0, 0, 0}, {{0, 0, 0}}, 2, {{L"S401", L"2500"}});
        elbow = builder->PartAt(L"RBL-001", {-200, 0, 0}, {{-200, 0, 0}}, 2,
                                {{L"S401", L"2500"}});
    }
    void TearDown() override
    {
        RouteEdit_SetConnectLevelSearch(0, 0.0, 0.0);
        RouteDrawingTest::TearDown();
    }

    host::ObjectId tee, west, east, north, riser, elbow;
};

TEST_F(ReworkPartCollectors, EndsAndCentreSplitAtTheTolerance)
{
    struct Case {
        const char* why;
        bool centre;
        int partClass;
        host::ObjectIdList candidates, before, expected;
    };
    const Case cases[] = {
        {"pieces at the ends, in point order", false, kStraightPieceClass,
         {north, east, west, riser}, {}, {west, east, north}},
        {"listed ids are not repeated and count in the result", false, kStraightPieceClass,
         {west, north}, {north}, {north, west}},
        {"a fitting at an end is not a straight piece", false, kStraightPieceClass, {elbow}, {},
         {}},
        {"fittings at an end with the fitting class", false, kFittingClass, {elbow, riser}, {},
         {elbow}},
        {"the riser at the centre (a mark within 0.05 counts there)", true, kFittingClass,
         {elbow, riser}, {}, {riser}},
        {"no piece at the centre", true, kStraightPieceClass, {west, east, north}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        host::ObjectIdList found = c.before;
        const int count = c.centre ? DuctCore_CollectAtCentre(c.partClass, tee, c.candidates, found)
                                   : DuctCore_CollectPiecesAtEnds(c.partClass, tee, c.candidates,
                                                                  found);
        EXPECT_EQ(found, c.expected);
        EXPECT_EQ(count, static_cast<int>(c.expected.size()));
    }
}

TEST_F(ReworkPartCollectors, TheLevelModeChoosesTheLevelKept)
{
    struct Case {
        int mode;
        host::ObjectIdList expected;
    };
    // With two different levels set, mode 0 keeps the tee's own level, 1 the first, 2 the second.
    const Case cases[] = {{0, {west, north}}, {1, {west, north}}, {2, {east}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RouteEdit_SetConnectLevelSearch(c.mode, 2500.0, 2700.0);
        host::ObjectIdList found;
        EXPECT_EQ(DuctCore_CollectPiecesAtEnds(kStraightPieceClass, tee, {west, east, north},
                                               found),
                  static_cast<int>(c.expected.size()));
        EXPECT_EQ(found, c.expected);
    }
}

TEST_F(ReworkPartCollectors, OuterConnectPointsAreAppended)
{
    std::vector<host::Point3d> points{{9, 9, 9}};
    ASSERT_EQ(DuctCore_GetOuterConnectPoints(tee, points), 3);
    const std::vector<host::Point3d> expected{{9, 9, 9}, {-200, 0, 0}, {200, 0, 0}, {0, 200, 0}};
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_LT(points[i].DistanceTo(expected[i]), 1e-9) << i;

    EXPECT_EQ(DuctCore_GetOuterConnectPoints(riser, points), 0);
    EXPECT_EQ(DuctCore_GetOuterConnectPoints(host::ObjectId{}, points), 0);
    EXPECT_EQ(points.size(), expected.size());
}

}  // namespace
