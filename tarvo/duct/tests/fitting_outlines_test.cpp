// The double-line outlines of the plan symbol blocks: the true outline drawn from the shape
// library's groups, arm ends from its connection points, the rotations, the tee's sorting and
// override angle, and the single-line fall-back with the default calculator.
#include "tarvo/duct/symbols/fitting_outlines.h"

#include "kxcomn/data/layer_names.h"
#include "outline_calculator.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/elbow_tee_cross_symbols.h"
#include "tarvo/duct/symbols/inline_symbols.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/duct/symbols/stand_symbols.h"
#include "tarvo/duct/symbols/symbols_45.h"
#include "tarvo/duct/symbols/tee_branch_angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Outline = tarvo_test::OutlineCalculator::Outline;

class FittingOutlines : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        m_calculator = std::make_shared<tarvo_test::OutlineCalculator>();
        duct::SetFittingCalculator(m_calculator);
    }

    // The line and arc nodes a generator drew as outline or hiding line.
    static std::size_t DrawnCurves(const KXGroup* list)
    {
        std::size_t count = 0;
        for (const KXGroup* n = list; n != nullptr; n = n->next)
            if (n->hatchRole != 1 && n->item != nullptr &&
                (n->item->kind == ductform::kKindLine || n->item->kind == ductform::kKindArc) &&
                (n->meaning == ductform::kMeanOutline || n->meaning == ductform::kMeanHiding))
                ++count;
        return count;
    }
    static std::size_t Curves(const std::vector<DrawnEntity>& drawn)
    {
        return CountKind(drawn, DrawnEntity::Kind::Line) + CountKind(drawn, DrawnEntity::Kind::Arc);
    }

    std::shared_ptr<tarvo_test::OutlineCalculator> m_calculator;
};

TEST_F(FittingOutlines, TheReducersTrueOutlineIsDrawnAndItsEndsAreNotTurned)
{
    m_calculator->outline = Outline::Reducer;
    Point3d end1(7, 7, 0), end2(7, 7, 0);
    double rotation = -1;
    const auto drawn = DrawBlock([&](host::BlockRecord& r) {
        EXPECT_EQ(DuctCore_DrawReducerShape(r, 1, 0, 0, 0, 1, 30.0, end1, end2, 0, 0, 0, rotation),
                  0);
    });
    KXGroup* reducer = nullptr;
    ASSERT_EQ(LJD110(1, tarvo_test::kReducerRecord.data(), &reducer), 0);
    EXPECT_EQ(Curves(drawn), DrawnCurves(reducer));
    KXFreeGroupAll(&reducer);
    EXPECT_TRUE(HasLine(drawn, -250, 225, -250, -225));
    EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 2u);
    EXPECT_TRUE(Near(end1, -250, 0));
    EXPECT_TRUE(Near(end2, 250, 100));
    EXPECT_DOUBLE_EQ(rotation, 30.0);
}

TEST_F(FittingOutlines, TheRoundElbowsTrueOutlineIsDrawnAndItsEndsTurnWithIt)
{
    m_calculator->outline = Outline::RoundElbow;
    m_calculator->angleDeg = 90.0;
    Point3d end1, end2;
    double rotation = -1;
    const auto drawn = DrawBlock([&](host::BlockRecord& r) {
        EXPECT_EQ(DuctCore_DrawElbowShape(r, 0, 0, 0, 0, 0.0, 90.0, end1, end2, rotation), 0);
    });
    const auto arcs = OfKind(drawn, DrawnEntity::Kind::Arc);
    const bool outerArc = std::any_of(arcs.begin(), arcs.end(), [](const DrawnEntity& a) {
        return Near(a.a, -300, -300) && std::abs(a.radius - 400) < 1e-9;
    });
    EXPECT_TRUE(outerArc);
    KXGroup* elbow = nullptr;
    ASSERT_EQ(LJD420(1, tarvo_test::kRoundElbowRecord.data(), &elbow), 0);
    EXPECT_EQ(Curves(drawn), DrawnCurves(elbow));
    KXFreeGroupAll(&elbow);
    EXPECT_DOUBLE_EQ(rotation, 90.0);
    EXPECT_TRUE(Near(end1, 0, -450, 1e-9));  // (-450, 0) turned a quarter
    EXPECT_TRUE(Near(end2, 500, 0, 1e-9));   // (0, -500) turned a quarter
}

