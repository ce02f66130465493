// The water-supply and drainage command chain and its sizing driver.
#include "AddIn/KxKXCAL/commands/fixture_sizing_chain.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/checktext/confirm_check_texts.h"
#include "AddIn/KxKXCAL/dialogs/fixture_sizing_dialog.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"
#include "AddIn/shared/language_texts.h"
#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>
#include <string>
#include <vector>

namespace kxcal {
namespace {

constexpr short kWaterSupply = 1;
constexpr short kDrainage = 2;
constexpr wchar_t kCreateFailed[] = L"画面の新規作成に失敗しました。";

struct SizingChain {
    std::unique_ptr<FixtureSizingDialog> dialog;
    int result = sizing_result::kNew;
};

SizingChain& Chain(short kind)
{
    static SizingChain chains[2];
    return chains[kind == kDrainage ? 1 : 0];
}

const wchar_t* ShowCommand(short kind)
{
    return kind == kDrainage ? L"KX_CAL_HAISUI_SHOWDIALOG" : L"KX_CAL_KYUUSUI_SHOWDIALOG";
}

void Send(const wchar_t* command)
{
    // Cancel a running command first, leave the document as it is, and run even when another
    // drawing has become current meanwhile.
    (void)ApiComn_sendCommand(command, true, false, true);
}

void StartChain(short kind)
{
    ModuleState().checkDisplay = true;
    const cKXCAL_ComFunc calc(kind);
    (void)calc.BeginUndoGroup();
    Send(ShowCommand(kind));
}

void ShowDialog(short kind)
{
    const host::ScopedResourceModule resources(kxaddin::SelectedResourceModule());
    SizingChain& chain = Chain(kind);
    // The ended dialog's window is gone already; its object goes with the new one.
    chain.dialog.reset();
    chain.result = sizing_result::kNew;
    host::Window* main = &host::MainFrame();
    if (kind == kDrainage)
        chain.dialog = std::make_unique<cKKhs_HaisuiDlg>(chain.result, main);
    else
        chain.dialog = std::make_unique<cKkhs_KyuusuiDlg>(chain.result, main);
    const bool direct = ModuleState().directRun;
    if (!chain.dialog->CreateModeless(main)) {
        chain.dialog.reset();
        ReportDialogCreationFailed(kind);
        return;
    }
    const host::WindowHandle window = chain.dialog->Handle();
    // A palette command started elsewhere closes this dialog as its Cancel button would.
    KxComn_SetCurrentWindow(window, false, host::msg::kCommand, host::kIdCancel, 0);
    if (direct) {
        // The run starts at once, the dialog never seen; the route pick consumes the switch.
        (void)window.Show(host::ShowCommand::Hide);
        (void)host::Send(window, host::msg::kCommand,
                         host::MakeWParam(sizing_ids::kRun, host::notify::kButtonClicked));
        return;
    }
    (void)window.Show(host::ShowCommand::Normal);
}

void EndDialog(short kind)
{
    cKXCAL_ComFunc calc(kind);
    switch (Chain(kind).result) {
    case sizing_result::kRun: {
        host::ObjectId terminal;
        if (!calc.PickTerminalPiece(terminal)) {
            Send(ShowCommand(kind));
            return;
        }
        if (!calc.IsSingleLineRoute(terminal)) {
            host::Print(LoadText(res::kSingleLineOnly));
            Send(ShowCommand(kind));
            return;
        }
        if (!RunFixtureSizing(calc, terminal)) {
            (void)calc.EndUndoGroup();
            return;
        }
        (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
        Send(ShowCommand(kind));
        return;
    }
    case sizing_result::kErase:
        if (Chain(kind).dialog)
            (void)Chain(kind).dialog->EraseCheckTexts();
        Send(ShowCommand(kind));
        return;
    case sizing_result::kConfirm:
        CalComn_ConfirmSizeCheckTexts();
        Send(ShowCommand(kind));
        return;
    default:
        (void)calc.EndUndoGroup();
        return;
    }
}

}  // namespace

void ReportDialogCreationFailed(short kind)
{
    (void)host::ShowMessageBox(host::MainWindow(), kCreateFailed, L"");
    // Close the undo group the starting command opened, so that a later UNDO does not take back
    // other commands' work with it.
    (void)cKXCAL_ComFunc(kind).EndUndoGroup();
}

bool CollectRouteFromTerminal(cKXCAL_ComFunc& calc, host::ObjectId terminal)
{
    // The route runs from the terminal towards its linked piece: that piece's position is the
    // direction point, so the terminal itself stays the root of the table.
    host::Point3d towards;
    host::ObjectIdList links;
    if (CalMain_GetLinkRoot(0, terminal, links) == 0 || links.empty() ||
        !CalComn_GetBlockPosition(links.front(), towards))
        (void)CalComn_GetBlockPosition(terminal, towards);
    return calc.CollectRoute(terminal, towards);
}

bool RunFixtureSizing(cKXCAL_ComFunc& calc, host::ObjectId terminal)
{
    if (!CollectRouteFromTerminal(calc, terminal))
        return false;
    if (!calc.ConfirmRun())
        return true;
    const bool drainage = calc.Kind() == kDrainage;
    const bool walked =
        SizeFromEachStartElement(calc, [&](host::ObjectId start, host::ObjectId& failed) {
            // A failed water-supply walk names where it stopped; drainage marks its start.
            if (!drainage)
                return calc.WalkWaterSupplyBranch(start, failed);
            host::ObjectId stopped;
            return calc.WalkDrainageBranch(start, stopped);
        });
    if (!walked)
        return false;
    return calc.WritePipeResults();
}

bool SizeFromEachStartElement(cKXCAL_ComFunc& calc, const StartElementWalk& walk)
{
    host::ObjectId previous, next;
    while (calc.GetNextStartElement(next)) {
        if (next == previous)
            return false;  // the walk made no progress
        previous = next;
        host::ObjectId failed;
        if (!walk(next, failed))
            (void)calc.SetElementState(failed.IsNull() ? next : failed, 1, 1);
    }
    return true;
}

void RunWaterSupply()
{
    StartChain(kWaterSupply);
}

void RunDrainage()
{
    StartChain(kDrainage);
}

void ShowWaterSupplyDialog()
{
    ShowDialog(kWaterSupply);
}

void ShowDrainageDialog()
{
    ShowDialog(kDrainage);
}

void EndWaterSupplyDialog()
{
    EndDialog(kWaterSupply);
}

void EndDrainageDialog()
{
    EndDialog(kDrainage);
}

int& SizingResultCode(short kind)
{
    return Chain(kind).result;
}

bool IsSizingDialogVisible(short kind)
{
    const SizingChain& chain = Chain(kind);
    return chain.dialog && !chain.dialog->Handle().IsNull() && chain.dialog->Handle().IsVisible();
}

void CloseSizingDialogs()
{
    for (const short kind : {kWaterSupply, kDrainage}) {
        SizingChain& chain = Chain(kind);
        if (chain.dialog && !chain.dialog->Handle().IsNull() &&
            close_pLastWnd == chain.dialog->Handle())
            KxceComn_ClearCurrentWindow(false);
        chain.dialog.reset();
        chain.result = sizing_result::kNew;
    }
}

}  // namespace kxcal
