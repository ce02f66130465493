// The handrail dialog's sketch, bitmap 132: the stage's handrail from the front with the rail
// height H, the support height S and the opening W, and the stage in plan with its sides A to D,
// drawn here as the module's bitmap.
#pragma once

#include "host/base/modules.h"

namespace deck {

// Gives the module the sketch bitmap (279 x 316 pixels) unless it has one already.
void RegisterHandrailSketch(host::ModuleHandle module);

}  // namespace deck
