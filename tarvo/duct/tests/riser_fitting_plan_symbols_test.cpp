// Riser elbow and riser tee plan symbols on code-built blocks: empty, foreign, surplus and
// missing entities, ticks, parked lines brought back, and connection point order.
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"

#include "plan_drawer_fixture.h"
#include "tarvo/duct/plan/stand_duct_plan_symbols.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;
using host::Point3d;

class RiserFittingPlanSymbols : public PlanDrawerTest {
protected:
    std::vector<DrawnEntity> Points() const { return OfKind(Drawn(), Kind::Point); }
    std::vector<DrawnEntity> Lines() const { return OfKind(Drawn(), Kind::Line); }
};

TEST_F(RiserFittingPlanSymbols, TheRiserElbowRefitCreatesNothing)
{
    Point3d first(9, 9, 0), second(9, 9, 0);
    int tick = 0, updown = 0;
    auto draw = [&](host::BlockRecord& block) {
        return DuctCore_RefitRiserElbowSymbol(block, 1, 0, tick, updown, 0.0, first, second);
    };
    struct Row {
        const char* name;
        std::function<void()> fill;
        int tick, updown;
        std::size_t lines, points, total;
    };
    const Row rows[] = {
        {"empty block stays empty", [] {}, 0, 0, 0, 0, 0},
        {"foreign block: five lines refitted, no sixth made", [&] { FillForeign(); }, 0, 0, 5, 4,
         10},
        {"surplus: the seventh line becomes the tick, the eighth is erased",
         [&] {
             for (int i = 0; i < 8; ++i)
                 AddLine({0, 0, 0}, {1, double(i), 0});
         },
         1, 0, 7, 0, 7},
        {"updown set without ticks: the sixth line is erased",
         [&] {
             for (int i = 0; i < 6; ++i)
                 AddLine({0, 0, 0}, {1, double(i), 0});
         },
         0, 1, 5, 0, 5},
        {"updown set with ticks: the sixth line is the tick",
         [&] {
             for (int i = 0; i < 6; ++i)
                 AddLine({0, 0, 0}, {1, double(i), 0});
         },
         1, 1, 6, 0, 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        NewBlock();
        r.fill();
        tick = r.tick;
        updown = r.updown;
        DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
        const std::vector<DrawnEntity> drawn = Drawn();
        EXPECT_EQ(CountKind(drawn, Kind::Line), r.lines);
        EXPECT_EQ(CountKind(drawn, Kind::Point), r.points);
        EXPECT_EQ(drawn.size(), r.total);
        EXPECT_TRUE(Near(first, 0, 0));
        EXPECT_TRUE(Near(second, 200, 0));
        const host::ObjectIdList ids = Ids();
        DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
        EXPECT_EQ(Ids(), ids);
    }
    // The last row: the closed square, the arm from the edge and the tick across E.
    const std::vector<DrawnEntity> lines = Lines();
    EXPECT_TRUE(Joins(lines[2], 100, 100, 100, -100));
    EXPECT_TRUE(Joins(lines[4], 100, 0, 200, 0));
    EXPECT_TRUE(Joins(lines[5], 200, 60, 200, -60));

    NewBlock();
    FillForeign();
    updown = 0;
    DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
    const std::vector<DrawnEntity> points = Points();
    EXPECT_TRUE(Near(points[0].a, 200, 0));
    EXPECT_TRUE(Near(points[1].a, 0, 0));
    EXPECT_TRUE(Near(points[2].a, 14, 3));
    EXPECT_TRUE(Joins(Lines()[2], 100, 100, 100, 50));
}

TEST_F(RiserFittingPlanSymbols, TheRoundElbowTurnsItsArcAndArm)
{
    AddArc(50.0);
    AddArc(50.0, KXHIDE_LAYER);
    AddLine({0, 0, 0}, {5, 0, 0});
    AddLine({0, 0, 0}, {6, 0, 0});
    Point3d first, second;
    DrawInto([&](host::BlockRecord& block) {
        EXPECT_EQ(DuctCore_RefitRiserElbowSymbol(block, 0, 0, 0, 0, 90.0, first, second), 0);
    });
    const std::vector<DrawnEntity> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u);  // the second line is erased
    EXPECT_NEAR(drawn[0].startDeg, 120.0, 1e-9);
    EXPECT_NEAR(drawn[0].endDeg, 60.0, 1e-9);
    EXPECT_EQ(drawn[0].radius, 80.0);
    EXPECT_EQ(drawn[1].radius, 50.0);  // the hide-layer arc is left alone
    EXPECT_TRUE(Joins(drawn[2], 0, 0, 0, 200));

    // With the branch flag the first line is the tick or is erased.
    for (const int tick : {0, 1}) {
        SCOPED_TRACE(tick);
        NewBlock();
        AddLine({0, 0, 0}, {5, 0, 0});
        DrawInto([&](host::BlockRecord& block) {
            EXPECT_EQ(DuctCore_RefitRiserElbowSymbol(block, 0, 1, tick, 0, 0.0, first, second), 0);
        });
        const std::vector<DrawnEntity> lines = Lines();
        ASSERT_EQ(lines.size(), std::size_t(tick));
        if (tick != 0) {
            EXPECT_TRUE(Joins(lines[0], 200, 60, 200, -60));
        }
    }
}

