// The pit-list dialogs the add-in has made: the most recent one, which KX_MSL_CREATEMASULIST
// works on until the next KX_MSL_MASU, and the ones it replaced while their windows are still
// shown. Main thread only.
#pragma once

#include <memory>

class cKXMSL_Masudlg;

namespace kxmsl {

// The most recent dialog; null after load and after a KX_MSL_MASU that made none.
cKXMSL_Masudlg* CurrentMasuDialog();
// Makes dialog (null: none) the most recent one. The one it replaces is kept while its window
// is shown, so that the user's window stays as it was; replaced dialogs whose window is hidden
// or gone are freed now.
void ReplaceMasuDialog(std::unique_ptr<cKXMSL_Masudlg> dialog);
// Frees every dialog (the add-in's unload).
void FreeMasuDialogs();

}  // namespace kxmsl
