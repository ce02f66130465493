// The step every engine calculator shares: the engine's state read into a calculator input, the
// calculator run on it and its result moved into the writer's geometry, the groups the geometry
// held before freed first. Main thread only.
#pragma once

#include "tarvo/duct/fitting/engine_fitting_calculator.h"
#include "tarvo/duct/fitting/fitting_calc_contract.h"

#include "ductform/model/entity_model.h"

#include <utility>

namespace tarvo::duct::detail {

// calculate(FittingCalcInput&) -> FittingCalcResult.
template <typename Calculate>
void RunOnEngineInput(FittingGeometry& out, Calculate&& calculate)
{
    KXFreeGroupAll(&out.groups);
    FittingCalcInput input = EngineFittingInput();
    MoveToGeometry(std::forward<Calculate>(calculate)(input), out);
}

}  // namespace tarvo::duct::detail
