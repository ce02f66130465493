// The add-in's two modeless dialogs: the last interference-check dialog and the last
// sleeve-creation dialog that their commands made. A dialog whose window was closed is kept
// until the next command replaces it. Main thread only; unload destroys both (no window of the
// add-in outlives its code).
#pragma once

#include <memory>

class cKXta_InterferenceDlg;
class cKXta_SleeveInfoDlg;

namespace kxta {

struct TaWindows {
    std::unique_ptr<cKXta_InterferenceDlg> interferenceDialog;
    std::unique_ptr<cKXta_SleeveInfoDlg> sleeveDialog;
};

TaWindows& Windows();
// Forgets the main plug-in's close registration of our windows and destroys them.
void DestroyWindows();

// KX_TA_COURSET's work after the open-reference check: nothing while the dialog is visible, else
// a new dialog made from the resource module, registered to be cancelled when one of the main
// plug-in's single-window commands starts, and shown.
void OpenInterferenceDialog();
// KX_TA_SLEEVEIN's work after the open-reference check, in the same way for the sleeve-creation
// dialog.
void OpenSleeveDialog();

}  // namespace kxta
