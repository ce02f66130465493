// The segment a plan symbol's line is given: start and end in block coordinates.
#pragma once

#include "tarvo/duct/plan/plan_symbol_shapes.h"

namespace tarvo::duct::plan {

using SymbolSegment = PlanSegment;

}  // namespace tarvo::duct::plan
