/*
 * Keeps one extraction dialog and the palette window around it for the whole process, both held by
 * the state that Palette() returns. Showing reuses the pair while both windows live; otherwise
 * MakePalette builds what is gone. A window can end before the object that owns it, so the
 * functions ask whether the handle still exists and do not rely on the pointer alone. Dismissing
 * ends the windows and keeps the objects, which are released by DestroyExtractPalette or replaced
 * at the next showing.
 */
#include "AddIn/KXExtract/ui/extract_palette.h"

#include "AddIn/KXExtract/ui/main_dialog.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace kxextract {

namespace {

constexpr int kPaletteStyle = 14;  // auto roll-up, properties menu and close button
constexpr int kPaletteId = 200;

struct PaletteState {
    std::unique_ptr<CMainDlg> dialog;
    std::unique_ptr<CPaletteDialog> palette;
};

PaletteState& Palette()
{
    static PaletteState state;  // main thread only
    return state;
}

// The next command hides the palette; KX_EXTRACT shows it again with its settings.
void RegisterForHiding(CMainDlg& dialog)
{
    KxComn_SetCurrentWindow(dialog.Handle(), true, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
}

bool MakePalette(PaletteState& state)
{
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    state.palette.reset();
    // A dialog whose window still lives is taken over with its settings; only the palette around
    // it is made anew.
    if (!state.dialog || !state.dialog->Handle().Exists()) {
        state.dialog = std::make_unique<CMainDlg>(&host::MainFrame());
        if (!state.dialog->Create()) {
            state.dialog.reset();
            return false;
        }
    }
    state.palette = std::make_unique<CPaletteDialog>(state.dialog.get(), true);
    if (!state.palette->Create(L"データ抽出",
                               host::style::kVisible | host::style::kDialogFrame | kPaletteStyle,
                               {}, host::MainFrame(), kPaletteId)) {
        (void)state.dialog->Handle().Destroy();
        state.dialog.reset();
        state.palette.reset();
        return false;
    }
    RegisterForHiding(*state.dialog);
    state.palette->DoModeless();
    return true;
}

}  // namespace

void ExtractShowDialog()
{
    PaletteState& state = Palette();
    if (state.palette && state.palette->Handle().Exists() && ExtractDialog() != nullptr) {
        if (state.palette->Handle().IsVisible())
            return;
        RegisterForHiding(*state.dialog);
        host::MainFrame().ShowBar(*state.palette, true, true);
        return;
    }
    (void)MakePalette(state);
}

CMainDlg* ExtractDialog()
{
    PaletteState& state = Palette();
    // The pointer alone would not do: after DismissExtractPalette the object is still there
    // without a window.
    return state.dialog && state.dialog->Handle().Exists() ? state.dialog.get() : nullptr;
}

void ForgetExtractPalette()
{
    PaletteState& state = Palette();
    if (state.palette && state.palette->Handle().Exists())
        (void)state.palette->Handle().Destroy();
}

// The objects must stay, since CMainDlg::OnDismiss calls this from inside the dialog. Destroying
// the dialog's window reaches ForgetExtractPalette through its destroy message, so the palette
// window may already be gone at the second test.
void DismissExtractPalette()
{
    PaletteState& state = Palette();
    if (state.dialog && state.dialog->Handle().Exists())
        (void)state.dialog->Handle().Destroy();
    if (state.palette && state.palette->Handle().Exists())
        (void)state.palette->Handle().Destroy();
}

void DestroyExtractPalette()
{
    // Windows first: their destroy messages still need the objects released below.
    DismissExtractPalette();
    Palette().dialog.reset();
    Palette().palette.reset();
}

}  // namespace kxextract
