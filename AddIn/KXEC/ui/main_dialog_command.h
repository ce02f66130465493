// KX_EC_ECAL: the one main dialog of the capacity add-in, shown modeless.
#pragma once

class cKXEC_MainDlg;

namespace kxec {

// Nothing while the dialog is shown; otherwise a fresh dialog replaces a hidden or closed one.
void MainDialog_Command();

// The dialog while it exists; null otherwise.
cKXEC_MainDlg* CurrentMainDialog();

// Destroys the dialog (the add-in's unload).
void CloseMainDialog();

}  // namespace kxec