TEST_F(RiserFittingPlanSymbols, TheRiserTeeRefitParksItsSixthLineAndOrdersItsPoints)
{
    for (int i = 0; i < 8; ++i)
        AddLine({0, 0, 0}, {1, double(i), 0});
    for (int i = 0; i < 3; ++i)
        AddPoint({double(i), 5, 0});
    Point3d first, second, third;
    DrawInto([&](host::BlockRecord& block) {
        EXPECT_EQ(DuctCore_RefitRiserTeeSymbol(block, 1, 0, 1, 0, 0.0, first, second, third), 0);
    });
    const std::vector<DrawnEntity> drawn = Drawn();
    ASSERT_EQ(drawn.size(), 11u);
    EXPECT_TRUE(Joins(drawn[4], 100, 0, 200, 0));
    EXPECT_EQ(drawn[5].layer, KXSHELTER_LAYER);  // the sixth drawing line
    EXPECT_TRUE(Near(drawn[5].a, 0, 0) && Near(drawn[5].b, 0, 0));
    EXPECT_EQ(drawn[5].lineWeight, host::LineWeight::W000);
    EXPECT_TRUE(Joins(drawn[6], 200, 60, 200, -60));  // the tick
    EXPECT_EQ(drawn[7].layer, KXSHELTER_LAYER);       // parked, not erased
    EXPECT_EQ(drawn[7].lineWeight, host::LineWeight::W000);
    EXPECT_TRUE(Near(drawn[8].a, 0, 0));
    EXPECT_TRUE(Near(drawn[9].a, 200, 0));
    EXPECT_TRUE(Near(drawn[10].a, 0, 0));
    EXPECT_TRUE(Near(first, 0, 0) && Near(second, 200, 0) && Near(third, 0, 0));
}

TEST_F(RiserFittingPlanSymbols, TheDownTeeCompletesLinesButNoPoints)
{
    int tick = 0;
    auto draw = [&](host::BlockRecord& block) {
        Point3d a(7, 7, 0), b(7, 7, 0), c(7, 7, 0);
        const int status = DuctCore_DrawSimpleRiserDownTee(block, 1, 0, tick, 1, 90.0, 270.0, 0.0,
                                                           a, b, c, nullptr, L"DUCT");
        EXPECT_TRUE(Near(a, 7, 7) && Near(b, 7, 7));  // not written
        return status;
    };
    struct Row {
        const char* name;
        std::function<void()> fill;
        int tick;
        std::size_t lines, points, parked, total;
    };
    const Row rows[] = {
        {"empty block: eight lines, no connection point", [] {}, 0, 8, 0, 0, 8},
        {"foreign block: lines reused and completed, the arc parked", [&] { FillForeign(); }, 0, 8,
         4, 1, 13},
        {"surplus lines: two ticks, then weight 0 on the temporary layer",
         [&] {
             for (int i = 0; i < 11; ++i)
                 AddLine({0, 0, 0}, {1, double(i), 0});
         },
         1, 11, 0, 1, 11},
        {"a parked line comes back on the reference's layer",
         [&] {
             AddLine({0, 0, 0}, {0, 0, 0}, KXSHELTER_LAYER);
         },
         0, 8, 0, 0, 8},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        NewBlock();
        r.fill();
        tick = r.tick;
        DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
        const std::vector<DrawnEntity> drawn = Drawn();
        EXPECT_EQ(CountKind(drawn, Kind::Line), r.lines);
        EXPECT_EQ(CountKind(drawn, Kind::Point), r.points);
        EXPECT_EQ(OnLayer(KXSHELTER_LAYER).size(), r.parked);
        EXPECT_EQ(drawn.size(), r.total);
        const host::ObjectIdList ids = Ids();
        DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
        EXPECT_EQ(Ids(), ids);
    }
    EXPECT_EQ(Drawn()[0].layer, L"DUCT");
    EXPECT_TRUE(Joins(Drawn()[0], 0, 0, 0, 200));
}

