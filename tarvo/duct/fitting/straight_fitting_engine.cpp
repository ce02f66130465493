// The engine's values for the straight-run fitting calculators.
#include "tarvo/duct/fitting/straight_fitting_engine.h"

#include "tarvo/duct/core/duct_engine_state.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/palette/duct_palette_state.h"

namespace tarvo::duct {

FittingCalcInput StraightFittingInputFromEngine()
{
    FittingCalcInput input;
    FittingCalcSizes& s = input.sizes;
    DuctCore_GetSixSizes(s.d1, s.d2, s.w1, s.w2, s.h1, s.h2);
    const DuctEngineState& engine = DuctEngine();
    input.options.customerRvm = DuctOptions().rvmEngineVariant;
    input.options.sideOffset = engine.sideOffsetPreset;
    input.options.sameSizeElbow = engine.preview.sameSizeElbow != 0;
    return input;
}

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
