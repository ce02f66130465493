// The double-line outlines of the route-end and level-change symbols under both their names: the
// rotations by the route-join flag and the riser-up rule, the 45-degree elbow and tee, and the
// single-line fall-backs.
#include "tarvo/duct/symbols/level_outlines.h"

#include "outline_calculator.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/params/fitting_calculator.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/level_symbols.h"
#include "tarvo/duct/symbols/stand_symbols.h"
#include "tarvo/duct/symbols/symbols_45.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;
using Outline = tarvo_test::OutlineCalculator::Outline;

class LevelOutlines : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        m_calculator = std::make_shared<tarvo_test::OutlineCalculator>();
        m_calculator->outline = Outline::Points;
        m_calculator->connections = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
        duct::SetFittingCalculator(m_calculator);
    }

    std::shared_ptr<tarvo_test::OutlineCalculator> m_calculator;
};

using TwoEndDraw = std::function<void(host::BlockRecord&, int upDown, double directionDeg, Point3d&,
                                      Point3d&, double&)>;

TEST_F(LevelOutlines, RisersAndSlopesTurnWhenUpDownAndTheRouteJoinAgree)
{
    const std::pair<const char*, TwoEndDraw> routines[] = {
        {"riser fitting",
         [](host::BlockRecord& r, int u, double d, Point3d& a, Point3d& b, double& rot) {
             Point3d third(5, 5, 0);
             DuctCore_DrawRiserFitting(r, 1, 0, 0, 0, u, 0.0, d, a, b, third, rot, 0);
             EXPECT_TRUE(Near(third, 5, 5));  // the third end is the caller's
         }},
        {"route tee shape",
         [](host::BlockRecord& r, int u, double d, Point3d& a, Point3d& b, double& rot) {
             Point3d third;
             DuctCore_DrawRouteTeeShape(r, 1, 0, 0, 0, u, 0.0, d, a, b, third, rot, 0);
         }},
        {"slope fitting",
         [](host::BlockRecord& r, int u, double d, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawSlopeFitting(r, 1, 0, 0, 0, u, 0.0, d, a, b, rot);
         }},
        {"elbow shape ex",
         [](host::BlockRecord& r, int u, double d, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawElbowShapeEx(r, 1, 0, 0, 0, u, 0.0, d, a, b, rot);
         }},
    };
    struct Case {
        int upDown;
        bool routeJoin;
        double rotation;
    };
    const Case cases[] = {{1, true, 300}, {0, false, 300}, {1, false, 120}, {0, true, 120}};
    for (const auto& [name, draw] : routines) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(name) + (c.upDown ? " up" : " down") +
                         (c.routeJoin ? " joined" : ""));
            duct::DuctEngine().routeJoin = c.routeJoin;
            Point3d a, b;
            double rotation = -1;
            DrawBlock([&](host::BlockRecord& r) { draw(r, c.upDown, 120.0, a, b, rotation); });
            EXPECT_DOUBLE_EQ(rotation, c.rotation);
            EXPECT_TRUE(Near(a, 1, 0));
            EXPECT_TRUE(Near(b, 2, 0));
        }
    }
}

TEST_F(LevelOutlines, TheRiserUpTeeTurnsByItsRule)
{
    struct Case {
        const char* name;
        bool routeJoin;
        bool continued;
        int upDown;
        double rotation;
    };
    // Arms 10, 20, 300; the kept LJD14A of view 6 at 77 gives the override 77.
    const Case cases[] = {
        {"joined, up", true, false, 1, 10},       {"joined, down", true, false, 0, 300},
        {"continued change", false, true, 0, 77}, {"plain, up", false, false, 1, 190},
        {"plain, down", false, false, 0, 120},
    };
    m_calculator->code = L"LJD14A";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool shapeName : {false, true}) {
            duct::DuctEngine().routeJoin = c.routeJoin;
            duct::DuctEngine().continuedChange = c.continued;
            tarvo_test::KeepFitting(L"LJD14A", 6, 77);
            Point3d a, b, third(5, 5, 0);
            double rotation = -1;
            int option3 = 0;
            DrawBlock([&](host::BlockRecord& r) {
                if (shapeName)
                    DuctCore_DrawRiserUpTeeShape(r, 1, 0, 0, 0, c.upDown, 10, 20, 300, a, b, third,
                                                 rotation, 0.0, 0, 0, 0, option3);
                else
                    DuctCore_DrawRiserUpFitting(r, 1, 0, 0, 0, c.upDown, 10, 20, 300, a, b, third,
                                                rotation, 0.0, 0, 0, 0, option3);
            });
            EXPECT_DOUBLE_EQ(rotation, c.rotation);
            EXPECT_TRUE(Near(b, 2, 0));
            EXPECT_TRUE(Near(third, 5, 5));
        }
    }
}

