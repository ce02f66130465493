// The duct size calculator's command chain and its sizing run.
#include "AddIn/KxKXCAL/commands/duct_calculator_chain.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/checktext/confirm_check_texts.h"
#include "AddIn/KxKXCAL/commands/fixture_sizing_chain.h"
#include "AddIn/KxKXCAL/dialogs/duct_airflow_dialog.h"
#include "AddIn/KxKXCAL/dialogs/duct_check_dialog.h"
#include "AddIn/KxKXCAL/dialogs/duct_dialog_ids.h"
#include "AddIn/KxKXCAL/dialogs/duct_sizing_dialog.h"
#include "AddIn/shared/language_texts.h"
#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/editor/command_loop.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>
#include <string>
#include <vector>

namespace kxcal {
namespace {

constexpr wchar_t kDuctShowCommand[] = L"KX_CAL_CADDAKUCHURETA_SHOWDIALOG";
constexpr wchar_t kDuctEndCommand[] = L"KX_CAL_CADDAKUCHURETA_ENDDIALOG";

// The calculator's values for the whole program; main thread only.
struct DuctChain {
    std::unique_ptr<cKCda_SizeingDlg> dialog;
    int state = duct_state::kNoWork;
    DuctSizingParams params;
    DuctCheckValues check;
    cKXCAL_ComFunc calc{kDuctCalculatorKind};
};

DuctChain& DuctChainState()
{
    static DuctChain chain;
    return chain;
}

void SendDuctCommand(const wchar_t* command)
{
    // Cancel a running command first, leave the document as it is, and run even when another
    // drawing has become current meanwhile.
    (void)ApiComn_sendCommand(command, true, false, true);
}

void RedrawDrawing()
{
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
}

// Dialog 202, modal: its result becomes the state, its air volume the parameters'.
void RunAirflowDialog(DuctChain& chain)
{
    cKCda_SetUpFuuryouDlg dialog(&host::MainFrame());
    dialog.SetCalc(&chain.calc);
    dialog.SetAirVolume(chain.params.airVolume);
    // A window that could not be made answers -1, as the close box: back to dialog 201.
    const int result = dialog.RunModal();
    chain.state = result;
    chain.params.airVolume = dialog.GetAirVolume();
    if (result == duct_state::kBack || result == duct_state::kNoWork)
        chain.params.flags[0] = 0;
    SendDuctCommand(kDuctEndCommand);
}

// Dialog 201, modeless; shown, or kept hidden and run at once under the direct-run switch.
void ShowSizingDialog(DuctChain& chain)
{
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    // The ended dialog's window is gone already; its object goes with the new one.
    chain.dialog.reset();
    host::Window* main = &host::MainFrame();
    chain.dialog = std::make_unique<cKCda_SizeingDlg>(chain.state, main);
    chain.dialog->SetCalc(&chain.calc);
    chain.dialog->SetParams(chain.params);
    const bool direct = ModuleState().directRun;
    if (!chain.dialog->CreateModeless(main)) {
        chain.dialog.reset();
        ReportDialogCreationFailed(kDuctCalculatorKind);
        return;
    }
    const host::WindowHandle window = chain.dialog->Handle();
    // A palette command started elsewhere closes this dialog as its Cancel button would.
    KxComn_SetCurrentWindow(window, false, host::msg::kCommand, host::kIdCancel, 0);
    chain.state = duct_state::kNoWork;
    if (direct) {
        // The run starts at once, the dialog never seen; the route pick consumes the switch.
        (void)window.Show(host::ShowCommand::Hide);
        (void)host::Send(window, host::msg::kCommand,
                         host::MakeWParam(duct_ids::kRun, host::notify::kButtonClicked));
        // 実行 refused a value (a table without entries): the user is shown the dialog to
        // give it, rather than a hidden dialog holding the undo group open.
        if (chain.dialog && !chain.dialog->Handle().IsNull())
            (void)chain.dialog->Handle().Show(host::ShowCommand::Normal);
        return;
    }
    (void)window.Show(host::ShowCommand::Normal);
}

// 確認: duct after duct, the check dialog and its placement, until E or Escape.
void CheckPickedDucts(DuctChain& chain)
{
    while (chain.calc.PickDuctForCheck(chain.check))
        if (ShowDuctCheckAndPlace(chain.check))
            RedrawDrawing();
}

}  // namespace

bool RunDuctSizing(cKXCAL_ComFunc& calc, const DuctSizingParams& params)
{
    CalPickRecord pick;
    if (!calc.PickStartPieceAndDirection(pick))
        return false;
    if (!calc.CollectRoute(pick.entity, pick.point))
        return false;
    if (!calc.ConfirmRun()) {
        RedrawDrawing();
        return true;
    }
    const bool walked =
        SizeFromEachStartElement(calc, [&](host::ObjectId start, host::ObjectId& failed) {
            return calc.WalkDuctBranch(start, params, failed);
        });
    // No progress stops the run at once: nothing is written and nothing redrawn.
    if (!walked)
        return false;
    (void)calc.InsertReducersAtBranchFittings();
    (void)calc.SettleCommonChildFlows(params);
    (void)calc.WriteDuctResults();
    RedrawDrawing();
    return true;
}

void RunDuctCalculator()
{
    DuctChain& chain = DuctChainState();
    ModuleState().checkDisplay = true;
    chain.state = duct_state::kNoWork;
    (void)chain.calc.BeginUndoGroup();
    chain.calc.GetDefaultDuctParams(chain.params);
    chain.calc.ResetDuctCheckValues(chain.check, true);
    SendDuctCommand(kDuctShowCommand);
}

void ShowDuctCalculatorDialog()
{
    DuctChain& chain = DuctChainState();
    if (chain.state == duct_state::kEnd) {
        (void)chain.calc.EndUndoGroup();
        return;
    }
    if (chain.params.flags[0] != 0) {
        RunAirflowDialog(chain);
        return;
    }
    ShowSizingDialog(chain);
}

void EndDuctCalculatorDialogPre()
{
    DuctChain& chain = DuctChainState();
    if (chain.state == duct_state::kErase) {
        if (chain.dialog)
            (void)chain.dialog->EraseCheckTexts();
        chain.state = duct_state::kErased;
        SendDuctCommand(kDuctShowCommand);
        return;
    }
    if (chain.dialog)
        chain.dialog->GetParams(chain.params);
    EndDuctCalculatorDialog();
}

void EndDuctCalculatorDialog()
{
    DuctChain& chain = DuctChainState();
    switch (chain.state) {
        case duct_state::kEnd:
            (void)chain.calc.EndUndoGroup();
            return;
        case duct_state::kSetAirflow:
            (void)chain.calc.SetAirflowOfSelection(chain.params.airVolume);
            RedrawDrawing();
            break;
        case duct_state::kPickAirflow:
            (void)chain.calc.PickAirVolume(chain.params.airVolume);
            RedrawDrawing();
            break;
        case duct_state::kRun:
            chain.params.flags[1] = 0;
            chain.calc.ResetTables();
            (void)RunDuctSizing(chain.calc, chain.params);
            // 確認 is offered after any run, a refused one too.
            chain.params.flags[1] = 1;
            break;
        case duct_state::kCheck:
            CheckPickedDucts(chain);
            break;
        case duct_state::kConfirm:
            CalComn_ConfirmSizeCheckTexts();
            break;
        default:
            break;
    }
    SendDuctCommand(kDuctShowCommand);
}

int& DuctDialogState()
{
    return DuctChainState().state;
}

DuctSizingParams& DuctParams()
{
    return DuctChainState().params;
}

DuctCheckValues& DuctCheckRecord()
{
    return DuctChainState().check;
}

cKXCAL_ComFunc& DuctCalculation()
{
    return DuctChainState().calc;
}

bool IsDuctDialogVisible()
{
    const DuctChain& chain = DuctChainState();
    return chain.dialog && !chain.dialog->Handle().IsNull() && chain.dialog->Handle().IsVisible();
}

void CloseDuctCalculator()
{
    DuctChain& chain = DuctChainState();
    if (chain.dialog && !chain.dialog->Handle().IsNull() &&
        close_pLastWnd == chain.dialog->Handle())
        KxceComn_ClearCurrentWindow(false);
    chain.dialog.reset();
    chain.state = duct_state::kNoWork;
    chain.params = {};
    chain.check = {};
    chain.calc.ResetTables();
}

}  // namespace kxcal
