// The plan drawers of a vertical duct on code-built blocks: an empty block, a block of another
// symbol, surplus and missing entities, and a second drawing that keeps every id.
#include "tarvo/duct/plan/stand_duct_plan_symbols.h"

#include "plan_drawer_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;
using host::Point3d;

struct Counts {
    std::size_t lines, hiddenLines, circles, points, parked, total;
};

class StandDuctPlanSymbols : public PlanDrawerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlanDrawerTest::SetUp());
        UseSettingsText("", "SDUCT_SYMBOL=OFF");
        duct::DuctEngine().sizeTexts = {L"600", L"400", L"300"};  // width, height, diameter
    }

    void ExpectCounts(const Counts& c)
    {
        const std::vector<DrawnEntity> drawn = Drawn();
        std::size_t lines = 0, hidden = 0, parked = 0;
        for (const DrawnEntity& e : drawn) {
            if (host::EqualCaseless(e.layer, KXSHELTER_LAYER))
                ++parked;
            else if (e.kind == Kind::Line && host::EqualCaseless(e.layer, KXHIDE_LAYER))
                ++hidden;
            else if (e.kind == Kind::Line)
                ++lines;
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(hidden, c.hiddenLines);
        EXPECT_EQ(CountKind(drawn, Kind::Circle), c.circles);
        EXPECT_EQ(CountKind(drawn, Kind::Point), c.points);
        EXPECT_EQ(parked, c.parked);
        EXPECT_EQ(drawn.size(), c.total);
    }

    // Runs every row on a fresh block, then draws once more and checks nothing changed.
    template <typename Draw>
    void RunRows(const std::vector<std::pair<const char*, std::function<void()>>>& fills,
                 const std::vector<Counts>& expected, Draw draw)
    {
        ASSERT_EQ(fills.size(), expected.size());
        for (std::size_t i = 0; i < fills.size(); ++i) {
            SCOPED_TRACE(fills[i].first);
            NewBlock();
            fills[i].second();
            DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
            ExpectCounts(expected[i]);
            const host::ObjectIdList ids = Ids();
            const std::vector<DrawnEntity> once = Drawn();
            DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
            EXPECT_EQ(Ids(), ids);
            if (!once.empty())
                ExpectSameDrawing(Drawn(), once);
        }
    }
};

TEST_F(StandDuctPlanSymbols, TheSectionOnlyRefitsWhatIsThere)
{
    Point3d first(1, 1, 0), second(1, 1, 0);
    auto draw = [&](host::BlockRecord& block) {
        return DuctCore_FitStandDuctSection(block, 1, first, second);
    };
    RunRows(
        {{"empty block stays empty", [] {}},
         {"foreign block: four lines refitted, the fifth and the arc left", [&] { FillForeign(); }},
         {"missing sides are not created",
          [&] {
              AddLine({0, 0, 0}, {1, 1, 0});
              AddLine({0, 0, 0}, {1, 1, 0}, KXHIDE_LAYER);
          }}},
        {{0, 0, 0, 0, 0, 0}, {5, 0, 0, 4, 0, 10}, {1, 1, 0, 0, 0, 2}}, draw);
    EXPECT_TRUE(Near(first, 0, 0));
    EXPECT_TRUE(Near(second, 0, 0));

    NewBlock();
    FillForeign();
    DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_TRUE(Joins(drawn[0], -300, 200, 300, 200));
    EXPECT_TRUE(Joins(drawn[1], -300, 200, -300, -200));
    EXPECT_TRUE(Joins(drawn[2], -300, -200, 300, -200));
    EXPECT_TRUE(Joins(drawn[3], 300, 200, 300, -200));
    EXPECT_TRUE(Joins(drawn[4], 4, 0, 4, 10));  // the fifth line is left as it was
    EXPECT_EQ(drawn[5].radius, 40.0);
    EXPECT_TRUE(Near(drawn[6].a, 0, 0));
    EXPECT_TRUE(Near(drawn[7].a, 0, 0));
    EXPECT_TRUE(Near(drawn[8].a, 14, 3));  // the third point keeps its place
}

TEST_F(StandDuctPlanSymbols, TheRectangularSymbolCompletesItsFrameAndHiddenCopy)
{
    Point3d first, second;
    auto draw = [&](host::BlockRecord& block) {
        return DuctCore_FitStandDuctSymbol(block, 1, 0.0, first, second, 0, L"DUCT");
    };
    RunRows(
        {{"empty block: 10 drawn and 4 hidden lines appended", [] {}},
         {"foreign block: its lines reused, the arc left", [&] { FillForeign(); }},
         {"surplus lines collapse onto the centre",
          [&] {
              for (int i = 0; i < 16; ++i)
                  AddLine({0, 0, 0}, {double(i + 1), 0, 0});
          }},
         {"a hide-layer line becomes the first hidden line",
          [&] {
              AddLine({0, 0, 0}, {5, 5, 0}, KXHIDE_LAYER);
          }}},
        {{10, 4, 0, 0, 0, 14}, {10, 4, 0, 4, 0, 19}, {10, 4, 0, 0, 2, 16}, {10, 4, 0, 0, 0, 14}},
        draw);

    NewBlock();
    DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_TRUE(Joins(drawn[0], -200, 300, 200, 300));
    EXPECT_TRUE(Joins(drawn[3], 200, 300, 200, -300));
    EXPECT_TRUE(Joins(drawn[4], -225, 325, 225, 325));
    EXPECT_TRUE(Joins(drawn[7], 225, 325, 225, -325));
    EXPECT_EQ(drawn[0].layer, L"DUCT");
    EXPECT_EQ(drawn[0].props, Props::ByBlock);
    EXPECT_EQ(drawn[10].props, Props::ByLayer);
    for (const DrawnEntity& parked : OnLayer(KXSHELTER_LAYER))
        EXPECT_TRUE(Near(parked.a, 0, 0) && Near(parked.b, 0, 0));
}

