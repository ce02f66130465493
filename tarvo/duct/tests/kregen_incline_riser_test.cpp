// The flexible-duct incline elbow at a riser: the mode from the start direction and the sizes,
// the rectangular box and arm line by direction, the hidden band, the round arcs, and a block
// that lacks entities left uncompleted.
#include "tarvo/flexduct/kduct/kregen_incline_riser.h"

#include "kregen_placed_block_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/block_record.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = duct::flex;
using host::Point3d;
using Kind = DrawnEntity::Kind;

// Drives the riser updater over blocks whose entities the test supplies, because this updater
// changes what it finds and adds nothing. Fill or the Add calls set the stock of lines, hidden
// lines and points, Update runs the updater and stores the ends in the two members, and the checks
// then go through Drawn by index. Plain lines, hidden lines and points are each used up in the
// order they were added, and surplus lines are parked. The mode test needs no block: it only sets
// the shared engine state and asks for the mode.
class KRegenInclineRiser : public KRegenPlacedBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KRegenPlacedBlockTest::SetUp());
        auto& engine = flex::KDuctEngine();
        engine.symbolLength = 200.0;
        engine.bendRadius = 150;
        // Shown and current sizes start equal, so a size change exists only where a test sets one.
        engine.shown = {200, 200, 200};
        engine.current = {200, 200, 200};
    }
    int Update(int shape, int branchForm, int whisker, int down)
    {
        // Starts at 1 so that only a real return of 0 satisfies the callers.
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result = KDuctCore_UpdateInclineElbowBlockArms(block, shape, branchForm, whisker, down,
                                                           0.0, m_end1, m_end2, nullptr);
        });
        return result;
    }
    // Adds plain lines first, then hidden ones, then three points, so the first hidden line has
    // index `lines` and the first point index `lines + hidden`.
    void Fill(int lines, int hidden)
    {
        for (int i = 0; i < lines; ++i)
            AddLine({double(i), 0, 0}, {double(i), 10, 0}, L"DUCT");
        for (int i = 0; i < hidden; ++i)
            AddLine({double(i), 0, 0}, {double(i), 10, 0}, KXHIDE_LAYER);
        AddPoint({1, 1, 0});
        AddPoint({2, 2, 0});
        AddPoint({3, 3, 0});
    }
    Point3d m_end1, m_end2;
};

