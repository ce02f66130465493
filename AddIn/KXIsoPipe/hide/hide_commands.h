// KX_ISO_HIDE and KX_ISO_RECOVER: the user picks the pipe that lies behind another and cuts a
// gap of the hide width into its drawn line where the square slid along it is clicked, or picks
// a pipe to have its line whole again. Each sends itself again after a pick, so the user goes on
// pipe after pipe until Enter or Esc at the pick prompt.
#pragma once

namespace kxisopipe {

void HideCommand();
void RecoverCommand();

}  // namespace kxisopipe