TEST_F(RiserFittingPlanSymbols, TheUpTeeGivesItsPointsOneOrderCreatedOrReused)
{
    Point3d first, second, third;
    auto draw = [&](host::BlockRecord& block) {
        return DuctCore_DrawSimpleRiserUpTee(block, 0, 0, 1, 1, 0.0, 180.0, 90.0, first, second,
                                             third, nullptr, L"DUCT");
    };
    DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
    const std::vector<DrawnEntity> created = Points();
    ASSERT_EQ(created.size(), 3u);
    EXPECT_TRUE(Near(created[0].a, 0, 0));
    EXPECT_TRUE(Near(created[1].a, 200, 0));
    EXPECT_TRUE(Near(created[2].a, -200, 0));
    EXPECT_TRUE(Near(first, 0, 0) && Near(second, 200, 0) && Near(third, -200, 0));
    EXPECT_EQ(CountKind(Drawn(), Kind::Arc), 2u);
    EXPECT_EQ(Lines().size(), 2u);  // no ticks on the rising tee

    NewBlock();
    for (int i = 0; i < 3; ++i)
        AddPoint({double(i), 9, 0});
    DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
    const std::vector<DrawnEntity> reused = Points();
    ASSERT_EQ(reused.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(reused[i].a, created[i].a));
    const host::ObjectIdList ids = Ids();
    DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
    EXPECT_EQ(Ids(), ids);
}

TEST_F(RiserFittingPlanSymbols, EveryDrawerRefusesARecordNotOpenForWrite)
{
    Point3d a, b, c;
    struct Row {
        const char* name;
        std::function<int(host::BlockRecord&)> draw;
    };
    const Row rows[] = {
        {"stand duct section",
         [&](host::BlockRecord& r) { return DuctCore_FitStandDuctSection(r, 1, a, b); }},
        {"stand duct symbol",
         [&](host::BlockRecord& r) {
             return DuctCore_FitStandDuctSymbol(r, 1, 0.0, a, b, 0, L"DUCT");
         }},
        {"single-line stand duct",
         [&](host::BlockRecord& r) { return DuctCore_DrawSimpleStandDuct(r, 1, 0, 0.0, a, b); }},
        {"plain stand duct symbol",
         [&](host::BlockRecord& r) {
             return DuctCore_ReshapeStandDuctSymbol(r, 0, 0, 0.0, a, b, 1, 0, L"DUCT");
         }},
        {"riser elbow refit",
         [&](host::BlockRecord& r) {
             return DuctCore_RefitRiserElbowSymbol(r, 1, 0, 1, 0, 0.0, a, b);
         }},
        {"riser tee refit",
         [&](host::BlockRecord& r) {
             return DuctCore_RefitRiserTeeSymbol(r, 1, 0, 1, 0, 0.0, a, b, c);
         }},
        {"riser tee turning down",
         [&](host::BlockRecord& r) {
             return DuctCore_DrawSimpleRiserDownTee(r, 1, 0, 1, 1, 0.0, 180.0, 0.0, a, b, c,
                                                    nullptr, L"DUCT");
         }},
        {"riser tee turning up",
         [&](host::BlockRecord& r) {
             return DuctCore_DrawSimpleRiserUpTee(r, 0, 0, 1, 0, 0.0, 180.0, 90.0, a, b, c, nullptr,
                                                  L"DUCT");
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        NewBlock();
        auto block = host::OpenForRead<host::BlockRecord>(m_block);
        ASSERT_TRUE(block);
        EXPECT_EQ(r.draw(*block), -1);
        EXPECT_TRUE(block->EntityIds().empty());
    }
}

}  // namespace
}  // namespace tarvo::testing
