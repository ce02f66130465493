// The even connection's placement of route ends along one side: equal division, a centred pitch
// and its fall-back, the order by turn side and length, the crossing and the move flag; and the
// parallel test of the routes, across the half-turn fold.
#include "route_drawing_fixture.h"
#include "tarvo/duct/connect/even_connect_flags.h"
#include "tarvo/wiring/even_connect_placement.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr double kPlaceTolerance = 1e-9;

class EvenConnectPlacementTest : public RouteDrawingTest {
protected:
    void TearDown() override
    {
        wiring::ResetEvenConnectFlags();
        RouteDrawingTest::TearDown();
    }
    // Routes from the left ending at the panel's connection point (50, 20), one per height y of
    // their far end, each a record of turn side 2.
    ConnectRecordVector RoutesFromTheLeft(const std::vector<double>& farHeights)
    {
        ConnectRecordVector records;
        for (const double y : farHeights) {
            ConnectRecord record;
            record.piece = builder->Piece(L"RT-W", {-100, y, 0}, {50, y, 0}, 3);
            record.endIndex = 1;
            records.push_back(record);
        }
        return records;
    }
    // The side a route from the left crosses on equipment 0..100 x 0..40: x 49.5, upwards.
    const wiring::SideLine side{{49.5, 0, 0}, {49.5, 40, 0}};
};

TEST_F(EvenConnectPlacementTest, ThreeRoutesOnAFortyLongSide)
{
    struct Case {
        const char* name;
        double pitch;
        int equalDivision;
        std::vector<double> heights;
    };
    const Case cases[] = {
        {"pitch 0: equal division", 0, 1, {10, 20, 30}},
        {"pitch 10: centred on the side", 10, 0, {10, 20, 30}},
        {"pitch 5: centred on the side", 5, 0, {15, 20, 25}},
        {"pitch 25 does not fit: equal division", 25, 0, {10, 20, 30}},
        {"pitch 20 spans the side: equal division", 20, 0, {10, 20, 30}},
        {"equal division asked with a pitch", 5, 1, {10, 20, 30}},
        {"a negative pitch: equal division", -5, 0, {10, 20, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wiring::EqualDivisionFlag() = c.equalDivision;
        ConnectRecordVector records = RoutesFromTheLeft({20, 20, 20});
        PlaceEvenConnectPoints(records, side, c.pitch);
        ASSERT_EQ(records.size(), c.heights.size());
        for (std::size_t k = 0; k < records.size(); ++k) {
            SCOPED_TRACE(k);
            EXPECT_NEAR(records[k].newPoint.x, 49.5, kPlaceTolerance);
            EXPECT_NEAR(records[k].newPoint.y, c.heights[k], kPlaceTolerance);
            EXPECT_NEAR(records[k].crossing.x, 49.5, kPlaceTolerance);
            EXPECT_NEAR(records[k].crossing.y, 20.0, kPlaceTolerance);
            // Only a route whose new end lies on its own line stays where it is.
            EXPECT_EQ(records[k].moved, c.heights[k] != 20.0);
        }
    }
}

TEST_F(EvenConnectPlacementTest, APitchIsCentredOnALongerSide)
{
    const wiring::SideLine longSide{{49.5, 0, 0}, {49.5, 60, 0}};
    ConnectRecordVector records = RoutesFromTheLeft({20, 30, 40});
    PlaceEvenConnectPoints(records, longSide, 10);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_NEAR(records[0].newPoint.y, 20.0, kPlaceTolerance);
    EXPECT_NEAR(records[1].newPoint.y, 30.0, kPlaceTolerance);
    EXPECT_NEAR(records[2].newPoint.y, 40.0, kPlaceTolerance);
    for (const ConnectRecord& record : records)
        EXPECT_FALSE(record.moved);  // each route already runs along its new end's line

    wiring::EqualDivisionFlag() = 1;
    PlaceEvenConnectPoints(records, longSide, 10);
    EXPECT_NEAR(records[0].newPoint.y, 15.0, kPlaceTolerance);
    EXPECT_NEAR(records[2].newPoint.y, 45.0, kPlaceTolerance);
    EXPECT_TRUE(records[0].moved);
    EXPECT_FALSE(records[1].moved);
}

// One route (-100,20)-(50,20) ends at the middle of a side a little longer than 40: the new end
// lies that little above its line. Less than a thousandth of a degree anticlockwise of the
// route's direction, seen from its far end, it counts as on the line and the route stays.
TEST_F(EvenConnectPlacementTest, ARouteWithinAThousandthOfADegreeOfItsNewEndStays)
{
    struct Case {
        const char* name;
        double sideEnd;  // the side runs from (49.5,0) to (49.5,sideEnd)
        bool moved;
    };
    const Case cases[] = {
        {"two thousandths above: 0.77 thousandths of a degree", 40.004, false},
        {"four thousandths above: 1.5 thousandths of a degree", 40.008, true},
        {"two thousandths below: clockwise of it", 39.996, true},
        {"on it", 40.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectRecordVector records = RoutesFromTheLeft({20});
        PlaceEvenConnectPoints(records, {{49.5, 0, 0}, {49.5, c.sideEnd, 0}}, 0);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_NEAR(records[0].newPoint.y, c.sideEnd / 2, kPlaceTolerance);
        EXPECT_EQ(records[0].moved, c.moved);
    }
}

TEST_F(EvenConnectPlacementTest, LeftTurnsShortestFirstThenStraightThenRightTurnsLongestFirst)
{
    struct Turn {
        int side;
        double length;
    };
    const Turn turns[] = {{3, 5}, {1, 7}, {2, 0}, {1, 3}, {3, 9}};
    ConnectRecordVector records = RoutesFromTheLeft({20, 20, 20, 20, 20});
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].category = turns[i].side;
        records[i].length = turns[i].length;
    }
    const host::ObjectId straight = records[2].piece;
    wiring::EqualDivisionFlag() = 1;
    PlaceEvenConnectPoints(records, {{49.5, 0, 0}, {49.5, 60, 0}}, 0);
    const Turn sorted[] = {{1, 3}, {1, 7}, {2, 0}, {3, 9}, {3, 5}};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].category, sorted[i].side);
        EXPECT_EQ(records[i].length, sorted[i].length);
        EXPECT_NEAR(records[i].newPoint.y, 10.0 * static_cast<double>(i + 1), kPlaceTolerance);
    }
    EXPECT_EQ(records[2].piece, straight);
}

