// The duct engine's values the reducer, offset and transition calculators read beside the
// calculator input (EngineFittingInput): the slope values and the height reference. Main thread
// only.
#pragma once

#include "tarvo/duct/fitting/straight_fitting_geometry.h"

namespace tarvo::duct {

// The slope record's lengths (L2 and LS), the hopper slope override, the slope-refresh mark and
// the height reference override of the engine. The engine keeps no transition rise: 0.
StraightFittingValues StraightFittingValuesFromEngine();

}  // namespace tarvo::duct
