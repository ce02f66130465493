/*
 * Runs the palette command on the single palette held in the shared state. A palette with a live
 * window is registered again and told to show itself; otherwise a new one is created, registered,
 * shown and stored, in that order.
 */
#include "AddIn/KXIsoPipe/palette/palette_command.h"

#include "AddIn/KXIsoPipe/app/iso_state.h"
#include "AddIn/KXIsoPipe/palette/palette_ids.h"
#include "AddIn/KXIsoPipe/palette/view_inf_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxisopipe {

namespace {

// Another command's start hides the palette through its cancel path.
void RegisterAsCurrent(const CViewInfDlg& palette)
{
    KxComn_SetCurrentWindow(palette.Handle(), false, host::msg::kCommand, host::kIdCancel, 0);
}

}  // namespace

// The state keeps ownership, so callers must not delete the result. It can be non-null while its
// window is gone, which is why the command tests the handle too.
CViewInfDlg* Palette()
{
    return Iso().palette.get();
}

void OpenPaletteCommand()
{
    IsoState& state = Iso();
    if (state.palette && !state.palette->Handle().IsNull()) {
        RegisterAsCurrent(*state.palette);
        (void)host::Send(state.palette->Handle(), palette::kShowAgain);
        return;
    }
    // The dialog is created with the add-in's resources current; the previous module is put back
    // whether or not creation succeeds.
    const host::ModuleHandle previous = host::SetCurrentResourceModule(kxaddin::ResourceModule());
    auto palette = std::make_unique<CViewInfDlg>(&host::MainFrame());
    if (palette->CreateModeless(&host::MainFrame())) {
        RegisterAsCurrent(*palette);
        (void)palette->Handle().Show(host::ShowCommand::Normal);
        // Stored only on success: a failed palette is freed on return and the state keeps what it
        // had.
        state.palette = std::move(palette);
    }
    (void)host::SetCurrentResourceModule(previous);
}

}  // namespace kxisopipe
