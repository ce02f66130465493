// KX_STD_INF: shows the add-in's main dialog, made at the first run and kept (hidden when closed)
// until the add-in unloads. Main thread only.
#pragma once

class CMainDlg;

namespace kxostd {

void StdInf_Command();

// The main dialog when one was made; null before the first KX_STD_INF.
CMainDlg* MainDialog();
// Destroys the main dialog (the unload: its code leaves with the module).
void DropMainDialog();

}  // namespace kxostd
