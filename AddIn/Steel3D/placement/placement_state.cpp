/*
 * Holds the state of a placement and drives its two steps. The first step shows the window and
 * sends the drag command; that command's body is the second step, which runs the drag with the
 * window as its owner. Because a drag can end its own window, the window object is kept aside
 * until the drag has returned.
 */
#include "AddIn/Steel3D/placement/placement_state.h"

#include "AddIn/Steel3D/drag/placement_drag.h"
#include "AddIn/Steel3D/placement/plot_dialog.h"
#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"

#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

namespace steel3d {

namespace {

constexpr wchar_t kNoPlacementWindowMessage[] = L"\n配置ダイアログを作成できませんでした。\n";

PlacementState& PlacementHolder()
{
    static PlacementState state;
    return state;
}

// Registers the window for the cancel the main plug-in sends when another command starts, and
// shows it.
void ShowPlacementWindow(host::Window& window)
{
    KxComn_SetCurrentWindow(window.Handle(), false, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
    (void)window.Handle().Show(host::ShowCommand::Normal);
}

}  // namespace

PlacementState& Placement()
{
    return PlacementHolder();
}

void ResetPlacement()
{
    // Releases both window objects at once instead of retiring them, so it belongs where no drag
    // is using the window.
    PlacementHolder() = PlacementState{};
}

bool StartPlacement(const PlacementWindowMaker& make, const wchar_t* dragCommand)
{
    PlacementState& placement = Placement();
    if (!placement.plotDlg) {
        placement.plotDlg = make ? make() : nullptr;
        // An empty maker, a null result and an object without a real window count alike. The reset
        // makes the next call try again.
        if (!placement.plotDlg || !placement.plotDlg->Handle().Exists()) {
            placement.plotDlg.reset();
            host::Print(kNoPlacementWindowMessage);
            return false;
        }
    } else if (CLadderPlotDlg* shownBefore = PlotDialog()) {
        shownBefore->Refresh();
    }
    ShowPlacementWindow(*placement.plotDlg);
    // Set before the command goes out, so the drag finds corner 0 however soon it starts.
    placement.baseCorner = 0;
    const bool sent = ApiComn_sendCommand(dragCommand, true, false, false);
    if (host::View* view = host::MainFrame().ActiveView())
        (void)host::Post(view->Handle(), host::msg::kActivate, 1, 0);
    return sent;
}

void RunPlacementDrag()
{
    PlacementState& placement = Placement();
    CLadderPlotDlg* dialog = PlotDialog();
    if (placement.dragRunning != 0 || dialog == nullptr)
        return;  // typed while a drag runs, or without the placement window: nothing
    (void)Steel3D_StartPlacementDrag(dialog, dialog->Outline());
    placement.dragRunning = 0;
    // Asked for anew, since the drag may have retired the window; dialog must not be used from
    // here on.
    if (CLadderPlotDlg* still = PlotDialog())
        still->m_pDrag = nullptr;  // the drag is gone: the height button no longer reaches it
    placement.retiredDlg.reset();
}

}  // namespace steel3d
