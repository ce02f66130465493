// The slope-drawing state of the rack engine.
#include "tarvo/rack/rack_slope_state.h"

namespace tarvo::rack {

int RackSlopeMode = 0;
int RackSlopeStep = 0;

void SetRackSlopeMode(int mode)
{
    RackSlopeMode = mode;
}

void SetRackSlopeStep(int step)
{
    RackSlopeStep = step;
}

// Both values change together here, whereas SetRackSlopeMode and SetRackSlopeStep each leave the
// other value as it was, so a step outlives a mode set alone.
void SetRackSlopeState(int mode, int step)
{
    RackSlopeMode = mode;
    RackSlopeStep = step;
}

void GetRackSlopeState(int& mode, int& step)
{
    mode = RackSlopeMode;
    step = RackSlopeStep;
}

void ResetRackSlopeState()
{
    SetRackSlopeState(0, 0);
}

}  // namespace tarvo::rack