TEST_F(FittingOutlines, TheStraightPiecesTurnByTheirDirectionAndFlags)
{
    struct Case {
        const char* name;
        std::function<void(host::BlockRecord&, Point3d&, Point3d&, double&)> draw;
        int flagOut;
        bool routeJoin;
        double rotation;
    };
    const Case cases[] = {
        {"a reducer with direction flag 0 at 270 turns to 90",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawReducerShape(r, 1, 0, 0, 0, 0, 270.0, a, b, 0, 0, 0, rot);
         },
         -1, false, 90.0},
        {"a reducer whose flag the geometry clears turns too",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawReducerShape(r, 1, 0, 0, 0, 1, 100.0, a, b, 0, 0, 0, rot);
         },
         0, false, 280.0},
        {"an offset with straight flag 0",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawOffsetShape(r, 1, 0, 0, 0, 0, 10.0, a, b, 0, 0, rot);
         },
         -1, false, 190.0},
        {"an offset with straight flag 1",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawOffsetShape(r, 1, 0, 0, 0, 1, 10.0, a, b, 0, 0, rot);
         },
         -1, false, 10.0},
        {"a transition takes its direction",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawTransitionShape(r, 1, 0, 0, 0, 2, 200.0, a, b, 0, 0, rot);
         },
         -1, false, 200.0},
        {"a rising stand elbow off a route turns by the direction plus 180",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawStandElbowShape(r, 1, 0, 0, 0, 0, 45.0, a, b, rot);
         },
         -1, false, 225.0},
        {"a falling stand elbow off a route keeps its direction",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawStandElbowShape(r, 1, 0, 0, 0, 2, 45.0, a, b, rot);
         },
         -1, false, 45.0},
        {"a falling stand elbow joined onto a route turns",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawStandElbowShape(r, 1, 0, 0, 0, 1, 270.0, a, b, rot);
         },
         -1, true, 90.0},
        {"a rectangular incline-down elbow joined and falling turns",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawInclineDownShape(r, 1, 0, 0, 0, 1, 20.0, a, b, rot, 0, 0);
         },
         -1, true, 200.0},
        {"a round incline-down elbow rising turns",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawInclineDownShape(r, 0, 0, 0, 0, 0, 20.0, a, b, rot, 0, 0);
         },
         -1, true, 200.0},
    };
    m_calculator->outline = Outline::Reducer;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_calculator->reveOut = c.flagOut;
        duct::DuctEngine().routeJoin = c.routeJoin;
        Point3d end1, end2;
        double rotation = -1;
        DrawBlock([&](host::BlockRecord& r) { c.draw(r, end1, end2, rotation); });
        EXPECT_DOUBLE_EQ(rotation, c.rotation);
        EXPECT_TRUE(Near(end1, -250, 0));  // the outline's points, never turned
        EXPECT_TRUE(Near(end2, 250, 100));
    }
}

