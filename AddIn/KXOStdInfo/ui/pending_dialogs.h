// The dialogs the main dialog opens that are built later: until each exists, its button
// says so in a message box, and the module's stand-in listing names it with its owner.
#pragma once

#include "host/ui/window_handle.h"

#include <string>
#include <vector>

namespace kxostd {

enum class PendingDialog {
    SizeSettings,  // dialog 201 サイズ設定, CSizeDlg
    Information,   // dialog 1000 属性情報の確認・編集, CAttrInfJob
};

// "<caption> (<class>) is not available yet", in an information box.
void ShowPendingDialog(PendingDialog dialog, host::WindowHandle owner);
std::wstring PendingDialogText(PendingDialog dialog);

// The stand-in listing's lines of those dialogs.
std::vector<std::string> PendingDialogLines();

}  // namespace kxostd
