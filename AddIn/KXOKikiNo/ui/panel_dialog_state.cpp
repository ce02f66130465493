#include "AddIn/KXOKikiNo/ui/panel_dialog_state.h"

#include "AddIn/KXOKikiNo/ui/main_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>
#include <vector>

namespace okikino {

namespace {

struct PanelState {
    std::unique_ptr<CMainDlg> dialog;  // kept after it is cancelled until the next one is made
    // Closed dialogs whose placement still runs (KX_OKIKINO is transparent and may start inside
    // it): freed once their drag has ended.
    std::vector<std::unique_ptr<CMainDlg>> retired;
    CMainDlg* open = nullptr;
    int followUp = 0;
};

// Frees the closed dialogs; one whose drag still runs is kept for later.
void FreeClosed(PanelState& state)
{
    if (state.dialog && state.dialog->IsPlacing())
        state.retired.push_back(std::move(state.dialog));
    state.dialog.reset();
    std::erase_if(state.retired, [](const std::unique_ptr<CMainDlg>& dialog) {
        return !dialog->IsPlacing();
    });
}

PanelState& State()
{
    static PanelState state;  // main thread only
    return state;
}

void Register(CMainDlg& dialog)
{
    KxComn_SetCurrentWindow(dialog.Handle(), true, host::msg::kCommand, host::kIdCancel, 0);
}

}  // namespace

CMainDlg* MainDialog()
{
    CMainDlg* open = State().open;
    return open != nullptr && open->Handle().Exists() ? open : nullptr;
}

int& FollowUp()
{
    return State().followUp;
}

void ShowMainDialog()
{
    if (CMainDlg* open = MainDialog()) {
        if (!open->Handle().IsVisible()) {
            (void)open->Handle().Show(host::ShowCommand::Normal);
            Register(*open);
        }
        return;
    }
    FreeClosed(State());
    auto dialog = std::make_unique<CMainDlg>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame()))
        return;
    (void)dialog->Handle().Show(host::ShowCommand::Normal);
    Register(*dialog);
    State().open = dialog.get();
    State().dialog = std::move(dialog);
}

void ForgetMainDialog(const CMainDlg* dialog)
{
    if (State().open == dialog)
        State().open = nullptr;
}

void CloseMainDialog()
{
    PanelState& state = State();
    if (CMainDlg* open = MainDialog())
        open->End(host::kIdCancel);
    state.open = nullptr;
    FreeClosed(state);
}

}  // namespace okikino
