// The flexible-duct hopper: the flow symbol's shift by form, the stem forms, the reverse value
// the engine sizes decide, the offset move, and surplus parked.
#include "tarvo/flexduct/kduct/kregen_hopper.h"

#include "fake_fitting_generators.h"
#include "kregen_placed_block_fixture.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = duct::flex;
using host::Point3d;
using Kind = DrawnEntity::Kind;

// Half the height of the flow triangle. Its base runs from -80 to 80, so with equal sides of 160
// the height is 160 * sqrt(3) / 2 = 138.564, and half of that is 69.282.
constexpr double kHalf = 69.282032303;

class KRegenHopper : public KRegenPlacedBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KRegenPlacedBlockTest::SetUp());
        // The fixture holds on to the fake generators through m_fake for the length of the test.
        m_fake = tarvo_test::FakeFittingGenerators::Install();
        auto& engine = flex::KDuctEngine();
        // Factor 1 keeps arm ends in block units, and equal shown and current sizes give each test
        // a neutral start, from which a row changes only the current size.
        engine.displayFactor = 1.0;
        engine.shown = {200, 200, 200};
        engine.current = {200, 200, 200};
    }
    std::shared_ptr<tarvo_test::FakeFittingGenerators> m_fake;
};

TEST_F(KRegenHopper, FormsShiftAndTurnTheFlowSymbol)
{
    struct Row {
        const char* name;
        int form, reverse;
        double centring, bendDeg, directionDeg;
        Point3d first, second;
        std::vector<Seg> lines;
    };
    // Form 1 traced: the tip is at length 300 and the triangle's base at 300 - 138.564 = 161.436.
    // Half of centring 100 then shifts all by -50, giving tip 250, base 111.436 and stem end -50.
    // Form 4 turns by 450 - 360 = 90 about the stem end before that shift, so the stem stands
    // upright at x = -50. Forms 0 and 3 ignore length and centring.
    const std::vector<Row> rows{
        {"form 0 centred by half the triangle",
         0,
         0,
         500,
         0,
         0,
         {-kHalf, 0, 0},
         {kHalf, 0, 0},
         {{-kHalf, 80, -kHalf, -80}, {-kHalf, 80, kHalf, 0}, {-kHalf, -80, kHalf, 0}}},
        {"form 3 turned by 90",
         3,
         0,
         500,
         0,
         90,
         {0, -kHalf, 0},
         {0, kHalf, 0},
         {{-80, -kHalf, 80, -kHalf}, {-80, -kHalf, 0, kHalf}, {80, -kHalf, 0, kHalf}}},
        // Length 300: the stem end at the origin before the shift of half the centring length.
        {"form 1 with its stem and bar",
         1,
         0,
         100,
         0,
         0,
         {-50, 0, 0},
         {250, 0, 0},
         {{111.436, 80, 111.436, -80},
          {111.436, 80, 250, 0},
          {111.436, -80, 250, 0},
          {111.436, 0, -50, 0},
          {-50, 60, -50, -60}}},
        {"form 4 bent by 450 turns once less",
         4,
         0,
         100,
         450,
         0,
         {-50, 0, 0},
         {-50, 300, 0},
         {{-130, 161.436, 30, 161.436},
          {-130, 161.436, -50, 300},
          {30, 161.436, -50, 300},
          {-50, 161.436, -50, 0},
          {-110, 0, 10, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // An empty block makes the call create its entities, so drawing order equals creation
        // order and the lines can be checked by index.
        NewBlock();
        Point3d first, second;
        // Starts at 1 so that a callback that never ran can't look like success.
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result =
                KDuctCore_UpdateHopperBlockLines(block, row.form, row.reverse, 300, row.centring,
                                                 row.bendDeg, row.directionDeg, first, second);
        });
        ASSERT_EQ(result, 0);
        EXPECT_TRUE(Near(first, row.first, 1e-3)) << first.x << "," << first.y;
        EXPECT_TRUE(Near(second, row.second, 1e-3)) << second.x << "," << second.y;
        const std::vector<DrawnEntity> drawn = Drawn();
        // The two extra entities are the connection points, which follow the symbol's lines.
        ASSERT_EQ(drawn.size(), row.lines.size() + 2);
        for (std::size_t i = 0; i < row.lines.size(); ++i) {
            SCOPED_TRACE(i);
            const Seg& s = row.lines[i];
            // The second comparison allows 1e-3 because the expected ends are rounded: 250 -
            // 138.564065 is 111.435935, written as 111.436.
            EXPECT_TRUE(Joins(drawn[i], s.x1, s.y1, s.x2, s.y2) ||
                        (Near(drawn[i].a, s.x1, s.y1, 1e-3) && Near(drawn[i].b, s.x2, s.y2, 1e-3)))
                << drawn[i].a.x << "," << drawn[i].a.y << " - " << drawn[i].b.x << ","
                << drawn[i].b.y;
            EXPECT_EQ(drawn[i].props, Props::ByBlock);
        }
        // The points drawn in the block must lie where the returned arm ends are, first before
        // second.
        ExpectPoint(drawn, row.lines.size(), row.first);
        ExpectPoint(drawn, row.lines.size() + 1, row.second);
    }
}

TEST_F(KRegenHopper, SurplusLinesAndHiddenOnesCollapse)
{
    // Four ordinary lines, one hidden line and three points take indices 0 to 3, 4, and 5 to 7.
    // Form 0 needs three lines and two points, so one of each is left over, besides the hidden
    // line.
    for (int i = 0; i < 4; ++i)
        AddLine({double(i), 0, 0}, {double(i), 10, 0}, L"DUCT");
    AddLine({0, 0, 0}, {5, 5, 0}, KXHIDE_LAYER);
    for (int i = 0; i < 3; ++i)
        AddPoint({double(i), 1, 0});
    const host::ObjectIdList before = Ids();
    Point3d first, second;
    DrawInto([&](host::BlockRecord& block) {
        ASSERT_EQ(KDuctCore_UpdateHopperBlockLines(block, 0, 0, 300, 0, 0, 0, first, second), 0);
    });
    // Same ids in the same order: nothing is erased and nothing added, as the block already holds
    // enough lines and points.
    EXPECT_EQ(Ids(), before);
    const std::vector<DrawnEntity> drawn = Drawn();
    ExpectParkedLine(drawn, 3);
    // The hidden line is collapsed as well, since form 0 has no use for it; it is not taken as a
    // fourth ordinary line.
    ExpectParkedLine(drawn, 4, false);
    ExpectPoint(drawn, 5, {-kHalf, 0, 0});
    ExpectPoint(drawn, 6, {kHalf, 0, 0});
    // The unused third point goes to the origin on the temp layer.
    ExpectPoint(drawn, 7, {0, 0, 0}, KXSHELTER_LAYER);
}

// In place the engine sizes decide the reverse value whatever the caller passed: the first arm
// end is the base middle with reverse 0, the far side of the triangle with reverse 1.
TEST_F(KRegenHopper, TheEngineSizesDecideTheReverseValueAndTheOffsetMovesThePosition)
{
    struct Row {
        const char* name;
        int shape, reverse;
        flex::FlexSize current;
        int linkKind;
        double firstX;
        Point3d position;
    };
    // Sizes are compared with the shown 200, 200, 200. Row one shrinks the first two values and is
    // reversed though 0 was passed. Row two shrinks only the third, which does not count for a
    // rectangular section, so the passed 1 is overruled. A reversed symbol puts its first end at
    // +69.282 instead of -69.282.
    const std::vector<Row> rows{
        {"rectangular, current section smaller: reversed",
         1,
         0,
         {100, 100, 200},
         0,
         kHalf,
         {1000, 0, 0}},
        {"rectangular, same section: not reversed", 1, 1, {200, 200, 100}, 0, -kHalf, {1000, 0, 0}},
        {"round, current diameter smaller: reversed",
         0,
         0,
         {100, 100, 150},
         0,
         kHalf,
         {1000, 0, 0}},
        {"in place with link kind 1: moved by the offset",
         1,
         0,
         {200, 200, 200},
         1,
         -kHalf,
         {1010, 20, 0}},
    };
    // The offset is passed in every row, but only link kind 1 applies it: (1000, 0) becomes (1010,
    // 20). With kind 0 the position stays as given.
    const Point3d offset(10, 20, 0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewBlock();
        PlaceReference({0, 0, 0});
        // Has to be set before the redraw, which reads the size from the engine state and not from
        // its arguments.
        flex::KDuctEngine().current = row.current;
        Point3d out1, out2;
        {
            // The scope ends the write access before the reference is opened for reading below.
            auto reference = host::OpenForWrite<host::Entity>(m_reference);
            ASSERT_EQ(KDuctCore_RedrawHopperBlock(&*reference, row.shape, 0, 0, row.reverse,
                                                  Point3d(1000, 0, 0), 0, out1, out2, 0, 0, 0, 0,
                                                  300, 0, 0, 0, &offset, &row.linkKind),
                      0);
        }
        EXPECT_EQ(m_closes.closes, 1);
        // The arm end is measured from the final position, so in the offset row it moves along: x
        // is 1010 - 69.282 = 940.718 and y is 20.
        EXPECT_TRUE(Near(out1, row.position.x + row.firstX, row.position.y, 1e-6))
            << out1.x << "," << out1.y;
        auto reference = host::OpenForRead<host::BlockReference>(m_reference);
        EXPECT_TRUE(Near(reference->Position(), row.position));
        EXPECT_NEAR(reference->RotationRad(), 0.0, 1e-12);
    }
}

}  // namespace
}  // namespace tarvo::testing
