// The bend style of cable-rack routes, one value for the whole host process: the rack route
// engine reads it to choose its bend fitting, and the main dialog bar offers it in the rack
// options and stores the choice, so the next options run and the next rack route see it.
#pragma once

// 0: the ordinary bend fittings; 1: the one-piece bend fitting.
extern int gblRackBendStyle;

namespace tarvo {
// Back to 0, as at load.
void ResetRackBendStyle();
}  // namespace tarvo
