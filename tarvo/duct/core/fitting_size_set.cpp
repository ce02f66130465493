// The current fitting size set and its saved copy.
#include "tarvo/duct/core/fitting_size_set.h"

#include "tarvo/duct/core/duct_engine_state.h"

namespace tarvo::duct {

const FittingSizeSet& CurrentFittingSizes()
{
    return DuctEngine().fittingSizeSet;
}

}  // namespace tarvo::duct

void DuctCore_SetFittingParams(double widthA, double widthB, double heightA, double heightB,
                               double diameterB, double diameterA, double rise)
{
    tarvo::duct::FittingSizeSet& set = tarvo::duct::DuctEngine().fittingSizeSet;
    set.widthA = widthA;
    set.widthB = widthB;
    set.heightA = heightA;
    set.heightB = heightB;
    set.diameterB = diameterB;
    set.diameterA = diameterA;
    set.rise = rise;
}

void DuctCore_SaveFittingParams()
{
    tarvo::duct::DuctEngineState& state = tarvo::duct::DuctEngine();
    state.savedFittingSizeSet = state.fittingSizeSet;
}

void DuctCore_RestoreFittingParams()
{
    tarvo::duct::DuctEngineState& state = tarvo::duct::DuctEngine();
    state.fittingSizeSet = state.savedFittingSizeSet;
}
