/*
 * Asks for a target file, starting from a name derived from the current drawing, then writes the
 * attributes there and reports success or failure in a message box. A cancelled dialog ends the
 * command silently.
 */
#include "AddIn/KXPid/app/pid_out_command.h"

#include "AddIn/KXPid/output/attribute_csv.h"

#include "host/editor/document_manager.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

namespace kxpid {

std::wstring ProposedCsvName()
{
    const host::Document* doc = host::DocumentManager::Get().Current();
    // DWGTITLED is 0 while the drawing has not been named, so there is no folder or name to
    // propose.
    if (doc == nullptr || host::GetVarInt(L"DWGTITLED") == 0)
        return {};
    const std::wstring file = doc->FileName();
    const std::size_t slash = file.find_last_of(L"\\/");
    const std::size_t nameStart = slash == std::wstring::npos ? 0 : slash + 1;
    const std::size_t dot = file.rfind(L'.');
    // A dot before the file name belongs to a folder and is not an extension: "C:\P.1\plan" has
    // its last dot at 4 and its name at 7, so the result is "C:\P.1\plan.csv".
    const std::size_t nameEnd = dot == std::wstring::npos || dot < nameStart ? file.size() : dot;
    return file.substr(0, nameStart) + file.substr(nameStart, nameEnd - nameStart) + L".csv";
}

void PidOut_Command()
{
    const host::FileDialogSpec spec{.save = true,
                                    .file = ProposedCsvName(),
                                    .extension = L"csv",
                                    .filter = L"CSV file (*.csv)|*.csv|All files (*.*)|*.*||",
                                    .overwritePrompt = true};
    const auto chosen = host::RunFileDialog(spec);
    if (!chosen || chosen->empty() || chosen->front().empty())
        return;
    const bool written = PidWriteAttributeCsv(chosen->front()) == 0;
    (void)host::ShowMessageBox(
        host::MainWindow(),
        written ? L"ＰＩＤ属性をＣＳＶファイルに保存しました。 "
                : L"ＰＩＤ属性をファイルに書き込めませんでした。 ",
        L"", host::MessageBoxButtons::Ok,
        written ? host::MessageBoxIcon::Information : host::MessageBoxIcon::Warning);
}

}  // namespace kxpid