TEST_F(FittingOutlines, TheTeeTurnsItsEndsAndSortsThemOntoItsArms)
{
    m_calculator->outline = Outline::Points;
    m_calculator->connections = {{100, 0, 0}, {0, 100, 0}, {-100, 0, 0}};
    Point3d end1, end2, end3;
    double rotation = -1;
    DrawBlock([&](host::BlockRecord& r) {
        DuctCore_DrawTeeShape(r, 1, 0, 0, 0, 180.0, 90.0, 0.0, end1, end2, end3, 0, 0, 0, 0,
                              rotation);
    });
    EXPECT_DOUBLE_EQ(rotation, 0.0);
    EXPECT_TRUE(Near(end1, -100, 0));
    EXPECT_TRUE(Near(end2, 0, 100));
    EXPECT_TRUE(Near(end3, 100, 0));

    // Turned a quarter: P2 (0, 100) goes to (-100, 0), which lies on the first arm at 180.
    m_calculator->angleDeg = 90.0;
    DrawBlock([&](host::BlockRecord& r) {
        DuctCore_DrawTeeShape(r, 1, 0, 0, 0, 180.0, 270.0, 90.0, end1, end2, end3, 0, 0, 0, 0,
                              rotation);
    });
    EXPECT_DOUBLE_EQ(rotation, 90.0);
    EXPECT_TRUE(Near(end1, -100, 0, 1e-9));
    EXPECT_TRUE(Near(end2, 0, -100, 1e-9));
    EXPECT_TRUE(Near(end3, 0, 100, 1e-9));
}

TEST_F(FittingOutlines, DuringTheContinuedChangeTheTeeTurnsByTheOverrideAngle)
{
    struct Case {
        const char* name;
        bool continued;
        const wchar_t* code;
        double rotation;
    };
    const Case cases[] = {
        {"continued change of an LJD140", true, L"LJD140", 33.0},
        {"continued change of an LJD461", true, L"LJD461", 33.0},
        {"continued change of another tee", true, L"LJD440", 12.0},
        {"no continued change", false, L"LJD140", 12.0},
    };
    m_calculator->outline = Outline::Points;
    m_calculator->connections = {{100, 0, 0}, {0, 100, 0}, {-100, 0, 0}};
    m_calculator->angleDeg = 12.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::DuctEngine().continuedChange = c.continued;
        tarvo_test::KeepFitting(c.code == std::wstring(L"LJD440") ? L"LJD140" : c.code, 2, 33.0);
        m_calculator->code = c.code;
        Point3d end1, end2, end3;
        double rotation = -1;
        DrawBlock([&](host::BlockRecord& r) {
            DuctCore_DrawTeeShape(r, 1, 0, 0, 0, 0.0, 90.0, 180.0, end1, end2, end3, 0, 0, 0, 0,
                                  rotation);
        });
        EXPECT_DOUBLE_EQ(rotation, c.rotation);
    }
}

TEST_F(FittingOutlines, TheCrossTakesItsEndsFromTheSecondPointOn)
{
    m_calculator->outline = Outline::Points;
    m_calculator->connections = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    Point3d e1, e2, e3, e4;
    double rotation = -1;
    DrawBlock([&](host::BlockRecord& r) {
        DuctCore_DrawCrossShape(r, 1, 0, 0, 0, 0, 90, 180, 270, e1, e2, e3, e4, rotation);
    });
    EXPECT_TRUE(Near(e1, 2, 0));
    EXPECT_TRUE(Near(e2, 3, 0));
    EXPECT_TRUE(Near(e3, 4, 0));
    EXPECT_TRUE(Near(e4, 1, 0));
}

TEST_F(FittingOutlines, TooFewPointsLeaveTheEndsButStillTurnThem)
{
    m_calculator->outline = Outline::Points;
    m_calculator->connections = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};  // a cross needs four
    m_calculator->angleDeg = 90.0;
    Point3d e1(10, 0, 0), e2(0, 10, 0), e3(-10, 0, 0), e4(0, -10, 0);
    double rotation = -1;
    DrawBlock([&](host::BlockRecord& r) {
        DuctCore_DrawCrossShape(r, 1, 0, 0, 0, 0, 90, 180, 270, e1, e2, e3, e4, rotation);
    });
    EXPECT_DOUBLE_EQ(rotation, 90.0);
    EXPECT_TRUE(Near(e1, 0, 10, 1e-9));
    EXPECT_TRUE(Near(e2, -10, 0, 1e-9));
    EXPECT_TRUE(Near(e3, 0, -10, 1e-9));
    EXPECT_TRUE(Near(e4, 10, 0, 1e-9));
}

