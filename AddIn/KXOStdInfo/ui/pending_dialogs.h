// The dialog the main dialog opens that is built later: until it exists, its button
// says so in a message box, and the module's stand-in listing names it with its owner.
#pragma once

#include "host/ui/window_handle.h"

#include <string>
#include <vector>

namespace kxostd {

enum class PendingDialog {
    SizeSettings,  // dialog 201 サイズ設定, CSizeDlg
};

// "<caption> (<class>) is not available yet", in an information box.
void ShowPendingDialog(PendingDialog dialog, host::WindowHandle owner);
std::wstring PendingDialogText(PendingDialog dialog);

// The stand-in listing's lines of those dialogs.
std::vector<std::string> PendingDialogLines();

}  // namespace kxostd
