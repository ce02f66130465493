// The duct engine's values for the reducer, offset and transition calculators: its current duct
// sizes, the options and the slope values. Main thread only.
#pragma once

#include "tarvo/duct/fitting/straight_fitting_geometry.h"

namespace tarvo::duct {

// The current sizes D1/W1/H1 and D2/W2/H2, the customer variant, the side offset and the
// same-size elbow choice of the engine.
FittingCalcInput StraightFittingInputFromEngine();
// The slope record's lengths (L2 and LS), the hopper slope override, the slope-refresh mark and
// the height reference override of the engine. The engine keeps no transition rise: 0.
StraightFittingValues StraightFittingValuesFromEngine();

}  // namespace tarvo::duct
