// The display factor and the elbow side in the engine state.
#include "tarvo/duct/params/symbol_values.h"

#include "tarvo/duct/core/duct_engine_state.h"

double DuctCore_GetDisplayScale()
{
    return tarvo::duct::DuctEngine().displayScale;
}

void DuctCore_SetDisplayScale(double factor)
{
    tarvo::duct::DuctEngine().displayScale = factor;
}

void DuctCore_SetElbowSide(int side)
{
    tarvo::duct::DuctEngine().elbowSide = side;
}

double DuctCore_GetInclineDownAngle(int shape, int upDown, double directionDeg)
{
    const bool turned = shape != 0 ? (upDown != 0) == tarvo::duct::DuctEngine().routeJoin
                                   : upDown == 0;
    const double angleDeg = turned ? directionDeg + 180.0 : directionDeg;
    return angleDeg >= 360.0 ? angleDeg - 360.0 : angleDeg;
}

double DuctCore_GetInclineUpAngle(int shape, int upDown, double directionDeg)
{
    return DuctCore_GetInclineDownAngle(shape, upDown, directionDeg);
}