TEST_F(EvenConnectPlacementTest, NothingToPlaceOnAnEmptyListOrAPointSide)
{
    ConnectRecordVector none;
    PlaceEvenConnectPoints(none, side, 10);
    EXPECT_TRUE(none.empty());
    ConnectRecordVector records = RoutesFromTheLeft({20});
    records[0].newPoint = {1, 2, 3};
    PlaceEvenConnectPoints(records, {{49.5, 0, 0}, {49.5, 0, 0}}, 10);
    EXPECT_EQ(records[0].newPoint.x, 1.0);
    // A route without connection points keeps its crossing unset and is re-routed.
    ConnectRecordVector bare(1);
    PlaceEvenConnectPoints(bare, side, 0);
    EXPECT_TRUE(bare[0].moved);
    EXPECT_NEAR(bare[0].newPoint.y, 20.0, kPlaceTolerance);
}

TEST(EvenConnectParallel, DirectionsFoldedBelowAHalfTurnAndComparedAcrossTheFold)
{
    struct Case {
        double a, b;
        bool together;
    };
    const Case cases[] = {
        {0.5, 179.8, true},  {0, 180, true},    {90, 91, true},     {90, 91.5, false},
        {270, 89.2, true},   {359.6, 0.3, true}, {0, 179, true},    {0, 178.5, false},
        {45, 225.9, true},   {45, 227, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(wiring::RunTogether(c.a, c.b), c.together);
    }
}

}  // namespace
}  // namespace tarvo::testing