TEST_F(LevelOutlines, TheInclineUpElbowTurnsByTheInclineRule)
{
    struct Case {
        const char* name;
        int shape, upDown;
        bool routeJoin;
        double rotation;
    };
    const Case cases[] = {
        {"rectangular, up, joined", 1, 1, true, 250},
        {"rectangular, up, not joined", 1, 1, false, 70},
        {"round, down", 0, 0, false, 250},
        {"round, up, joined", 0, 1, true, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        duct::DuctEngine().routeJoin = c.routeJoin;
        Point3d a, b;
        double rotation = -1, twin = -1;
        DrawBlock([&](host::BlockRecord& r) {
            DuctCore_DrawInclineUpFitting(r, c.shape, 0, 0, 0, c.upDown, 70.0, a, b, rotation, 0,
                                          0);
        });
        DrawBlock([&](host::BlockRecord& r) {
            DuctCore_DrawInclineUpShape(r, c.shape, 0, 0, 0, c.upDown, 70.0, a, b, twin, 0, 0);
        });
        EXPECT_DOUBLE_EQ(rotation, c.rotation);
        EXPECT_DOUBLE_EQ(twin, c.rotation);
        EXPECT_TRUE(Near(a, 1, 0));
    }
}

TEST_F(LevelOutlines, The45DegreeElbowIsNotTurnedAndTheTeeTakesThreeEnds)
{
    m_calculator->angleDeg = 400.0;
    Point3d a, b, c(9, 9, 0);
    double rotation = -1;
    DrawBlock([&](host::BlockRecord& r) {
        DuctCore_Draw45Fitting(r, 1, 0, 0, 0, 1, 0, 90.0, 0.0, a, b, rotation, 0);
    });
    EXPECT_DOUBLE_EQ(rotation, 0.0);
    EXPECT_TRUE(Near(a, 1, 0));
    EXPECT_TRUE(Near(b, 2, 0));
    DrawBlock([&](host::BlockRecord& r) {
        DuctCore_Draw45TeeFitting(r, 0, 0, 0, 0, 1, 0, 0.0, 90.0, 180.0, a, b, c, rotation, 0);
    });
    EXPECT_DOUBLE_EQ(rotation, 40.0);  // below 360
    EXPECT_TRUE(Near(c, 3, 0));

    // A tee outline marking two points leaves the third end.
    m_calculator->connections = {{1, 0, 0}, {2, 0, 0}};
    c = Point3d(9, 9, 0);
    DrawBlock([&](host::BlockRecord& r) {
        DuctCore_DrawXTeeShape(r, 0, 0, 0, 0, 1, 0, 0.0, 90.0, 180.0, a, b, c, rotation, 0);
    });
    EXPECT_TRUE(Near(b, 2, 0));
    EXPECT_TRUE(Near(c, 9, 9));
}

TEST_F(LevelOutlines, WithoutGroupsTheSingleLineSymbolIsDrawnWithRotationZero)
{
    duct::SetFittingCalculator(nullptr);
    using Draw = std::function<void(host::BlockRecord&, Point3d&, Point3d&, double&)>;
    using Symbol = std::function<void(host::BlockRecord&, Point3d&, Point3d&)>;
    const std::tuple<const char*, Draw, Symbol> cases[] = {
        {"riser",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             Point3d t;
             DuctCore_DrawRiserFitting(r, 1, 1, 0, 0, 1, 0, 30, a, b, t, rot, 0);
         },
         [](host::BlockRecord& r, Point3d& a, Point3d& b) {
             Point3d t;
             DuctCore_DrawRiserSymbol(r, 1, 1, 0, 1, 30, a, b, t);
         }},
        {"slope",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawSlopeFitting(r, 1, 0, 0, 0, 1, 0, 30, a, b, rot);
         },
         [](host::BlockRecord& r, Point3d& a, Point3d& b) {
             DuctCore_DrawSlopeSymbol(r, 1, 0, 0, 1, 30, a, b);
         }},
        {"incline up",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_DrawInclineUpFitting(r, 0, 0, 1, 0, 1, 30, a, b, rot, 0, 0);
         },
         [](host::BlockRecord& r, Point3d& a, Point3d& b) {
             DuctCore_DrawInclineSymbol(r, 0, 0, 1, 30, a, b);
         }},
        {"45-degree elbow",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             DuctCore_Draw45Fitting(r, 0, 0, 0, 0, 0, 1, 30, 120, a, b, rot, 0);
         },
         [](host::BlockRecord& r, Point3d& a, Point3d& b) {
             DuctCore_Draw45Symbol(r, 0, 0, 0, 0, 1, 30, 120, a, b);
         }},
        {"45-degree tee",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             Point3d t;
             DuctCore_Draw45TeeFitting(r, 0, 0, 0, 0, 0, 0, 0, 90, 180, a, b, t, rot, 0);
         },
         [](host::BlockRecord& r, Point3d& a, Point3d& b) {
             Point3d t;
             DuctCore_Draw45TeeSymbol(r, 0, 0, 0, 0, 0, 0, 90, 180, a, b, t);
         }},
        {"riser up",
         [](host::BlockRecord& r, Point3d& a, Point3d& b, double& rot) {
             Point3d t;
             int o = 0;
             DuctCore_DrawRiserUpFitting(r, 1, 0, 0, 0, 1, 0, 90, 180, a, b, t, rot, 0, 0, 0, 0, o);
         },
         [](host::BlockRecord& r, Point3d&, Point3d&) {
             DuctCore_DrawRiserTeeSymbol(r, 1, 0, 0, 1, 0, 90, 180);
         }},
    };
    for (const auto& [name, draw, symbol] : cases) {
        SCOPED_TRACE(name);
        Point3d a(9, 9, 0), b(9, 9, 0), sa(9, 9, 0), sb(9, 9, 0);
        double rotation = -1;
        const auto drawn = DrawBlock([&](host::BlockRecord& r) { draw(r, a, b, rotation); });
        const auto expected = DrawBlock([&](host::BlockRecord& r) { symbol(r, sa, sb); });
        EXPECT_DOUBLE_EQ(rotation, 0.0);
        ExpectSameDrawing(drawn, expected);
        EXPECT_TRUE(Near(a, sa));
        EXPECT_TRUE(Near(b, sb));
    }
}

}  // namespace
}  // namespace tarvo::testing
