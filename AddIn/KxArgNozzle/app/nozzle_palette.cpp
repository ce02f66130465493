/*
 * Runs the nozzle palette. The command refreshes the tables in Work() before it touches a window,
 * so a run that stops on a missing folder or an unread file leaves the palette as it was. Dialog
 * and palette live as a pair in one static state, and they count as existing only while both
 * objects and both windows do; otherwise the command builds the pair anew.
 */
#include "AddIn/KxArgNozzle/app/nozzle_palette.h"

#include "AddIn/KxArgNozzle/app/nozzle_settings.h"
#include "AddIn/KxArgNozzle/app/nozzle_work.h"
#include "AddIn/KxArgNozzle/ui/arg_nozzle_dlg.h"
#include "AddIn/shared/frame_state.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/resources.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace kxnozzle {

namespace {

constexpr unsigned kPaletteStyle = 14;  // auto roll-up, properties menu and close button
constexpr int kPaletteId = 203;
constexpr wchar_t kPaletteTitle[] = L"ノズル一括配置";
constexpr wchar_t kNoNozzleFolder[] = L"\nノズル部品ディレクトリが見つかりません。\n";

struct PaletteState {
    std::unique_ptr<CArgNozzleDlg> dialog;
    std::unique_ptr<CPaletteDialog> palette;
};

PaletteState& Palette()
{
    static PaletteState state;  // main thread only
    return state;
}

bool Exists(const PaletteState& state)
{
    return state.dialog && state.dialog->Handle().Exists() && state.palette &&
           state.palette->Handle().Exists();
}

// Clears leftovers first, because Exists() is also false for half a pair, such as a dialog whose
// palette window is gone. The dialog has to be created before the palette, which takes its
// pointer.
bool MakePalette(PaletteState& state)
{
    DestroyNozzlePalette();
    state.dialog = std::make_unique<CArgNozzleDlg>();
    if (!state.dialog->CreateModeless(&host::MainFrame())) {
        state.dialog.reset();
        return false;
    }
    state.palette = std::make_unique<CPaletteDialog>(state.dialog.get(), true);
    if (!state.palette->Create(kPaletteTitle, host::style::kVisible | kPaletteStyle, {},
                               host::MainFrame(), kPaletteId)) {
        DestroyNozzlePalette();
        return false;
    }
    return true;
}

// Called after the palette is made and before it is shown again, but not when it is already
// visible.
void RegisterCurrentWindow(const PaletteState& state)
{
    KxComn_SetCurrentWindow(state.dialog->Handle(), true, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
}

// The drawing keeps the input focus.
void PostActivateToView()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        if (const host::WindowHandle view = doc->ViewHandle(); !view.IsNull())
            (void)host::Post(view, host::msg::kActivate, 1, 0);
}

}  // namespace

void ArgNozzleCommand()
{
    NozzleWork& work = Work();
    // Emptied before the checks, so a run that stops early leaves no B sizes from the run before.
    work.bSizes.clear();
    const NozzleSettings& settings = Settings();
    if (settings.nozzlePartsIndex.empty()) {
        host::Print(kNoNozzleFolder);
        return;
    }
    work.routeLayers = ReadRouteLayers(settings.routeLayerFile, settings.standardParts);
    std::optional<BSizeTable> bSizes = ReadBSizeTable(settings.bSizeFile);
    if (!bSizes) {
        host::Print(kBSizesUnread);
        return;
    }
    work.bSizes = std::move(*bSizes);
    // Stays alive until the command returns and so spans the creation of the dialog and the
    // palette.
    host::ScopedResourceModule resources(kxaddin::ResourceModule());
    PaletteState& state = Palette();
    if (!Exists(state)) {
        if (!MakePalette(state))
            return;
        RegisterCurrentWindow(state);
        state.palette->DoModeless();
    } else if (!state.palette->IsShown()) {
        RegisterCurrentWindow(state);
        state.palette->ShowBar(true);
    }
    PostActivateToView();
}

// The state keeps ownership. The pointer ends with DestroyNozzlePalette, which a rebuild also
// calls, so fetch it anew for each use.
CArgNozzleDlg* NozzleDialog()
{
    PaletteState& state = Palette();
    return Exists(state) ? state.dialog.get() : nullptr;
}

bool IsNozzlePaletteShown()
{
    PaletteState& state = Palette();
    return Exists(state) && state.palette->IsShown();
}

// Both windows go while both objects still exist; only then are the objects released. Each step
// checks for itself, so the call is harmless with nothing made, after a half-finished MakePalette
// or a second time.
void DestroyNozzlePalette()
{
    PaletteState& state = Palette();
    if (state.dialog && state.dialog->Handle().Exists())
        (void)state.dialog->Handle().Destroy();
    if (state.palette && state.palette->Handle().Exists())
        (void)state.palette->Handle().Destroy();
    state.dialog.reset();
    state.palette.reset();
}

}  // namespace kxnozzle
