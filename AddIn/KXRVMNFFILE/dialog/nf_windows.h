// The add-in's two windows: the category dialog, made on the first KX_RVM_NFFILE and kept while
// the add-in is loaded, and the export dialog of the last chosen category. Main thread only;
// unload destroys both (no window of the add-in outlives its code).
#pragma once

#include <memory>

class CKXNFDlg;
class CNFKindDlg;

namespace kxrvmnf {

struct NfWindows {
    std::unique_ptr<CNFKindDlg> kindDialog;
    std::unique_ptr<CKXNFDlg> exportDialog;
};

NfWindows& Windows();
// Destroys the export dialog, then the category dialog.
void DestroyWindows();

}  // namespace kxrvmnf
