/*
 * Keeps one table of dialogs and makes both the message-box text and the listing lines from its
 * rows, so the two agree on the class names.
 */
#include "AddIn/KXOStdInfo/ui/pending_dialogs.h"

#include "hostutil/stand_in_line.h"

#include "host/base/format.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

namespace kxostd {

namespace {

struct PendingRow {
    PendingDialog dialog;
    const wchar_t* caption;
    const char* className;
    const char* owner;
};

constexpr PendingRow kRows[] = {
    {PendingDialog::SizeSettings, L"サイズ設定", "CSizeDlg",
     "the size settings dialog of KXOStdInfo.arx"},
};

constexpr char kWhere[] = "AddIn/KXOStdInfo/ui/main_dialog.cpp";

// A value with no row of its own falls back to the first row, so the table must never be empty.
const PendingRow& RowOf(PendingDialog dialog)
{
    for (const PendingRow& row : kRows)
        if (row.dialog == dialog)
            return row;
    return kRows[0];
}

}  // namespace

std::wstring PendingDialogText(PendingDialog dialog)
{
    const PendingRow& row = RowOf(dialog);
    // %s takes the wide caption and %S the narrow class name: SizeSettings gives "サイズ設定 (CSizeDlg)
    // is not available yet".
    return host::Format(L"%s (%S) is not available yet", row.caption, row.className);
}

void ShowPendingDialog(PendingDialog dialog, host::WindowHandle owner)
{
    (void)host::ShowMessageBox(owner, PendingDialogText(dialog), L"標準図積算",
                               host::MessageBoxButtons::Ok, host::MessageBoxIcon::Information);
}

std::vector<std::string> PendingDialogLines()
{
    std::vector<std::string> lines;
    for (const PendingRow& row : kRows)
        lines.push_back(hostutil::StandInLine("dialog", row.className, kWhere, row.owner));
    return lines;
}

}  // namespace kxostd
