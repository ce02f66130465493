// The riser-up and riser-down elbow plan symbols refitted in their block definitions.
#include "outline_calculator.h"
#include "plan_drawer_fixture.h"

#include "tarvo/duct/plan/riser_elbow_points.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/plan/riser_elbow_symbols.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Kind = DrawnEntity::Kind;

struct Tally {
    std::size_t drawn = 0, hidden = 0, parked = 0, ports = 0, other = 0;
};

Tally TallyOf(const std::vector<DrawnEntity>& drawn)
{
    Tally t;
    for (const DrawnEntity& e : drawn) {
        if (e.layer == KXSHELTER_LAYER)
            ++t.parked;
        else if (e.kind == Kind::Point && e.layer == KXCONECT_LAYER)
            ++t.ports;
        else if (e.layer == KXHIDE_LAYER && e.props == Props::ByLayer)
            ++t.hidden;
        else if (e.props == Props::ByBlock)
            ++t.drawn;
        else
            ++t.other;
    }
    return t;
}

std::vector<DrawnEntity> Where(const std::vector<DrawnEntity>& drawn,
                               const std::function<bool(const DrawnEntity&)>& keep)
{
    std::vector<DrawnEntity> found;
    for (const DrawnEntity& e : drawn)
        if (keep(e))
            found.push_back(e);
    return found;
}

bool IsDrawnLine(const DrawnEntity& e)
{
    return e.kind == Kind::Line && e.props == Props::ByBlock && e.layer != KXSHELTER_LAYER;
}

bool IsHiddenLine(const DrawnEntity& e)
{
    return e.kind == Kind::Line && e.layer == KXHIDE_LAYER;
}

bool NotParked(const DrawnEntity& e)
{
    return e.layer != KXSHELTER_LAYER;
}

bool IsPort(const DrawnEntity& e)
{
    return e.kind == Kind::Point && e.layer == KXCONECT_LAYER;
}

class RiserElbowSymbols : public PlanDrawerTest {
public:
    // The table rows fill their blocks through these.
    using PlanDrawerTest::FillForeign;
    using SymbolBlockTest::DrawInto;

    int DrawUp(int shape, int endTick, double armDeg, Point3d& first, Point3d& second)
    {
        int status = 1;
        DrawInto([&](host::BlockRecord& block) {
            status = DuctCore_DrawRiserUpElbowSymbol(block, shape, nullptr, endTick, armDeg, first,
                                                     second);
        });
        return status;
    }
    int DrawDown(int shape, int endTick, double armDeg, const wchar_t* layer, Point3d& first,
                 Point3d& second)
    {
        int status = 1;
        DrawInto([&](host::BlockRecord& block) {
            status = DuctCore_DrawRiserDownElbowSymbol(block, shape, nullptr, endTick, armDeg,
                                                       first, second, nullptr, layer);
        });
        return status;
    }
};

