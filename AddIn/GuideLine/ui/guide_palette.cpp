// The palette that hosts AUXDlg, and KX_PLOT_GUIDELINE, which opens it and readies the layers.
#include "AddIn/GuideLine/ui/guide_palette.h"

#include "AddIn/GuideLine/area/guide_layers.h"
#include "AddIn/GuideLine/ui/aux_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/editor/document_manager.h"
#include "host/editor/view.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>
#include <optional>

namespace guideline {

namespace {

constexpr int kPaletteStyle = 14;  // auto roll-up, properties menu and close button
constexpr int kPaletteId = 200;

// The palette holds a plain pointer to the dialog. Members are destroyed in reverse order, so the
// palette goes before the dialog it points to.
struct PaletteState {
    std::unique_ptr<AUXDlg> dialog;
    std::unique_ptr<CPaletteDialog> palette;
    bool regen = false;
};

PaletteState& State()
{
    static PaletteState state;  // main thread only
    return state;
}

// Builds the dialog first and then the palette around it. On failure both pointers end up null, so
// a later call can start afresh.
bool MakePalette(PaletteState& state)
{
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    // A palette left from an earlier dialog still points to it, so it has to go before that dialog
    // is replaced.
    state.palette.reset();
    state.dialog = std::make_unique<AUXDlg>(&host::MainFrame());
    if (!state.dialog->CreateModeless(&host::MainFrame())) {
        state.dialog.reset();
        return false;
    }
    state.palette = std::make_unique<CPaletteDialog>(state.dialog.get(), false);
    if (!state.palette->Create(L"作図補助線／文字引出線", host::style::kVisible | kPaletteStyle, {},
                               host::MainFrame(), kPaletteId)) {
        (void)state.dialog->Handle().Destroy();
        state.dialog.reset();
        state.palette.reset();
        return false;
    }
    state.palette->DoModeless();
    return true;
}

// Thaws the layer when it is frozen, keeping its lock; true when it did.
bool ThawLayer(std::wstring_view name)
{
    LayerState layer;
    // A non-zero result means that the state could not be read; such a layer counts as not thawed.
    if (GetLayerState(name, layer) != 0 || !layer.frozen)
        return false;
    return SetLayerFrozenLocked(name, false, layer.locked) == 0;
}

}  // namespace

AUXDlg* Palette()
{
    // The object can outlive its window, because ForgetPalette leaves it in place. The window is
    // therefore tested too, and callers get null once it is gone.
    PaletteState& state = State();
    return state.dialog && state.dialog->Handle().Exists() ? state.dialog.get() : nullptr;
}

bool NeedsRegen()
{
    return State().regen;
}

void CommandGuideLine()
{
    PaletteState& state = State();
    if (Palette() != nullptr) {
        if (state.palette)
            state.palette->ShowBar(true);
        (void)state.dialog->Handle().Show(host::ShowCommand::Show);
    } else if (!MakePalette(state)) {
        // Without a palette the layers are left as they are.
        return;
    }
    // Another command starting cancels, that is hides, the palette.
    KxComn_SetCurrentWindow(state.dialog->Handle(), false, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);

    host::Document* doc = host::DocumentManager::Get().Current();
    // Held to the end of the function, so it covers the layer changes and the regeneration.
    std::optional<host::DocumentLock> lock;
    if (doc != nullptr)
        lock.emplace(*doc);
    // Construction lines stay locked so that ordinary editing cannot move or erase them.
    SetLayerLock(KXGUIDELINE_LAYER, true);
    // Cleared on each run, so the flag tells only whether this run thawed something.
    state.regen = false;
    for (std::wstring_view layer :
         {std::wstring_view(KXGUIDELINE_LAYER), std::wstring_view(kAreaLayer)})
        if (ThawLayer(layer))
            state.regen = true;
    // While the layer is off the regeneration is put off; the flag stays set, and OnHideLayer acts
    // on it when the layer is shown.
    if (ToggleLayerOff(KXGUIDELINE_LAYER, false))
        (void)state.dialog->Item(aux_dialog::kHide).SetText(L"表示");
    else if (state.regen)
        host::Regen();
}

// Called while the dialog is still handling its destroy message, so only the palette's window is
// destroyed. Resetting the dialog pointer here would delete the object whose handler is running.
void ForgetPalette()
{
    PaletteState& state = State();
    if (state.palette && state.palette->Handle().Exists())
        (void)state.palette->Handle().Destroy();
}

void DestroyPalette()
{
    PaletteState& state = State();
    // Destroying this window makes the dialog call ForgetPalette, which may already remove the
    // palette window; the existence test below prevents a second destruction.
    if (state.dialog && state.dialog->Handle().Exists())
        (void)state.dialog->Handle().Destroy();
    if (state.palette && state.palette->Handle().Exists())
        (void)state.palette->Handle().Destroy();
    // The objects are released only after their windows, since the dialog still has to handle the
    // destroy message.
    state.dialog.reset();
    state.palette.reset();
    state.regen = false;
}

}  // namespace guideline
