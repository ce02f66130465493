#include "AddIn/KXSetMlevel/app/mlevel_command.h"

#include "AddIn/KXSetMlevel/dialog/mlevel_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace kxmlevel {

namespace {

// The dialog object; its window is gone once the user closed it, and the next command frees it.
std::unique_ptr<Mlevel>& DialogSlot()
{
    static std::unique_ptr<Mlevel> dialog;
    return dialog;
}

// The main plug-in hides the dialog when one of its palette commands starts.
void Register(const Mlevel& dialog)
{
    KxComn_SetCurrentWindow(dialog.Handle(), true, host::msg::kCommand, host::kIdCancel, 0);
}

}  // namespace

Mlevel* OpenMlevelDialog()
{
    Mlevel* dialog = DialogSlot().get();
    return dialog != nullptr && dialog->Handle().Exists() ? dialog : nullptr;
}

void FreeMlevelDialog()
{
    DialogSlot().reset();
}

void Mlevel_CmdSetMlevel()
{
    if (Mlevel* open = OpenMlevelDialog()) {
        (void)open->Handle().Show(host::ShowCommand::Normal);
        (void)open->Handle().TakeFocus();
        Register(*open);
        return;
    }
    auto dialog = std::make_unique<Mlevel>(&host::MainFrame());
    DialogSlot().reset();
    if (!dialog->CreateModeless(&host::MainFrame()))
        return;
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    Register(*dialog);
    DialogSlot() = std::move(dialog);
}

}  // namespace kxmlevel
