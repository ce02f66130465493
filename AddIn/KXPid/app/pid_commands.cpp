/*
 * Opens the P&ID palette in three steps, where a failure or a refusal ends the command before the
 * palette shows: load the definitions, offer the remembered workbook, show the palette. The steps
 * share PidState, and the loader must run first because it fills in the workbook path and the
 * sheet name that the offer uses. Unloading destroys the palette before it resets that state.
 */
#include "AddIn/KXPid/app/pid_commands.h"

#include "AddIn/KXPid/definitions/pid_definition.h"
#include "AddIn/KXPid/equipment/equipment_sheet.h"
#include "AddIn/KXPid/palette/pid_palette.h"

#include "host/base/format.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

namespace kxpid {

namespace {

bool Ask(const std::wstring& question)
{
    return host::ShowMessageBox(host::MainWindow(), question, L"", host::MessageBoxButtons::YesNo,
                                host::MessageBoxIcon::Question) == host::kIdYes;
}

// Offers the workbook read last when no rows are loaded; false when the user chose to stop.
bool OfferLastWorkbook(PidState& state)
{
    // Rows already loaded suppress the question, so running the command again keeps them.
    if (state.excelPath.empty() || !state.equipmentRows.empty())
        return true;
    if (!Ask(host::Format(L"前回読み込んだＥｘｃｅｌファイル（%s）をロードしますか？　",
                          state.excelPath))) {
        // The refusal holds until the next kx_Pid, whose loader reads the path from the INI file
        // again.
        state.excelPath.clear();  // in memory only: PIDSW.INI keeps it
        return true;
    }
    const std::wstring path = state.excelPath;
    const int result = PidReadEquipmentSheet(path, state.equipmentRows);
    if (result == 0)
        return true;
    const std::wstring question =
        result == kSheetMissing
            ? host::Format(L"指定されたシート（%s）が見つかりませんでした。続行しますか？　",
                           state.definition.sheetName)
        : result == kSheetEmpty
            ? host::Format(
                  L"指定されたシート（%s）にはデータが定義されていません。続行しますか？　",
                  state.definition.sheetName)
            : host::Format(L"Ｅｘｃｅｌファイル（%s）の読込みに失敗しました。続行しますか？　",
                           path);
    // Going on after a failed read also drops the path, while stopping leaves it set and the
    // palette unopened.
    if (!Ask(question))
        return false;
    state.excelPath.clear();
    return true;
}

}  // namespace

void PidPalette_Command()
{
    PidState& state = PidState::Get();
    std::wstring csvPath;
    const int loaded = PidLoadDefinitions(state.definition, csvPath);
    if (loaded != 0) {
        (void)host::ShowMessageBox(host::MainWindow(), PidDefinitionMessage(loaded, csvPath), L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    if (!OfferLastWorkbook(state))
        return;
    (void)ShowPidPalette();
}

void UnloadPid()
{
    DestroyPidPalette();
    PidState::Reset();
}

}  // namespace kxpid
