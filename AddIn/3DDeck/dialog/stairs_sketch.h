// The stairs dialog's illustration, bitmap 133: a flight from the side with its run, landing,
// riser, tread plate and handrail heights, and the flight in plan beside the deck with its width,
// drawn here as the module's bitmap.
#pragma once

#include "host/base/modules.h"

namespace deck {

// Gives the module the illustration bitmap (305 x 314 pixels) unless it has one already.
void RegisterStairsSketch(host::ModuleHandle module);

}  // namespace deck