TEST_F(RiserElbowSymbols, TheRectangularRiserUpElbowRefitsEveryKindOfBlockAndKeepsItsIdsWhenDrawnAgain)
{
    struct Case {
        const char* name;
        std::function<void(RiserElbowSymbols&)> fill;
        int endTick;
        Tally expected;
        std::size_t reusedFirst;  // leading ids of the block that the drawing keeps
    };
    const Case cases[] = {
        {"empty block: the whole symbol", [](RiserElbowSymbols&) {}, 1, {6, 8, 0, 2, 1}, 0},
        {"another symbol's 5 lines, arc and 4 points: lines reused, arc parked, 2 points left",
         [](RiserElbowSymbols& t) { t.FillForeign(); }, 0, {6, 8, 1, 4, 0}, 10},
        {"surplus lines: the drawing-class one parked in place, the hidden one collapsed",
         [](RiserElbowSymbols& t) {
             Point3d a, b;
             (void)t.DrawUp(1, 0, 0.0, a, b);
             t.DrawInto([](host::BlockRecord& block) {
                 AddLine(block, 1, 2, 3, 4);
                 AddLine(block, 5, 6, 7, 8, KXHIDE_LAYER);
             });
         },
         0, {6, 8, 2, 2, 0}, 18},
        {"parked and hide-layer lines: taken as the hidden outline, the rest made", [](RiserElbowSymbols& t) {
             t.DrawInto([](host::BlockRecord& block) {
                 for (int i = 0; i < 3; ++i)
                     AddLine(block, 0, 0, 0, 0, KXSHELTER_LAYER);
                 AddLine(block, 0, 0, 10, 0, KXHIDE_LAYER);
                 AddLine(block, 0, 0, 10, 0, KXPRIMARY_LAYER);
             });
         },
         0, {6, 8, 0, 2, 0}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        c.fill(*this);
        const host::ObjectIdList before = Ids();
        Point3d first, second;
        ASSERT_EQ(DrawUp(1, c.endTick, 0.0, first, second), 0);
        EXPECT_TRUE(Near(first, 0, 0));
        EXPECT_TRUE(Near(second, 200, 0));
        const std::vector<DrawnEntity> drawn = Drawn();
        const Tally t = TallyOf(drawn);
        EXPECT_EQ(t.drawn, c.expected.drawn);
        EXPECT_EQ(t.hidden, c.expected.hidden);
        EXPECT_EQ(t.parked, c.expected.parked);
        EXPECT_EQ(t.ports, c.expected.ports);
        EXPECT_EQ(t.other, c.expected.other);  // the end tick keeps the drawing's defaults
        const host::ObjectIdList ids = Ids();
        ASSERT_GE(ids.size(), c.reusedFirst);
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + c.reusedFirst, ids.begin()));

        const auto shape = duct::plan::RiserUpElbowPoints(true, 0.0, 200.0);
        const auto lines = Where(drawn, IsDrawnLine);
        ASSERT_EQ(lines.size(), 6u);
        for (std::size_t i = 0; i < 6; ++i)
            EXPECT_TRUE(Near(lines[i].a, shape.drawn[i].start) && Near(lines[i].b, shape.drawn[i].end));
        const auto hidden = Where(drawn, IsHiddenLine);
        ASSERT_EQ(hidden.size(), 8u);
        for (std::size_t i = 0; i < 8; ++i)
            EXPECT_TRUE(Near(hidden[i].a, shape.hidden[i].start) && Near(hidden[i].b, shape.hidden[i].end));
        const auto ports = Where(drawn, IsPort);
        EXPECT_TRUE(Near(ports[0].a, 200, 0));  // A first
        EXPECT_TRUE(Near(ports[1].a, 0, 0));

        // Drawn again: the same ids; what is not parked is unchanged (a line parked in place is
        // collapsed once it is met on the temporary layer).
        Point3d again1, again2;
        ASSERT_EQ(DrawUp(1, c.endTick, 0.0, again1, again2), 0);
        EXPECT_EQ(Ids(), ids);
        ExpectSameDrawing(Where(Drawn(), NotParked), Where(drawn, NotParked));
    }
}

TEST_F(RiserElbowSymbols, SurplusParkingKeepsTheLineWhereItIsWithWeightZeroOrCollapsesItToO)
{
    Point3d a, b;
    ASSERT_EQ(DrawUp(1, 0, 0.0, a, b), 0);
    DrawInto([](host::BlockRecord& block) {
        AddLine(block, 1, 2, 3, 4);
        AddLine(block, 5, 6, 7, 8, KXHIDE_LAYER);
    });
    ASSERT_EQ(DrawUp(1, 0, 0.0, a, b), 0);
    const auto parked = OnLayer(KXSHELTER_LAYER);
    ASSERT_EQ(parked.size(), 2u);
    EXPECT_TRUE(Joins(parked[0], 1, 2, 3, 4));  // no tick wanted: parked, not turned into one
    EXPECT_EQ(parked[0].lineWeight, host::LineWeight::W000);
    EXPECT_TRUE(Joins(parked[1], 0, 0, 0, 0));
    EXPECT_NE(parked[1].lineWeight, host::LineWeight::W000);

    // A parked line is no tick candidate: with the tick wanted a new one is made across A.
    ASSERT_EQ(DrawUp(1, 1, 0.0, a, b), 0);
    const auto drawn = Drawn();
    EXPECT_EQ(drawn.size(), 19u);
    EXPECT_TRUE(HasLine(drawn, 200, 60, 200, -60));
}

TEST_F(RiserElbowSymbols, TheRoundRiserUpElbowIsTheArmAndTheOpenSectionArcWithoutHiddenLines)
{
    struct Case {
        double armDeg, startDeg, endDeg;
    };
    for (const Case& c : {Case{0, 30, 330}, Case{340, 10, 310}, Case{90, 120, 60}}) {
        SCOPED_TRACE(c.armDeg);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        Point3d first, second;
        ASSERT_EQ(DrawUp(0, 0, c.armDeg, first, second), 0);
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 4u);  // arc, arm, two points
        EXPECT_EQ(drawn[0].kind, Kind::Arc);
        EXPECT_DOUBLE_EQ(drawn[0].radius, 80.0);
        EXPECT_NEAR(drawn[0].startDeg, c.startDeg, 1e-9);
        EXPECT_NEAR(drawn[0].endDeg, c.endDeg, 1e-9);
        EXPECT_EQ(drawn[0].props, Props::ByBlock);
        EXPECT_TRUE(Near(drawn[1].a, 0, 0));
        EXPECT_TRUE(Near(drawn[1].b, second));
        const host::ObjectIdList ids = Ids();
        ASSERT_EQ(DrawUp(0, 0, c.armDeg, first, second), 0);
        EXPECT_EQ(Ids(), ids);
    }
}

