// The add-in's process-wide state: the open panel-number dialog and the follow-up mode the
// dialog's buttons set for KX_OKIKINO_SETATT (1 after 記入, 2 after 設定, 0 until a button is
// pressed). One per host process; main thread only.
#pragma once

class CMainDlg;

namespace okikino {

// The open dialog (g_pMainDlg); null when none is open.
CMainDlg* MainDialog();
// The follow-up mode (g_followUp).
int& FollowUp();
// Makes, shows and registers the dialog, or shows a hidden one again; a visible one stays.
void ShowMainDialog();
// The dialog forgets itself when it is cancelled or closed.
void ForgetMainDialog(const CMainDlg* dialog);
// Closes the dialog and frees it (the add-in's unload and the tests).
void CloseMainDialog();

}  // namespace okikino
