/*
 * Owns the add-in's two modeless dialogs and opens, replaces and destroys them. Both open
 * functions follow the same path: keep a visible dialog, otherwise create a new one, register it
 * with the main plug-in, show it and store it.
 */
#include "AddIn/KXTA/app/ta_windows.h"

#include "AddIn/KXTA/app/interference_dialog.h"
#include "AddIn/KXTA/ui/sleeve_info_dialog.h"
#include "AddIn/shared/language_texts.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

namespace kxta {

TaWindows& Windows()  // main thread only
{
    static TaWindows windows;
    return windows;
}

void DestroyWindows()
{
    TaWindows& windows = Windows();
    // The registration holds a window handle, so it is cleared while the dialogs still exist.
    if (windows.interferenceDialog || windows.sleeveDialog)
        KxceComn_ClearCurrentWindow(true);
    windows.interferenceDialog.reset();
    windows.sleeveDialog.reset();
}

void OpenInterferenceDialog()
{
    std::unique_ptr<cKXta_InterferenceDlg>& slot = Windows().interferenceDialog;
    if (slot && slot->Handle().Exists() && slot->Handle().IsVisible())
        return;
    // Stays in force to the end of the function, so the dialog is both constructed and created
    // with the selected language's resources.
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    auto dialog = std::make_unique<cKXta_InterferenceDlg>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame()))
        return;
    KxComn_SetCurrentWindow(dialog->Handle(), false, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    // Stored last: the earlier dialog object is destroyed only here, and a failed creation leaves
    // it in the slot.
    slot = std::move(dialog);
}

void OpenSleeveDialog()
{
    std::unique_ptr<cKXta_SleeveInfoDlg>& slot = Windows().sleeveDialog;
    if (slot && slot->Handle().Exists() && slot->Handle().IsVisible())
        return;
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    auto dialog = std::make_unique<cKXta_SleeveInfoDlg>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame()))
        return;
    // The registered message is the command a Cancel button would send.
    KxComn_SetCurrentWindow(dialog->Handle(), false, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    slot = std::move(dialog);
}

}  // namespace kxta