TEST_F(RiserElbowSymbols, ARoundSymbolRedrawnRectangularParksItsArcAndReusesItsArm)
{
    Point3d first, second;
    ASSERT_EQ(DrawUp(0, 0, 0.0, first, second), 0);
    const host::ObjectIdList round = Ids();  // arc, arm, A, O
    ASSERT_EQ(DrawUp(1, 0, 0.0, first, second), 0);
    const auto drawn = Drawn();
    const host::ObjectIdList ids = Ids();
    ASSERT_EQ(ids.size(), 4u + 5u + 8u);
    EXPECT_TRUE(std::equal(round.begin(), round.end(), ids.begin()));
    EXPECT_EQ(drawn[0].kind, Kind::Arc);
    EXPECT_EQ(drawn[0].layer, KXSHELTER_LAYER);
    EXPECT_EQ(drawn[0].lineWeight, host::LineWeight::W000);
    EXPECT_TRUE(Joins(drawn[1], -100, 100, 100, 100));  // the arm is now TL-TR
}

TEST_F(RiserElbowSymbols, ABlockWithOneConnectionPointGetsTheSecondAtO)
{
    DrawInto([](host::BlockRecord& block) { AddPoint(block, 7, 7); });
    Point3d first, second;
    ASSERT_EQ(DrawUp(0, 0, 0.0, first, second), 0);
    const auto ports = Where(Drawn(), IsPort);
    ASSERT_EQ(ports.size(), 2u);
    EXPECT_TRUE(Near(ports[0].a, 200, 0));
    EXPECT_TRUE(Near(ports[1].a, 0, 0));
}

TEST_F(RiserElbowSymbols, AnArmLengthOfZeroIsDrawnAs200AndStays200)
{
    DuctCore_SetSymbolLength(0.0);
    Point3d first, second;
    ASSERT_EQ(DrawUp(1, 0, 90.0, first, second), 0);
    EXPECT_TRUE(Near(second, 0, 200));
    EXPECT_DOUBLE_EQ(DuctCore_GetSymbolLength(), 200.0);
}

TEST_F(RiserElbowSymbols, ARecordNotOpenForWriteIsRefused)
{
    auto block = host::OpenForRead<host::BlockRecord>(m_block);
    ASSERT_TRUE(block);
    Point3d first(1, 1, 1), second;
    EXPECT_EQ(DuctCore_DrawRiserUpElbowSymbol(*block, 1, nullptr, 0, 0.0, first, second), -1);
}

