// The slope values in the engine state.
#include "tarvo/duct/params/slope_values.h"

#include "tarvo/duct/state/duct_engine_state.h"

// Overwrites the engine's one L2 value. The hopper length 1 setter ends up here too, so whichever
// of the two is called last wins.
void DuctCore_SetSlopeL2(double value)
{
    tarvo::duct::DuctEngine().slopeL2 = value;
}

void DuctCore_SetSlopeLS(double value)
{
    tarvo::duct::DuctEngine().slopeLS = value;
}

void DuctCore_SetSlopeAS(double value)
{
    tarvo::duct::DuctEngine().slopeAS = value;
}

void DuctCore_SetHopperLength1(double length)
{
    DuctCore_SetSlopeL2(length);
}

void DuctCore_SetHopperLength2(double length)
{
    DuctCore_SetSlopeLS(length);
}

// Shares AS with the slope setter and stores the angle unchanged.
void DuctCore_SetSOffsetAnglePreset(double angleDeg)
{
    DuctCore_SetSlopeAS(angleDeg);
}