TEST_F(FittingOutlines, TheRiserDownTeeTurnsByItsRule)
{
    struct Case {
        const char* name;
        bool routeJoin;
        bool continued;
        int upDown;
        double rotation;
    };
    // Arms 10, 20, 300; kept LJD140 view 2 at 77 gives the override angle 77.
    const Case cases[] = {
        {"joined, up", true, false, 1, 120.0},      {"joined, down", true, false, 0, 10.0},
        {"continued change", false, true, 1, 77.0}, {"plain, up", false, false, 1, 10.0},
        {"plain, down", false, false, 0, 20.0},
    };
    m_calculator->outline = Outline::Points;
    m_calculator->connections = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    m_calculator->code = L"LJD140";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::DuctEngine().routeJoin = c.routeJoin;
        duct::DuctEngine().continuedChange = c.continued;
        tarvo_test::KeepFitting(L"LJD140", 2, 77.0);
        Point3d e1, e2, e3(5, 5, 0);
        double rotation = -1;
        int option3 = 0;
        DrawBlock([&](host::BlockRecord& r) {
            DuctCore_DrawRiserDownTeeShape(r, 1, 0, 0, 0, c.upDown, 10, 20, 300, e1, e2, e3,
                                           rotation, 0.0, 0, 0, 0, option3);
        });
        EXPECT_DOUBLE_EQ(rotation, c.rotation);
        EXPECT_TRUE(Near(e1, 1, 0));
        EXPECT_TRUE(Near(e2, 2, 0));
        EXPECT_TRUE(Near(e3, 5, 5));  // the third end is the caller's
    }
}

TEST_F(FittingOutlines, WithTheDefaultCalculatorTheSingleLineSymbolIsDrawn)
{
    duct::SetFittingCalculator(nullptr);
    struct Case {
        const char* name;
        std::function<void(host::BlockRecord&, Point3d&, Point3d&, double&)> outline;
        std::function<void(host::BlockRecord&, Point3d&, Point3d&)> symbol;
    };
    const Case cases[] = {
        {"elbow",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawElbowShape(r, 1, 0, 1, 0, 0.0, 90.0, a, b, rot);
         },
         [](host::BlockRecord& r, Point3d& a, Point3d& b) {
             DuctCore_DrawElbowSymbol(r, 1, 0, 1, 0.0, 90.0, a, b);
         }},
        {"45-degree elbow",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawElbow45Shape(r, 1, 0, 0, 0, 1, 0, 90.0, 0.0, a, b, rot);
         },
         [](host::BlockRecord& r, Point3d& a, Point3d& b) {
             DuctCore_Draw45Symbol(r, 1, 0, 0, 1, 0, 90.0, 0.0, a, b);
         }},
        {"reducer by the size comparison",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawReducerShape(r, 1, 0, 0, 0, 1, 30.0, a, b, 0, 0, 1, rot);
         },
         [](host::BlockRecord& r, Point3d& a, Point3d& b) {
             DuctCore_DrawHopperSymbol(r, 1, 0, 0, 0, 30.0, a, b, 1);  // the duct narrows
         }},
        {"stand elbow",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawStandElbowShape(r, 0, 0, 0, 0, 3, 60.0, a, b, rot);
         },
         [](host::BlockRecord& r, Point3d& a, Point3d& b) {
             DuctCore_DrawLevelSymbol(r, 0, 0, 0, 1, 60.0, a, b);
         }},
        {"offset",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawOffsetShape(r, 1, 0, 0, 0, 0, 60.0, a, b, 0, 1, rot);
         },
         [](host::BlockRecord& r, Point3d& a, Point3d& b) {
             DuctCore_DrawOffsetSymbol(r, 1, 0, 0, 0, 60.0, a, b, 1);
         }},
        {"transition",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawTransitionShape(r, 1, 0, 0, 0, 1, 60.0, a, b, 0, 0, rot);
         },
         [](host::BlockRecord& r, Point3d& a, Point3d& b) {
             DuctCore_DrawTransitionSymbol(r, 1, 0, 0, 1, 60.0, a, b);
         }},
    };
    DuctCore_SetHopperSize(2, 400);  // current 400 x 300, next 200 x 300: narrows
    DuctCore_SetHopperSize(4, 300);
    DuctCore_SetHopperSize(3, 200);
    DuctCore_SetHopperSize(5, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point3d a(9, 9, 0), b(9, 9, 0), sa(9, 9, 0), sb(9, 9, 0);
        double rotation = -1;
        const auto drawn = DrawBlock([&](host::BlockRecord& r) { c.outline(r, a, b, rotation); });
        const auto symbol = DrawBlock([&](host::BlockRecord& r) { c.symbol(r, sa, sb); });
        EXPECT_DOUBLE_EQ(rotation, 0.0);
        ExpectSameDrawing(drawn, symbol);
        EXPECT_TRUE(Near(a, sa));
        EXPECT_TRUE(Near(b, sb));
    }
}

