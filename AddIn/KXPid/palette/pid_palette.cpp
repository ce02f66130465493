/*
 * Keeps one dialog and the palette set that hosts it in a single static state. Showing reuses the
 * pair while both windows exist; otherwise what is left is destroyed and the pair is made again,
 * the dialog before the set that receives its pointer.
 */
#include "AddIn/KXPid/palette/pid_palette.h"

#include "AddIn/KXPid/palette/pid_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/palette_dialog.h"

#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

#include <memory>

namespace kxpid {

namespace {

constexpr unsigned kPaletteStyle = 14;  // auto roll-up, properties menu and close button
constexpr int kPaletteId = 200;

struct PaletteState {
    std::unique_ptr<CPidDialog> dialog;
    std::unique_ptr<CPaletteDialog> palette;
};

PaletteState& State()
{
    static PaletteState state;  // main thread only
    return state;
}

bool MakePalette(PaletteState& state)
{
    // Held to the end of the function, so both windows are created under it.
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    state.dialog = std::make_unique<CPidDialog>();
    if (!state.dialog->CreateModeless()) {
        // Without the reset the state would keep a dialog object that has no window.
        state.dialog.reset();
        return false;
    }
    // Closing the set sends the dialog its cancel, which hides the set.
    state.palette = std::make_unique<CPaletteDialog>(state.dialog.get(), false);
    if (!state.palette->Create(L"PID",
                               host::style::kVisible | host::style::kDialogFrame | kPaletteStyle,
                               {}, host::MainFrame(), kPaletteId)) {
        // The dialog's window already exists here, so the full teardown is needed and not just a
        // reset of the palette.
        DestroyPidPalette();
        return false;
    }
    state.palette->DoModeless();
    return true;
}

}  // namespace

CPidDialog* PidDialog()
{
    PaletteState& state = State();
    // The object can outlive its window, so the window is tested too before the pointer is handed
    // out.
    return state.dialog && state.dialog->Handle().Exists() ? state.dialog.get() : nullptr;
}

bool ShowPidPalette()
{
    PaletteState& state = State();
    if (PidDialog() != nullptr && state.palette && state.palette->Handle().Exists()) {
        if (!state.palette->Handle().IsVisible())
            state.palette->ShowBar(true);
        return true;
    }
    DestroyPidPalette();
    return MakePalette(state);
}

// Each window is tested before it is destroyed, so a half-made pair or an empty state is accepted,
// as ShowPidPalette and MakePalette need. The objects go only after both windows.
void DestroyPidPalette()
{
    PaletteState& state = State();
    if (state.dialog && state.dialog->Handle().Exists())
        (void)state.dialog->Handle().Destroy();
    if (state.palette && state.palette->Handle().Exists())
        (void)state.palette->Handle().Destroy();
    state.dialog.reset();
    state.palette.reset();
}

}  // namespace kxpid
