#include "AddIn/KXEC/ui/main_dialog_command.h"

#include "AddIn/KXEC/ui/main_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace kxec {

namespace {

std::unique_ptr<cKXEC_MainDlg>& Dialog()
{
    static std::unique_ptr<cKXEC_MainDlg> dialog;
    return dialog;
}

}  // namespace

cKXEC_MainDlg* CurrentMainDialog()
{
    cKXEC_MainDlg* dialog = Dialog().get();
    return dialog != nullptr && dialog->Handle().Exists() ? dialog : nullptr;
}

void CloseMainDialog()
{
    if (cKXEC_MainDlg* dialog = CurrentMainDialog())
        dialog->End(host::kIdCancel);
    Dialog().reset();
}

void MainDialog_Command()
{
    if (cKXEC_MainDlg* shown = CurrentMainDialog(); shown != nullptr && shown->Handle().IsVisible())
        return;
    CloseMainDialog();
    auto dialog = std::make_unique<cKXEC_MainDlg>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame()))
        return;
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    KxComn_SetCurrentWindow(dialog->Handle(), true, host::msg::kCommand, host::kIdCancel, 0);
    Dialog() = std::move(dialog);
}

}  // namespace kxec
