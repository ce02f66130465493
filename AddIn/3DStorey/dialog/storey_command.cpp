/*
 * Holds one modeless dialog in a function-local static and shows, refreshes, locks or destroys it.
 * StoreyCommand creates the window when StoreyDialog finds none, and otherwise brings the hidden
 * one back. StoreyDialog answers null as soon as the window is gone, even if the slot still holds
 * the object, so callers never get a dialog without a window.
 */
#include "AddIn/3DStorey/dialog/storey_command.h"

#include "AddIn/3DStorey/dialog/storey_dialog.h"
#include "AddIn/3DStorey/storey/storey_height.h"
#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace storey {

namespace {

std::unique_ptr<CMainDlg>& DialogSlot()
{
    static std::unique_ptr<CMainDlg> dialog;
    return dialog;
}

// The main plug-in closes (hides) the dialog when one of its listed commands starts.
void Register(const CMainDlg& dialog)
{
    KxComn_SetCurrentWindow(dialog.Handle(), false, host::msg::kCommand, host::kIdCancel, 0);
}

}  // namespace

CMainDlg* StoreyDialog()
{
    CMainDlg* dialog = DialogSlot().get();
    return dialog != nullptr && dialog->Handle().Exists() ? dialog : nullptr;
}

void StoreyCommand()
{
    if (CMainDlg* dialog = StoreyDialog()) {
        // A visible dialog is left alone, so a storey height the user has chosen is not
        // overwritten by the frame's.
        if (dialog->Handle().IsVisible())
            return;
        Register(*dialog);
        dialog->SetStoreyHeight(FrameStoreyHeight());
        (void)dialog->Handle().Show(host::ShowCommand::Show);
        return;
    }
    const host::ScopedResourceModule ours(kxaddin::ResourceModule());
    auto dialog = std::make_unique<CMainDlg>(kxaddin::State().settingsFile);
    if (!dialog->CreateModeless(&host::MainFrame()))
        return;
    Register(*dialog);
    (void)dialog->Handle().Show(host::ShowCommand::Show);
    // Stored only after the window exists: a failed CreateModeless drops the new object here, and
    // the next run tries again.
    DialogSlot() = std::move(dialog);
}

void SetStoreyControlsEnabled(bool enabled)
{
    if (CMainDlg* dialog = StoreyDialog())
        dialog->EnableSettings(enabled);
}

void DestroyStoreyDialog()
{
    if (CMainDlg* dialog = StoreyDialog())
        (void)dialog->Handle().Destroy();
    DialogSlot().reset();
}

}  // namespace storey
