// The flexible-duct standing elbow updater: the box with its opening or closed side, the arm
// line, one whisker tick, surplus lines erased and a short block left uncompleted.
#include "tarvo/flexduct/kduct/kregen_stand_elbow.h"

#include "plan_drawer_fixture.h"

#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/block_record.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = duct::flex;
using host::Point3d;

// Checks the standing elbow updater by supplying lines, arcs and points, running it once and
// comparing the entities left in the definition. The tests cover a definition with more lines than
// needed, one with fewer, and the round form. The updater fills existing lines in drawing order,
// so the expected outline is indexed from 0 and the entities added later follow it. The two
// connection points are fixture members, so a test can compare them with the points drawn.
class KRegenStandElbow : public PlanDrawerTest {
protected:
    int Update(int shape, int branchForm, int whisker, int upDown, double directionDeg = 0.0)
    {
        // Any value but 0 would do here: it keeps an updater that was never called from looking
        // successful.
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result = KDuctCore_UpdateStandElbowBlockLines(block, shape, branchForm, whisker,
                                                          upDown, directionDeg, m_first,
                                                          m_second);
        });
        return result;
    }
    // Short parallel lines, one unit apart, that match no expected outline, so each line found in
    // place must have been rewritten.
    void AddLines(int n)
    {
        for (int i = 0; i < n; ++i)
            AddLine({0, double(i), 0}, {10, double(i), 0}, L"DUCT");
    }
    Point3d m_first, m_second;
};

TEST_F(KRegenStandElbow, RectangularBoxOpenOrClosedWithTheArmLineAndOneTick)
{
    struct Row {
        const char* name;
        int upDown;
        std::vector<Seg> outline;
    };
    // The open box splits its right side into two pieces, from 100 to 50 and from -50 to -100, and
    // the arm line starts at the centre. The closed box has one full right side, and the arm line
    // starts on it at x = 100.
    const std::vector<Row> rows{
        {"open side", 0,
         {{-100, 100, 100, 100}, {-100, 100, -100, -100}, {100, 100, 100, 50},
          {100, -100, 100, -50}, {-100, -100, 100, -100}, {0, 0, 200, 0}}},
        {"closed side", 1,
         {{-100, 100, 100, 100}, {-100, 100, -100, -100}, {100, 100, 100, -100},
          {-100, -100, 100, -100}, {100, 0, 200, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewBlock();
        // Even with the engine's length at 0 the arm is expected to reach x = 200.
        flex::KDuctEngine().symbolLength = 0.0;
        // Nine lines are more than either form uses: the open box takes six and a tick, leaving
        // two to erase, and the closed box five and a tick, leaving three.
        AddLines(9);
        AddLine({1, 1, 0}, {2, 2, 0}, KXHIDE_LAYER);
        AddPoint({5, 5, 0});
        AddPoint({6, 6, 0});
        ASSERT_EQ(Update(1, 0, 1, row.upDown), 0);
        const auto drawn = Drawn();
        // The outline, one tick, the hide-layer line and the two points: the rest is erased.
        ASSERT_EQ(drawn.size(), row.outline.size() + 4);
        for (std::size_t i = 0; i < row.outline.size(); ++i) {
            const Seg& s = row.outline[i];
            ExpectLine(drawn, i, {s.x1, s.y1, 0}, {s.x2, s.y2, 0}, L"DUCT");
            EXPECT_EQ(drawn[i].props, Props::ByBlock);
        }
        const DrawnEntity& tick = drawn[row.outline.size()];
        // The tick crosses the arm's end at x = 200, 60 to each side.
        EXPECT_TRUE(Joins(tick, 200, 60, 200, -60));
        EXPECT_TRUE(host::EqualCaseless(tick.layer, KXSLENDER_LAYER));
        EXPECT_EQ(tick.lineWeight, host::LineWeight::W015);
        ExpectLine(drawn, row.outline.size() + 1, {1, 1, 0}, {2, 2, 0}, KXHIDE_LAYER);
        // The drawn points are in the opposite order to the output points: the first one drawn
        // lies at the arm's end, whereas the first output is the centre.
        ExpectPoint(drawn, row.outline.size() + 2, {200, 0, 0});
        ExpectPoint(drawn, row.outline.size() + 3, {0, 0, 0});
        EXPECT_TRUE(Near(m_first, {0, 0, 0}));
        EXPECT_TRUE(Near(m_second, {200, 0, 0}));
    }
}

TEST_F(KRegenStandElbow, ABlockWithFewerLinesIsNotCompleted)
{
    AddLines(3);
    const host::ObjectIdList before = Ids();
    ASSERT_EQ(Update(1, 0, 1, 0, 90.0), 0);
    // Equal id lists mean that nothing was added or erased, although a tick was asked for and the
    // open box needs six lines.
    EXPECT_EQ(Ids(), before);
    const auto drawn = Drawn();
    // At 90 degrees a point (x, y) goes to (-y, x): the top from (-100, 100) to (100, 100) becomes
    // (-100, -100) to (-100, 100).
    ExpectLine(drawn, 0, {-100, -100, 0}, {-100, 100, 0}, L"DUCT");  // the top turned a quarter
    ExpectLine(drawn, 2, {-100, 100, 0}, {-50, 100, 0}, L"DUCT");
}

TEST_F(KRegenStandElbow, RoundArcAndArmLineOnTheCurrentLayerSurplusErased)
{
    AddArc(40.0, L"DUCT");
    AddLines(3);
    ASSERT_EQ(Update(0, 0, 0, 0), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 2u);  // without whiskers the two further lines are erased
    EXPECT_EQ(drawn[0].kind, DrawnEntity::Kind::Arc);
    EXPECT_DOUBLE_EQ(drawn[0].radius, 80.0);
    // The arc leaves a gap of 60 degrees, from 330 round to 30, centred on the arm's direction of
    // 0.
    EXPECT_NEAR(drawn[0].startDeg, 30.0, 1e-6);
    EXPECT_NEAR(drawn[0].endDeg, 330.0, 1e-6);
    ExpectLine(drawn, 1, {0, 0, 0}, {200, 0, 0}, L"0");  // the drawing's current layer
}

}  // namespace
}  // namespace tarvo::testing
