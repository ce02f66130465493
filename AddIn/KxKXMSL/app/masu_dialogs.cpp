/*
 * Owns the pit-list dialogs in one function-local record, the current one apart from those it
 * replaced. ReplaceMasuDialog moves the old current dialog to the replaced ones and frees those no
 * longer shown; FreeMasuDialogs empties both.
 */
#include "AddIn/KxKXMSL/app/masu_dialogs.h"

#include "AddIn/KxKXMSL/ui/masu_dialog.h"

#include <algorithm>
#include <vector>

namespace kxmsl {

namespace {

struct MasuDialogs {
    std::unique_ptr<cKXMSL_Masudlg> current;
    std::vector<std::unique_ptr<cKXMSL_Masudlg>> replaced;
};

// Main thread only.
MasuDialogs& Dialogs()
{
    static MasuDialogs dialogs;
    return dialogs;
}

bool IsShown(const cKXMSL_Masudlg& dialog)
{
    return dialog.Handle().Exists() && dialog.Handle().IsVisible();
}

}  // namespace

cKXMSL_Masudlg* CurrentMasuDialog()
{
    // The record keeps ownership, so the pointer must not be held across a ReplaceMasuDialog or
    // FreeMasuDialogs call.
    return Dialogs().current.get();
}

void ReplaceMasuDialog(std::unique_ptr<cKXMSL_Masudlg> dialog)
{
    MasuDialogs& dialogs = Dialogs();
    if (dialogs.current)
        dialogs.replaced.push_back(std::move(dialogs.current));
    // Runs after the old current dialog has joined the list, so one already hidden is freed in
    // this same call.
    std::erase_if(dialogs.replaced, [](const auto& old) { return !IsShown(*old); });
    dialogs.current = std::move(dialog);
}

void FreeMasuDialogs()
{
    MasuDialogs& dialogs = Dialogs();
    dialogs.current.reset();
    dialogs.replaced.clear();
}

}  // namespace kxmsl
