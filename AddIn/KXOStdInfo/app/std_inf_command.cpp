/*
 * Holds one dialog for the whole module: the command shows it again or makes it, and the unload
 * destroys it.
 */
#include "AddIn/KXOStdInfo/app/std_inf_command.h"

#include "AddIn/KXOStdInfo/ui/main_dialog.h"

#include "host/ui/frame_window.h"

#include <memory>

namespace kxostd {

namespace {

std::unique_ptr<CMainDlg>& Held()
{
    static std::unique_ptr<CMainDlg> dialog;
    return dialog;
}

}  // namespace

void StdInf_Command()
{
    std::unique_ptr<CMainDlg>& dialog = Held();
    if (dialog && dialog->Handle().Exists()) {
        if (!dialog->Handle().IsVisible())
            (void)dialog->Handle().Show(host::ShowCommand::Normal);
        return;
    }
    auto made = std::make_unique<CMainDlg>(&host::MainFrame());
    if (!made->CreateModeless())
        return;
    (void)made->Handle().Show(host::ShowCommand::Normal);
    // Handed over only after creation succeeded; a failed run leaves the holder as it was, and the
    // next run tries again.
    dialog = std::move(made);
}

CMainDlg* MainDialog()
{
    return Held().get();
}

void DropMainDialog()
{
    std::unique_ptr<CMainDlg>& dialog = Held();
    // The window goes while its object still exists.
    if (dialog && dialog->Handle().Exists())
        (void)dialog->Handle().Destroy();
    dialog.reset();
}

}  // namespace kxostd
