// The flexible-duct cross updater: fine-line whisker ticks on arms 1 to 3 only, the forked form's
// bends and arm lines by the cross form switch, and surplus parked rather than erased.
#include "tarvo/flexduct/kduct/kregen_cross.h"

#include "plan_drawer_fixture.h"

#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/block_record.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace flex = duct::flex;
using host::Point3d;

class KRegenCross : public PlanDrawerTest {
protected:
    int Update(int branchForm, int whisker, const double (&arms)[4])
    {
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result = KDuctCore_UpdateCrossBlockArms(block, branchForm, whisker, arms, m_ends);
        });
        return result;
    }
    std::vector<DrawnEntity> OnLayer(const std::wstring& layer)
    {
        std::vector<DrawnEntity> found;
        for (const DrawnEntity& e : Drawn())
            if (host::EqualCaseless(e.layer, layer))
                found.push_back(e);
        return found;
    }
    Point3d m_ends[4];
};

double LineLength(const DrawnEntity& line)
{
    return std::hypot(line.b.x - line.a.x, line.b.y - line.a.y);
}

TEST_F(KRegenCross, WhiskerTicksAreFineLinesOnArmsOneToThreeNeverOnArmFour)
{
    flex::KDuctEngine().symbolLength = -1.0;
    const double arms[4] = {0, 90, 180, 270};
    ASSERT_EQ(Update(0, 1, arms), 0);
    EXPECT_DOUBLE_EQ(flex::KDuctEngine().symbolLength, 200.0);
    const auto ticks = OnLayer(KXSLENDER_LAYER);
    ASSERT_EQ(ticks.size(), 3u);
    const Point3d tickCentres[3] = {{200, 0, 0}, {0, 200, 0}, {-200, 0, 0}};
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(LineLength(ticks[i]), 120.0, 1e-9);
        EXPECT_TRUE(Near(Point3d((ticks[i].a.x + ticks[i].b.x) / 2, (ticks[i].a.y + ticks[i].b.y) / 2,
                                 0),
                         tickCentres[i]));
        EXPECT_EQ(ticks[i].lineWeight, host::LineWeight::W015);
        EXPECT_EQ(ticks[i].colour, 0);
        EXPECT_TRUE(host::EqualCaseless(ticks[i].linetype, L"ByBlock"));
    }
    const auto ports = OnLayer(KXCONECT_LAYER);
    ASSERT_EQ(ports.size(), 4u);
    EXPECT_TRUE(Near(ports[3].a, {0, -200, 0}));  // arm 4 has its point, not its tick
    EXPECT_TRUE(Near(m_ends[3], {0, -200, 0}));
}

TEST_F(KRegenCross, ForkedFormFollowsTheCrossFormSwitch)
{
    struct Row {
        const char* name;
        int formSwitch;
        std::size_t drawnArmLines;  // lines that are not zero length
        Point3d secondLineEnd;      // the far end of the second arm line
    };
    const std::vector<Row> rows{
        {"switch off: arms 1 and 2, arms 3 and 4 at the origin", 0, 2, {0, 200, 0}},
        {"switch on: arms 1 and 3", 1, 2, {-141.42135623730951, 141.42135623730951, 0}},
    };
    // Arms 3 and 4 do not run on from arm 1.
    const double arms[4] = {0, 90, 135, 270};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewBlock();
        flex::KDuctEngine().crossFormSwitch = row.formSwitch;
        ASSERT_EQ(Update(1, 0, arms), 0);
        ASSERT_EQ(Update(1, 0, arms), 0);  // the second drawing reuses the first one's lines
        std::vector<DrawnEntity> arcs, lines;
        for (const DrawnEntity& e : Drawn()) {
            if (e.kind == DrawnEntity::Kind::Arc)
                arcs.push_back(e);
            if (e.kind == DrawnEntity::Kind::Line && LineLength(e) > 1e-9)
                lines.push_back(e);
        }
        EXPECT_EQ(arcs.size(), 2u);
        ASSERT_EQ(lines.size(), row.drawnArmLines);
        EXPECT_TRUE(Joins(lines[1], 0, 0, row.secondLineEnd.x, row.secondLineEnd.y));
    }
}

TEST_F(KRegenCross, DirectFormParksTheBendsOfTheForkedOne)
{
    const double arms[4] = {0, 90, 135, 270};  // no bend between parallel arms
    ASSERT_EQ(Update(1, 1, arms), 0);
    const std::size_t count = Drawn().size();
    ASSERT_EQ(Update(0, 1, arms), 0);
    const auto drawn = Drawn();
    EXPECT_GE(drawn.size(), count);
    std::size_t parkedArcs = 0;
    for (const DrawnEntity& e : drawn)
        if (e.kind == DrawnEntity::Kind::Arc && host::EqualCaseless(e.layer, KXSHELTER_LAYER) &&
            std::abs(e.radius - 0.001) < 1e-9)
            ++parkedArcs;
    EXPECT_EQ(parkedArcs, 2u);
    // The forked form's first two ticks became arm lines 3 and 4 (their layer kept, ByBlock);
    // three lines are ticks again.
    std::size_t ticks = 0;
    for (const DrawnEntity& e : OnLayer(KXSLENDER_LAYER))
        if (e.lineWeight == host::LineWeight::W015)
            ++ticks;
    EXPECT_EQ(ticks, 3u);
}

}  // namespace
}  // namespace tarvo::testing
