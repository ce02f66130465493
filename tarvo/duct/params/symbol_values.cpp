// The display factor, its saved copy and base, and the elbow side in the engine state.
#include "tarvo/duct/params/symbol_values.h"

#include "tarvo/common/drawing_scale.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "kxcomn/data/one_turn_steps.h"

// Keeps the symbol display factor in the shared route state, together with a saved copy and a
// base, and works out incline angles from the same engine. Reading the factor is not passive: it
// first restores the saved copy, so a factor set directly or scaled from the base is lost unless
// DuctCore_ResetDisplayScale saves it first.
double DuctCore_GetDisplayScale()
{
    tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    route.DisplayFactor = route.SavedDisplayFactor;
    return route.DisplayFactor;
}

void DuctCore_SetDisplayScale(double factor)
{
    tarvo::duct::DuctEngine().route.DisplayFactor = factor;
}

void DuctCore_ScaleDisplayFromBase(double factor)
{
    tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    route.DisplayFactor = route.BaseDisplayFactor * factor;
}

void DuctCore_SetDisplayScaleFromDrawing(double drawingScale, double symbolFactor)
{
    tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    // tarvo::DisplayFactor gives band factor x scale.
    route.BaseDisplayFactor = tarvo::DisplayFactor(drawingScale) / 100.0;
    // Scale 50 gives 62.5, hence a base of 0.625 and a band factor of 1.25. The test avoids a
    // division by zero.
    route.ScaleBandFactor =
        drawingScale != 0.0 ? tarvo::DisplayFactor(drawingScale) / drawingScale : 0.8;
    route.DisplayFactor = route.BaseDisplayFactor * symbolFactor;
    route.SavedDisplayFactor = route.DisplayFactor;
}

double DuctCore_ResetDisplayScale()
{
    tarvo::duct::DuctRouteState& route = tarvo::duct::DuctEngine().route;
    route.SavedDisplayFactor = route.DisplayFactor;
    return route.DisplayFactor;
}

void DuctCore_SetElbowSide(int side)
{
    tarvo::duct::DuctEngine().elbowSide = side;
}

double DuctCore_GetInclineDownAngle(int shape, int upDown, double directionDeg)
{
    // A round duct with UPDOWN 0 and direction 270 reaches 450 and returns 90. For a rectangular
    // duct the answer also depends on the route-join flag at the time of the call.
    const bool turned = shape != 0 ? (upDown != 0) == tarvo::duct::DuctEngine().routeJoin
                                   : upDown == 0;
    return kxcomn::OnceBelowFullTurn(turned ? directionDeg + 180.0 : directionDeg);
}

double DuctCore_GetInclineUpAngle(int shape, int upDown, double directionDeg)
{
    return DuctCore_GetInclineDownAngle(shape, upDown, directionDeg);
}