TEST_F(KRegenInclineRiser, TheModeTellsATurnFromASizeChange)
{
    struct Row {
        const char* name;
        double startDeg, armDeg;
        flex::FlexSize current;
        int mode;
    };
    // Mode 2 means the arm lies along the start direction or against it; otherwise the mode is 0
    // for an unchanged width and height and 1 for a changed one. In the second row 90.4 and 89.6
    // both round to 90, so they count as the same direction.
    const std::vector<Row> rows{
        {"against the start direction, sizes differing", 0, 180, {300, 100, 0}, 2},
        {"along it after rounding", 90.4, 89.6, {300, 100, 0}, 2},
        {"a turn at the same size", 0, 90, {200, 200, 0}, 0},
        {"a turn with another height", 0, 90, {200, 150, 0}, 1},
        {"the diameter does not count", 0, 90, {200, 200, 150}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        flex::KDuctEngine().routeStartDirectionDeg = row.startDeg;
        // Only the current size varies; the shown size stays at the 200 by 200 from SetUp.
        flex::KDuctEngine().current = row.current;
        EXPECT_EQ(KRegenInclineRiserMode(row.armDeg), row.mode);
    }
}

// Shown 200 x 200 and `ARML` 200: the band runs from a quarter of the smaller side past the arm
// start to the larger of the sides and `ARML`, 20 wide.
TEST_F(KRegenInclineRiser, RectangularDownwardKeepsTheBoxAndTheArmFromItsEdge)
{
    Fill(9, 6);
    const host::ObjectIdList before = Ids();
    ASSERT_EQ(Update(1, 0, 1, 1), 0);
    EXPECT_EQ(Ids(), before);
    // The first end is the corner itself, although the arm line is drawn only from the box edge at
    // 100.
    EXPECT_TRUE(Near(m_end1, 0, 0));
    EXPECT_TRUE(Near(m_end2, 200, 0));
    const std::vector<DrawnEntity> drawn = Drawn();
    // Half of 200 puts the box sides at 100 from the centre; they come in the order top, left,
    // right, bottom.
    ExpectLine(drawn, 0, {-100, 100, 0}, {100, 100, 0}, L"DUCT");
    ExpectLine(drawn, 1, {-100, 100, 0}, {-100, -100, 0}, L"DUCT");
    ExpectLine(drawn, 2, {100, 100, 0}, {100, -100, 0}, L"DUCT");
    ExpectLine(drawn, 3, {-100, -100, 0}, {100, -100, 0}, L"DUCT");
    ExpectLine(drawn, 4, {100, 0, 0}, {200, 0, 0}, L"DUCT");
    ExpectParkedLine(drawn, 5);
    ExpectLine(drawn, 6, {200, -60, 0}, {200, 60, 0}, KXSLENDER_LAYER);
    ExpectParkedLine(drawn, 7);
    ExpectParkedLine(drawn, 8);
    // With the arm starting at 100, the band starts at 100 + 200 / 4 = 150 and ends at 100 + 200 =
    // 300. The last two edges close it in a point at the arm start.
    const std::vector<Seg> band{{150, 10, 300, 10},
                                {300, 10, 300, -10},
                                {300, -10, 150, -10},
                                {150, -10, 100, 0},
                                {100, 0, 150, 10}};
    for (std::size_t i = 0; i < band.size(); ++i) {
        ExpectLine(drawn, 9 + i, {band[i].x1, band[i].y1, 0}, {band[i].x2, band[i].y2, 0},
                   KXHIDE_LAYER);
        EXPECT_EQ(drawn[9 + i].linetype, L"ByBlock");
    }
    // The band needs five of the six hidden lines, so the sixth is parked.
    ExpectParkedLine(drawn, 14, false);
    // The points are filled in the opposite order to the returned ends: the first gets the arm's
    // end, the second the corner.
    ExpectPoint(drawn, 15, {200, 0, 0});
    ExpectPoint(drawn, 16, {0, 0, 0});
    ExpectPoint(drawn, 17, {3, 3, 0});  // a third connection point stays
}

TEST_F(KRegenInclineRiser, RectangularUpwardKeepsOnlyTheArmFromTheCorner)
{
    Fill(3, 0);
    ASSERT_EQ(Update(1, 0, 0, 0), 0);
    const std::vector<DrawnEntity> drawn = Drawn();
    // Upward there is no box edge to start from, so the first line, which downward is the box top,
    // carries the arm from the corner.
    ExpectLine(drawn, 0, {0, 0, 0}, {200, 0, 0}, L"DUCT");
    ExpectParkedLine(drawn, 1);
    ExpectParkedLine(drawn, 2);
}

TEST_F(KRegenInclineRiser, RoundArcsAreParkedUpwardAndResizedDownward)
{
    for (const int down : {0, 1}) {
        SCOPED_TRACE(down);
        // Each direction needs untouched arcs, since the upward run moves them to another layer
        // and shrinks them.
        NewBlock();
        AddArc(40, L"DUCT");
        AddArc(30, KXHIDE_LAYER);
        AddLine({0, 0, 0}, {1, 1, 0}, L"DUCT");
        ASSERT_EQ(Update(0, 0, 0, down), 0);
        const std::vector<DrawnEntity> drawn = Drawn();
        if (down != 0) {
            // Both arcs get the section radius whatever they had before, and each stays on its own
            // layer.
            EXPECT_NEAR(drawn[0].radius, 80, 1e-9);
            EXPECT_NEAR(drawn[1].radius, 80, 1e-9);
            EXPECT_EQ(drawn[0].layer, L"DUCT");
            EXPECT_EQ(drawn[1].layer, KXHIDE_LAYER);
        } else {
            // A parked arc keeps a tiny radius instead of zero, ten times smaller for the one from
            // the hide layer.
            EXPECT_NEAR(drawn[0].radius, 0.01, 1e-9);
            EXPECT_NEAR(drawn[1].radius, 0.001, 1e-9);
            EXPECT_EQ(drawn[0].layer, KXSHELTER_LAYER);
            EXPECT_EQ(drawn[1].layer, KXSHELTER_LAYER);
        }
        // The arm line: the bend leg of radius 150 at 90 degrees, from the section's edge
        // downward or from the corner upward.
        const double start = down != 0 ? 80.0 : 0.0;
        EXPECT_TRUE(Joins(drawn[2], start, 0, 150, 0));
    }
}

TEST_F(KRegenInclineRiser, ABlockThatLacksEntitiesIsNotCompleted)
{
    AddLine({0, 0, 0}, {1, 1, 0}, L"DUCT");
    ASSERT_EQ(Update(1, 0, 1, 1), 0);
    // The single line becomes the top of the box, and the missing sides, arm, whisker bar, band
    // and points are not created; the call still returns 0.
    EXPECT_EQ(Drawn().size(), 1u);
    ExpectLine(Drawn(), 0, {-100, 100, 0}, {100, 100, 0}, L"DUCT");
}

}  // namespace
}  // namespace tarvo::testing