TEST_F(FittingOutlines, ThePlugInsCalculatorDrawsTheShapeLibrarysTeeAndReducer)
{
    // What the plug-in's start-up and process reset install.
    duct::InstallEngineFittingCalculator();
    DuctCore_SetSizeSetA(400.0, 300.0, 300.0);
    DuctCore_SetSizeSetB(300.0, 250.0, 200.0);

    // The tee at 180, 90 and 0 is a direct tee based on the run end at 0, from which the branch
    // is the next arm counter-clockwise: LJD141 turned by 180.
    Point3d end1, end2, end3;
    double rotation = -1;
    const auto tee = DrawBlock([&](host::BlockRecord& r) {
        EXPECT_EQ(DuctCore_DrawTeeShape(r, 1, 0, 0, 0, 180.0, 90.0, 0.0, end1, end2, end3, 0, 0,
                                        0, 0, rotation),
                  0);
    });
    duct::FittingGeometry expected;
    duct::GeometryGroupsGuard freeExpected(expected);
    double a1 = 180.0, a2 = 90.0, a3 = 0.0;
    duct::CurrentFittingCalculator().CalcTeeGeometry(1, 0, 0, 1, a1, a2, a3, 0, 0, 0, expected);
    ASSERT_EQ(L"LJD141", expected.code);
    ASSERT_NE(nullptr, expected.groups);
    EXPECT_EQ(Curves(tee), DrawnCurves(expected.groups));
    EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 3u);
    EXPECT_DOUBLE_EQ(rotation, 180.0);
    // The ends are sorted onto the arms: the first lies on the 180 arm, the branch on 90.
    EXPECT_LT(end1.x, 0.0);
    EXPECT_NEAR(end1.y, 0.0, 1e-6);
    EXPECT_GT(end2.y, 0.0);
    EXPECT_GT(end3.x, 0.0);

    // The reducer from 400 to 300, as its true outline.
    Point3d r1, r2;
    const auto reducer = DrawBlock([&](host::BlockRecord& r) {
        EXPECT_EQ(DuctCore_DrawReducerShape(r, 1, 0, 0, 0, 1, 30.0, r1, r2, 1, 0, 0, rotation), 0);
    });
    duct::FittingGeometry hopper;
    duct::GeometryGroupsGuard freeHopper(hopper);
    int reve = 1;
    duct::CurrentFittingCalculator().CalcHopperGeometry(1, reve, 0, 1, 0, 0.0, 0.0, hopper);
    ASSERT_EQ(L"LJD110", hopper.code);
    EXPECT_EQ(Curves(reducer), DrawnCurves(hopper.groups));
    EXPECT_GT(Curves(reducer), 0u);
}

