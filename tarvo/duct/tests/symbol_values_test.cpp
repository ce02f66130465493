// The engine values of the symbol writers: the incline angle rule of the incline elbows.
#include "tarvo/duct/params/symbol_values.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using SymbolValuesTest = TarvoTest;

// A rectangular incline turns by 180 degrees when upDown and routeJoin agree, both set or both
// clear. A round one turns when upDown is 0, joined or not. The up and down functions must give
// the same angle for the same input.
TEST_F(SymbolValuesTest, InclineAnglesTurnByTheShapeTheSideAndTheRouteJoin)
{
    struct Case {
        const char* what;
        int shape;
        int upDown;
        bool routeJoin;
        double directionDeg;
        double expectedDeg;
    };
    // A turned angle loses 360 at most once: 180 + 180 = 360 becomes 0 and 270 + 180 = 450 becomes
    // 90, but 600 + 180 = 780 becomes 420 and stays above a full turn. Input is thus expected to
    // lie below 360 already.
    const Case cases[] = {
        {"rectangular, down, joined: both set", 1, 1, true, 30.0, 210.0},
        {"rectangular, up, not joined: both clear", 1, 0, false, 30.0, 210.0},
        {"rectangular, down, not joined", 1, 1, false, 30.0, 30.0},
        {"rectangular, up, joined", 1, 0, true, 30.0, 30.0},
        {"round, up", 0, 0, true, 200.0, 20.0},
        {"round, down", 0, 1, false, 200.0, 200.0},
        {"brought below 360 once", 0, 0, false, 180.0, 0.0},
        {"only once", 0, 0, false, 600.0, 420.0},
        {"round, up from 270", 0, 0, false, 270.0, 90.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        duct::DuctEngine().routeJoin = c.routeJoin;
        EXPECT_DOUBLE_EQ(DuctCore_GetInclineDownAngle(c.shape, c.upDown, c.directionDeg),
                         c.expectedDeg);
        EXPECT_DOUBLE_EQ(DuctCore_GetInclineUpAngle(c.shape, c.upDown, c.directionDeg),
                         c.expectedDeg);
    }
}

TEST_F(SymbolValuesTest, TheDrawingScaleSetsTheBaseAndTheDisplayFactor)
{
    struct Case {
        double scale;
        double bandFactor;
        double baseFactor;
    };
    // The base is the scale over 100 times the factor of its band: 30 / 100 * 1.25 = 0.375. In
    // these rows the band factor is 1 up to 20, 1.25 from 30 to 99, 1 at 100 and 150, and 0.8 from
    // 200. A scale of 0.5 also takes 0.8, giving 0.004.
    const Case cases[] = {
        {1.0, 1.0, 0.01},     {20.0, 1.0, 0.2},   {30.0, 1.25, 0.375}, {50.0, 1.25, 0.625},
        {99.0, 1.25, 1.2375}, {100.0, 1.0, 1.0},  {150.0, 1.0, 1.5},   {200.0, 0.8, 1.6},
        {500.0, 0.8, 4.0},    {0.5, 0.8, 0.004},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        // The second argument multiplies the base into the display factor: at scale 30 that is 2 *
        // 0.375 = 0.75. The getter must return this same value.
        DuctCore_SetDisplayScaleFromDrawing(c.scale, 2.0);
        const duct::DuctRouteState& route = duct::DuctEngine().route;
        EXPECT_DOUBLE_EQ(route.ScaleBandFactor, c.bandFactor);
        EXPECT_DOUBLE_EQ(route.BaseDisplayFactor, c.baseFactor);
        EXPECT_DOUBLE_EQ(route.DisplayFactor, 2.0 * c.baseFactor);
        EXPECT_DOUBLE_EQ(DuctCore_GetDisplayScale(), 2.0 * c.baseFactor);
    }
}

}  // namespace
}  // namespace tarvo::testing
