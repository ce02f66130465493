// KX_CHECK_CONNECTPOINT, a maintenance command: prints the first two connection points of a
// picked entity and the direction from the first to the second. Main thread only.
#pragma once

namespace tarvo::routeedit {

// Picks an entity ("Catch Element.", until Enter); with two or more connection points prints
// "P0 x=.. y=.. z=..,P1 x=.. y=.. z=.." and "Angle=.."; with fewer prints nothing.
void CheckConnectPointCommand();

}  // namespace tarvo::routeedit
