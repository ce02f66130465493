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