TEST_F(FittingOutlines, TheReducerDoesNotNarrowByAreaOrDiameter)
{
    struct Case {
        const char* name;
        int shape;
        double sizes[6];  // current and next diameter, width, height
        int notNarrowing;
    };
    const Case cases[] = {
        {"rectangular, larger area", 1, {0, 0, 200, 400, 300, 300}, 1},
        {"rectangular, equal area", 1, {0, 0, 300, 200, 200, 300}, 1},
        {"rectangular, smaller area", 1, {0, 0, 400, 200, 300, 300}, 0},
        {"round, equal diameters", 0, {250, 250, 0, 0, 0, 0}, 1},
        {"round, narrowing", 0, {300, 250, 0, 0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 6; ++i)
            DuctCore_SetHopperSize(i, c.sizes[i]);
        EXPECT_EQ(duct::ReducerDoesNotNarrow(c.shape), c.notNarrowing);
    }
}

TEST_F(FittingOutlines, TheTeeBranchAngleFollowsTheKeptFitting)
{
    struct Case {
        const char* name;
        const wchar_t* code;
        int vsNo;
        int callType;
        int upDown;
        double override, x, y, keptAngle;
        int side;
    };
    // Arms 10, 20, 300; kept angle R 40, S3 150, Z3 60; the override starts at 5.
    const Case cases[] = {
        {"LJD141 riser up, UPDOWN set", L"LJD141", 0, 0, 1, 190, 0, 0, 40, 0},
        {"LJD141 riser up, UPDOWN clear", L"LJD141", 0, 0, 0, 120, 0, 0, 40, 0},
        {"LJD141 riser down, UPDOWN clear", L"LJD141", 0, 1, 0, 20, 0, 0, 40, 0},
        {"LJD141 tee leaves the angle", L"LJD141", 0, 2, 0, 5, 0, 0, 40, 0},
        {"LJD461 tee view 1", L"LJD461", 1, 2, 0, 220, 0, 0, 40, 0},
        {"LJD461 tee view 5", L"LJD461", 5, 2, 0, 390, 0, 0, 40, 0},
        {"LJD461 riser leaves the angle", L"LJD461", 1, 1, 0, 5, 0, 0, 40, 0},
        {"LJD140 riser up view 1 turns the kept angle", L"LJD140", 1, 0, 0, 220, 150, 60, 220, 0},
        {"LJD140 riser up view 6", L"LJD14A", 6, 0, 0, 40, 150, 60, 40, 0},
        {"LJD140 riser down view 2", L"LJD140", 2, 1, 0, 40, -150, 60, 40, 0},
        {"LJD140 riser down view 5", L"LJD140", 5, 1, 0, 220, 150, 60, 40, 0},
        {"LJD140 tee view 5 on the wide side", L"LJD140", 5, 2, 0, 40, 150, 60, 40, 1},
        {"LJD140 tee view 3 only swaps nothing", L"LJD140", 3, 2, 0, 5, 60, 150, 40, 0},
        {"another code", L"LJD440", 1, 2, 0, 5, 0, 0, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tarvo_test::KeepFitting(c.code, c.vsNo, 40);
        duct::KeptFittingParams& kept = duct::DuctEngine().keptFitting;
        kept.s3 = 150;
        kept.z3 = 60;
        kept.teeOverrideAngleDeg = 5;
        kept.teeSide = 7;
        EXPECT_DOUBLE_EQ(DuctCore_SetTeeBranchAngle(c.callType, c.upDown, 10, 20, 300), c.override);
        EXPECT_DOUBLE_EQ(kept.teeOverrideAngleDeg, c.override);
        EXPECT_DOUBLE_EQ(kept.branchX, c.x);
        EXPECT_DOUBLE_EQ(kept.branchY, c.y);
        EXPECT_DOUBLE_EQ(kept.doubleAngleDeg, c.keptAngle);
        EXPECT_EQ(kept.teeSide, c.side);
    }
}

}  // namespace
}  // namespace tarvo::testing
