// The end tick across a route end and the elbow hide lines placed one call at a time, with the
// lines beyond the outline parked.
#include "tarvo/duct/plan/plan_line_setters.h"

#include "kxcomn/data/layer_names.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/params/symbol_values.h"

#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// The tick's start lies at the route angle plus 90 degrees and its finish at the angle minus 90,
// each 60 from the route end.
TEST(EndTickLine, CrossesTheRouteEndAtRightAnglesInThePlane)
{
    struct Row {
        double angle;
        Point3d end;
        Point3d start, finish;
    };
    // At 270 degrees the start direction wraps to 0, so 10 + 60 gives (70, 20). At 45 degrees each
    // offset is 60 times 0.7071, and the end's height of 300 must come out as 0.
    const Row rows[] = {
        {0.0, Point3d(10, 20, 0), Point3d(10, 80, 0), Point3d(10, -40, 0)},
        {270.0, Point3d(10, 20, 0), Point3d(70, 20, 0), Point3d(-50, 20, 0)},
        {90.0, Point3d(0, 0, 0), Point3d(-60, 0, 0), Point3d(60, 0, 0)},
        {45.0, Point3d(5, 5, 300), Point3d(5 - 42.42640687, 5 + 42.42640687, 0),
         Point3d(5 + 42.42640687, 5 - 42.42640687, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.angle);
        // The line begins sloping and off the plane, so both ends and their heights must be
        // overwritten.
        host::Line line(Point3d(1, 2, 3), Point3d(4, 5, 6));
        (void)line.SetLayer(L"DUCT");
        (void)line.SetColorIndex(3);
        EXPECT_EQ(DuctCore_SetEndTickLine(line, row.angle, row.end), 0);
        EXPECT_TRUE(Near(line.Start(), row.start, 1e-6));
        EXPECT_TRUE(Near(line.End(), row.finish, 1e-6));
        EXPECT_EQ(line.Layer(), L"DUCT");
        EXPECT_EQ(line.ColorIndex(), 3);
    }
}

class ElbowHideLine : public SymbolBlockTest {
protected:
    void TearDown() override
    {
        // The elbow side outlives the fixture; without this reset the next test would start with
        // the side left here.
        DuctCore_SetElbowSide(0);
        SymbolBlockTest::TearDown();
    }
    // Places count fresh lines in the block through the setter and reads them back.
    std::vector<DrawnEntity> Place(int count, int& counter)
    {
        Point3d points[12];
        for (int i = 0; i < 12; ++i)
            points[i] = Point3d(10.0 * i, i % 2 == 0 ? 1.0 : -1.0, 0);
        DrawInto([&](host::BlockRecord& block) {
            for (int i = 0; i < count; ++i) {
                auto line = std::make_unique<host::Line>(Point3d(5, 5, 0), Point3d(6, 6, 0));
                (void)line->SetLineWeight(host::LineWeight::W050);
                auto id = block.AppendEntity(std::move(line));
                // A failed assertion leaves only the lambda, so Place still returns what the block
                // holds.
                ASSERT_TRUE(id);
                auto open = host::OpenForWrite<host::Line>(*id);
                DuctCore_SetElbowHideLine(counter, *open, Point3d(-50, 100, 0), points);
            }
        });
        return Drawn();
    }
};

TEST_F(ElbowHideLine, TwoLinesWithoutTheElbowSideAndSixWithItThenParked)
{
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        DuctCore_SetElbowSide(side);
        NewBlock();
        int counter = 0;
        // Seven calls are one more than the larger limit, so both sides reach parking: five lines
        // without the elbow side, one with it.
        const std::vector<DrawnEntity> drawn = Place(7, counter);
        const int placed = side == 0 ? 2 : 6;
        // Parking must not advance the counter.
        EXPECT_EQ(counter, placed);
        ASSERT_EQ(drawn.size(), 7u);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            if (i < placed) {
                EXPECT_TRUE(Near(drawn[i].a, 20.0 * i, 1.0));
                EXPECT_TRUE(Near(drawn[i].b, 20.0 * i + 10.0, -1.0));
                EXPECT_EQ(drawn[i].layer, KXHIDE_LAYER);
                EXPECT_EQ(drawn[i].props, Props::ByLayer);
            } else {
                // A parked line shrinks to zero length at the point passed in and keeps the weight
                // it was created with.
                EXPECT_TRUE(Joins(drawn[i], -50, 100, -50, 100));
                EXPECT_EQ(drawn[i].layer, KXSHELTER_LAYER);
                EXPECT_EQ(drawn[i].lineWeight, host::LineWeight::W050);
            }
        }
    }
}

TEST_F(ElbowHideLine, ACounterBelowZeroKeepsTheGeometry)
{
    // The call steps the counter from -1 to 0 and sets the layer, but reads no point pair.
    int counter = -1;
    const std::vector<DrawnEntity> drawn = Place(1, counter);
    EXPECT_EQ(counter, 0);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(Joins(drawn[0], 5, 5, 6, 6));
    EXPECT_EQ(drawn[0].layer, KXHIDE_LAYER);
}

}  // namespace
}  // namespace tarvo::testing
