// The one P&ID palette: the dialog hosted in the palette set "PID", made by the first kx_Pid that
// passes its checks and shown again by the later ones; destroyed, the dialog first, when the
// add-in unloads. Main thread only.
#pragma once

namespace kxpid {

class CPidDialog;

// The dialog; null until a palette was made, and after DestroyPidPalette.
CPidDialog* PidDialog();
// Shows the palette when it is hidden, or makes it; false when it cannot be made.
bool ShowPidPalette();
void DestroyPidPalette();

}  // namespace kxpid