TEST_F(RiserElbowSymbols, TheRiserDownElbowRefitsEveryKindOfBlock)
{
    struct Case {
        const char* name;
        std::function<void(RiserElbowSymbols&)> fill;
        int shape;
        Tally expected;
    };
    const Case cases[] = {
        {"empty block, rectangular", [](RiserElbowSymbols&) {}, 1, {1, 4, 0, 2, 1}},
        {"empty block, round", [](RiserElbowSymbols&) {}, 0, {1, 4, 0, 2, 1}},
        {"another symbol's block: its lines become the arm and the band, its arc is parked",
         [](RiserElbowSymbols& t) { t.FillForeign(); }, 1, {1, 4, 1, 4, 1}},
        {"surplus: lines beyond the arm, band and tick are collapsed and parked",
         [](RiserElbowSymbols& t) {
             t.DrawInto([](host::BlockRecord& block) {
                 for (int i = 0; i < 8; ++i)
                     AddLine(block, 1, 2, 3, 4);
                 AddEllipse(block);
             });
         },
         1, {1, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        c.fill(*this);
        Point3d first, second;
        ASSERT_EQ(DrawDown(c.shape, 1, 0.0, L"DUCT", first, second), 0);
        const double edge = c.shape == 1 ? 100.0 : 80.0;
        EXPECT_TRUE(Near(first, edge, 0));
        EXPECT_TRUE(Near(second, 200, 0));
        const auto drawn = Drawn();
        const Tally t = TallyOf(drawn);
        EXPECT_EQ(t.drawn, c.expected.drawn);
        EXPECT_EQ(t.hidden, c.expected.hidden);
        EXPECT_EQ(t.parked, c.expected.parked);
        EXPECT_EQ(t.ports, c.expected.ports);
        EXPECT_EQ(t.other, c.expected.other);
        const auto arm = Where(drawn, IsDrawnLine);
        ASSERT_EQ(arm.size(), 1u);
        EXPECT_TRUE(Joins(arm[0], edge, 0, 200, 0));
        EXPECT_EQ(arm[0].layer, L"DUCT");
        EXPECT_TRUE(HasLine(drawn, 200, 60, 200, -60));
        const auto hidden = Where(drawn, IsHiddenLine);
        ASSERT_EQ(hidden.size(), 4u);
        EXPECT_TRUE(Joins(hidden[0], edge, 50, edge, -50));
        const auto ports = Where(drawn, IsPort);
        EXPECT_TRUE(Near(ports[0].a, 200, 0));
        EXPECT_TRUE(Near(ports[1].a, 0, 0));
        for (const auto& parked : OnLayer(KXSHELTER_LAYER))
            if (parked.kind == Kind::Line) {
                EXPECT_TRUE(Joins(parked, 0, 0, 0, 0));
                EXPECT_EQ(parked.lineWeight, host::LineWeight::W000);
            }

        const host::ObjectIdList ids = Ids();
        ASSERT_EQ(DrawDown(c.shape, 1, 0.0, L"DUCT", first, second), 0);
        EXPECT_EQ(Ids(), ids);
        ExpectSameDrawing(Drawn(), drawn);
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

class RiserDownElbowRegen : public RiserElbowSymbols {
protected:
    void SetUp() override
    {
        RiserElbowSymbols::SetUp();
        m_calculator = std::make_shared<tarvo_test::OutlineCalculator>();
        duct::SetFittingCalculator(m_calculator);
    }
    void TearDown() override
    {
        duct::SetFittingCalculator(nullptr);
        RiserElbowSymbols::TearDown();
    }
    int Regen(int upDown, double armDeg)
    {
        int status = 1;
        DrawInto([&](host::BlockRecord& block) {
            status = DuctCore_RegenRiserDownElbowBlock(block, 1, L"SDElbow", 0, 0, upDown, armDeg,
                                                       m_first, m_second, m_angle, 0, 0);
        });
        return status;
    }
    std::shared_ptr<tarvo_test::OutlineCalculator> m_calculator;
    Point3d m_first, m_second;
    double m_angle = -1.0;
};

TEST_F(RiserDownElbowRegen, ShapeGroupsBecomeTheBlockAndTheirPointsTurnByTheOutAngle)
{
    struct Case {
        int upDown;
        double armDeg, angleDeg;
        double firstX, firstY;
    };
    // The groups' points (300, 0) and O: the first turns, O stays.
    for (const Case& c : {Case{1, 90.0, 90.0, 0, 300}, Case{0, 270.0, 90.0, 0, 300},
                          Case{0, 0.0, 180.0, -300, 0}}) {
        SCOPED_TRACE(c.armDeg);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        m_calculator->outline = tarvo_test::OutlineCalculator::Outline::Points;
        m_calculator->connections = {Point3d(300, 0, 0), Point3d()};
        // The group refit reports the connection points it reuses, so the block's second
        // regeneration is the one that hands them back.
        ASSERT_EQ(Regen(c.upDown, c.armDeg), 0);
        ASSERT_EQ(Regen(c.upDown, c.armDeg), 0);
        EXPECT_DOUBLE_EQ(m_angle, c.angleDeg);
        EXPECT_TRUE(Near(m_first, c.firstX, c.firstY)) << m_first.x << ", " << m_first.y;
        EXPECT_TRUE(Near(m_second, 0, 0)) << m_second.x << ", " << m_second.y;
        EXPECT_EQ(OfKind(Drawn(), Kind::Line).size(), 1u);  // the groups' line, no symbol
    }
}

TEST_F(RiserDownElbowRegen, WithoutGroupsTheSymbolIsDrawnAndTheAngleIsLeft)
{
    m_calculator->outline = tarvo_test::OutlineCalculator::Outline::None;
    ASSERT_EQ(Regen(1, 0.0), 0);
    EXPECT_DOUBLE_EQ(m_angle, -1.0);
    EXPECT_TRUE(Near(m_first, 100, 0));
    EXPECT_TRUE(Near(m_second, 200, 0));
    const auto drawn = Drawn();
    EXPECT_EQ(drawn.size(), 7u);  // arm, four hidden lines, two points
    EXPECT_TRUE(Joins(drawn[0], 100, 0, 200, 0));
}

}  // namespace
}  // namespace tarvo::testing
