/*
 * Puts the add-in's commands on the host's command stack from one table and implements the one
 * that opens the category dialog. Registering and unregistering walk the same table, so a new row
 * is covered by both. The dialog is modeless and lives in the shared NfWindows object, which lets
 * a later call find it and show it again.
 */
#include "AddIn/KXRVMNFFILE/app/nf_commands.h"

#include "AddIn/KXRVMNFFILE/app/nf_weld_surfaces.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_kind_dialog.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_windows.h"
#include "AddIn/KXRVMNFFILE/services/nf_strings.h"
#include "AddIn/shared/command_rows.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/summary_info.h"
#include "host/editor/command_stack.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

namespace kxrvmnf {

namespace {

constexpr kxaddin::CommandRow kCommands[] = {
    {L"KXRVMNF_File", L"KX_RVM_NFFILE", host::CommandFlags::Modal, NfFileCommand},
    {L"KX_MAKEYOSETSU", L"KX_MAKEYOSETSU", host::CommandFlags::Modal, MakeYosetsuCommand},
};

constexpr wchar_t kSectionDrawing[] = L"断面図";

bool IsSectionDrawing()
{
    // Without a working database the answer is false, so the command carries on as for an ordinary
    // drawing.
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    // The drawing type is read from the revision number of the summary info, not from the file
    // name.
    return host::EqualCaseless(db->GetSummaryInfo().revisionNumber, kSectionDrawing);
}

}  // namespace

bool RegisterCommands()
{
    if (kxaddin::AddCommandRows(kCommands))
        return true;
    // Takes back the rows added before the refused one, so failure leaves no half-registered
    // table.
    UnregisterCommands();
    return false;
}

void UnregisterCommands()
{
    kxaddin::RemoveCommandRows(kCommands);
}

void NfFileCommand()
{
    if (IsSectionDrawing()) {
        (void)host::ShowMessageBox(host::MainFrame().Handle(), Text(text_id::kSectionDrawingRefused),
                                   L"", host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return;
    }
    NfWindows& windows = Windows();
    // The object can outlive its window, so both are tested; a dialog whose window has gone is
    // replaced by a new one.
    if (!windows.kindDialog || !windows.kindDialog->Handle().Exists()) {
        auto dialog = std::make_unique<CNFKindDlg>(&host::MainFrame());
        if (!dialog->CreateModeless(&host::MainFrame()))
            return;
        // Ownership moves only after the window was created; a failed creation leaves the stored
        // pointer as it was.
        windows.kindDialog = std::move(dialog);
    }
    KxComn_SetCurrentWindow(windows.kindDialog->Handle(), true, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
    (void)windows.kindDialog->Handle().Show(host::ShowCommand::Normal);
}

}  // namespace kxrvmnf
