// The engine's values for the straight-run fitting calculators.
#include "tarvo/duct/fitting/straight_fitting_engine.h"

#include "tarvo/duct/state/duct_engine_state.h"

namespace tarvo::duct {

// Copies the engine's slope, hopper, height reference and incline values into a new
// StraightFittingValues, a snapshot that later engine changes do not reach; members not assigned
// here stay as the struct initialises them.
StraightFittingValues StraightFittingValuesFromEngine()
{
    const DuctEngineState& engine = DuctEngine();
    StraightFittingValues values;
    values.recordedHeightReference = engine.heightRefOverride;
    values.slopeRefresh = engine.reducerInclineRunning;
    values.slopeSecondLength = engine.slopeL2;
    values.slopeThirdLength = engine.slopeLS;
    values.hopperSlopeOverride = engine.hopperOffsetPreset;
    return values;
}

}  // namespace tarvo::duct
