/*
 * Keeps the dialog in one function-local static that the command, the accessor and the drop share
 * through Held(). It is stored only after CreateModeless succeeds, so a non-null pointer means its
 * boxes were filled.
 */
#include "AddIn/KX_SWTool/ui/set_attr_command.h"

#include "AddIn/KX_SWTool/ui/set_attr_dialog.h"

#include "host/ui/frame_window.h"

#include <memory>

namespace kxswtool {

namespace {

std::unique_ptr<cKX_SW_SetAttrDlg>& Held()
{
    static std::unique_ptr<cKX_SW_SetAttrDlg> dialog;
    return dialog;
}

}  // namespace

void SetAttr_Command()
{
    std::unique_ptr<cKX_SW_SetAttrDlg>& dialog = Held();
    if (!dialog) {
        auto made = std::make_unique<cKX_SW_SetAttrDlg>(&host::MainFrame());
        if (!made->CreateModeless())
            return;
        dialog = std::move(made);
    }
    // A dialog hidden by キャンセル is shown again without being filled anew; a visible one is left
    // alone.
    if (dialog->Handle().Exists() && !dialog->Handle().IsVisible())
        (void)dialog->Handle().Show(host::ShowCommand::Normal);
}

cKX_SW_SetAttrDlg* SetAttrDialog()
{
    return Held().get();
}

void DropSetAttrDialog()
{
    std::unique_ptr<cKX_SW_SetAttrDlg>& dialog = Held();
    if (dialog && dialog->Handle().Exists())
        (void)dialog->Handle().Destroy();
    dialog.reset();
}

}  // namespace kxswtool