TEST_F(StandDuctPlanSymbols, TheRoundSymbolKeepsTwoCirclesAndTwoMarkLines)
{
    Point3d first, second;
    auto draw = [&](host::BlockRecord& block) {
        return DuctCore_FitStandDuctSymbol(block, 0, 0.0, first, second, 0, L"DUCT");
    };
    RunRows({{"empty block: two marks and two circles", [] {}},
             {"three circles: the third shrinks onto the temporary layer",
              [&] {
                  for (int i = 0; i < 3; ++i)
                      AddCircle(50.0);
                  AddArc(30.0);
              }}},
            {{2, 0, 2, 0, 0, 4}, {2, 0, 3, 0, 1, 5}}, draw);
    const std::vector<DrawnEntity> circles = OfKind(Drawn(), Kind::Circle);
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].radius, 150.0);
    EXPECT_EQ(circles[1].radius, 150.0);
    EXPECT_EQ(circles[1].layer, KXHIDE_LAYER);
    EXPECT_EQ(circles[2].radius, 0.1);
    EXPECT_EQ(circles[2].layer, KXSHELTER_LAYER);
    EXPECT_EQ(CountKind(Drawn(), Kind::Arc), 0u);  // arcs are erased
}

TEST_F(StandDuctPlanSymbols, TheSingleLineSymbolIsARedSquareOrCircle)
{
    Point3d first(1, 1, 0), second(1, 1, 0);
    int rectangular = 1;
    double directionDeg = 0.0;
    auto draw = [&](host::BlockRecord& block) {
        return DuctCore_DrawSimpleStandDuct(block, rectangular, 0, directionDeg, first, second);
    };
    RunRows(
        {{"empty block: four red sides", [] {}},
         {"foreign block: four lines reused, the fifth kept, the arc left", [&] { FillForeign(); }},
         {"a circle of the round form is erased", [&] { AddCircle(80.0); }}},
        {{4, 0, 0, 0, 0, 4}, {5, 0, 0, 4, 0, 10}, {4, 0, 0, 0, 0, 4}}, draw);
    EXPECT_TRUE(Near(first, 0, 0) && Near(second, 0, 0));

    NewBlock();
    directionDeg = 45.0;
    DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
    const std::vector<DrawnEntity> sides = Drawn();
    ASSERT_EQ(sides.size(), 4u);
    const double r = 100.0 * std::sqrt(2.0);
    EXPECT_TRUE(Joins(sides[0], -r, 0, 0, r));
    for (const DrawnEntity& side : sides) {
        EXPECT_EQ(side.layer, STANDPIPE_LAYER);
        EXPECT_EQ(side.colour, 1);
        EXPECT_EQ(side.lineWeight, host::LineWeight::W000);
        EXPECT_TRUE(host::EqualCaseless(side.linetype, L"CONTINUOUS"));
    }

    // Switching to the round form erases every line, hide-layer ones included.
    AddLine({0, 0, 0}, {1, 0, 0}, KXHIDE_LAYER);
    rectangular = 0;
    DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
    const std::vector<DrawnEntity> round = Drawn();
    ASSERT_EQ(round.size(), 1u);
    EXPECT_EQ(round[0].kind, Kind::Circle);
    EXPECT_EQ(round[0].radius, 80.0);
}

TEST_F(StandDuctPlanSymbols, ThePlainSymbolCrossesTheSectionAndParksCircles)
{
    Point3d first, second;
    int rectangular = 1;
    auto draw = [&](host::BlockRecord& block) {
        return DuctCore_ReshapeStandDuctSymbol(block, rectangular, 0, 0.0, first, second, 1, 0,
                                               L"DUCT");
    };
    RunRows({{"empty block: 6 drawn and 4 hidden lines", [] {}},
             {"foreign block: lines reused, points kept", [&] { FillForeign(); }},
             {"a seventh drawing line becomes a hidden line; circles shrink",
              [&] {
                  for (int i = 0; i < 7; ++i)
                      AddLine({0, 0, 0}, {double(i + 1), 0, 0});
                  AddCircle(80.0, L"DUCT");
              }}},
            {{6, 4, 0, 0, 0, 10}, {6, 4, 0, 4, 0, 15}, {6, 4, 1, 0, 1, 11}}, draw);
    const std::vector<DrawnEntity> drawn = Drawn();
    EXPECT_TRUE(Joins(drawn[4], -300, -200, 300, 200));
    EXPECT_EQ(drawn[6].layer, KXHIDE_LAYER);  // the seventh line
    EXPECT_EQ(drawn[7].radius, 0.1);
    EXPECT_EQ(drawn[7].layer, KXSHELTER_LAYER);

    rectangular = 0;
    struct Case {
        const char* name;
        const char* option;
        double radius;
    };
    for (const Case& c : {Case{"duct size", "OFF", 150.0}, Case{"fixed size", "ON", 80.0}}) {
        SCOPED_TRACE(c.name);
        UseSettingsText("", std::string("SDUCT_SYMBOL=") + c.option);
        NewBlock();
        DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
        DrawInto([&](host::BlockRecord& block) { EXPECT_EQ(draw(block), 0); });
        ExpectCounts({2, 0, 2, 0, 0, 4});
        EXPECT_EQ(OfKind(Drawn(), Kind::Circle)[0].radius, c.radius);
    }
}

}  // namespace
}  // namespace tarvo::testing
