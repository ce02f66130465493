/*
 * Runs the two pit-list commands, which are linked only through the current dialog. MasuCommand
 * lets the user select pits, hands them to a new dialog and makes it current;
 * CreateMasuListCommand later takes the pits and the note back from it, hides it and has
 * CreateMasuList draw the table. Without a current dialog the second command does nothing.
 */
#include "AddIn/KxKXMSL/app/masu_commands.h"

#include "AddIn/KxKXMSL/app/masu_dialogs.h"
#include "AddIn/KxKXMSL/records/check_colour.h"
#include "AddIn/KxKXMSL/records/masu_selection.h"
#include "AddIn/KxKXMSL/table/masu_list_block.h"
#include "AddIn/KxKXMSL/table/masu_list_jig.h"
#include "AddIn/KxKXMSL/table/masu_list_size_dialog.h"
#include "AddIn/KxKXMSL/ui/masu_dialog.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/palette_handover.h"

#include "host/editor/command_loop.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace kxmsl {

namespace {

void RunHostCommand(std::vector<std::wstring> tokens)
{
    (void)host::RunCommandTokens(tokens);
}

}  // namespace

void MasuCommand()
{
    // Done before the selection, so when no pits are selected no current dialog remains and the
    // table command cannot work on the earlier pits.
    ReplaceMasuDialog(nullptr);
    std::vector<host::ObjectId> pits;
    host::WindowHandle shown{};
    if (SelectMasus(pits)) {
        auto dialog = std::make_unique<cKXMSL_Masudlg>(&host::MainFrame());
        dialog->SetMasuIds(pits);
        if (dialog->CreateModeless(&host::MainFrame())) {
            (void)dialog->Handle().Show(host::ShowCommand::Normal);
            // Read before the next line moves the dialog away. If creation fails, shown stays
            // empty and the dialog is freed at the end of this block.
            shown = dialog->Handle();
            ReplaceMasuDialog(std::move(dialog));
        }
    }
    // Registering no window replaces any window registered before.
    KxComn_SetCurrentWindow(shown, true, host::msg::kCommand, host::kIdCancel, 0);
}

void CreateMasuListCommand()
{
    cKXMSL_Masudlg* dialog = CurrentMasuDialog();
    if (dialog == nullptr)
        return;
    std::vector<host::ObjectId> pits;
    dialog->GetMasuIds(pits);
    // Opens an undo group that the last call closes, so one undo step takes back both the table
    // and the colour change. A cancelled size dialog still reaches the end, because the result of
    // CreateMasuList is ignored.
    RunHostCommand({L".UNDO", L"BE"});
    const std::wstring note = dialog->GetTableNote();
    if (dialog->Handle().Exists())
        (void)dialog->Handle().Show(host::ShowCommand::Hide);
    (void)CreateMasuList(pits, note);
    (void)SetMasuColour(dialog->HighlightedMasu(), 0, false);
    RunHostCommand({L".UNDO", L"E"});
}

bool CreateMasuList(const std::vector<host::ObjectId>& pits, const std::wstring& /*note*/)
{
    cKXMSL_MasuTxtSizeDlg sizes(&host::MainFrame());
    if (sizes.RunModal() != host::kIdOk)
        return false;
    host::ObjectId block;
    if (!BuildMasuListBlock(sizes.GetSizes(), pits, TableInputsFromMainPlugIn(), block))
        return false;
    // The result of the drag is ignored: once the block is built the function returns true.
    cKXMSL_CreateHyou jig;
    (void)jig.DragTable(block, KXTABLE_LAYER, 0.0);
    RunHostCommand({L".REDRAW"});
    return true;
}

}  // namespace kxmsl
