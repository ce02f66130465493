#include "AddIn/KxAinReport/ui/takeoff_palette.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/ui/takeoff_dialog.h"

#include "host/base/resources.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include <memory>

namespace kxreport {

namespace takeoff_palette_local {

constexpr int kPaletteStyle = 14;  // auto roll-up, properties menu and close button
constexpr int kPaletteId = 205;

// Closes the dialog when its document is about to go, leaving every drawing alone.
class TakeOffDocumentReactor : public host::DocumentManagerReactor {
public:
    void OnToBeDestroyed(host::Document& doc) override;
};

struct PaletteState {
    std::unique_ptr<CAinReport> dialog;
    std::unique_ptr<CPaletteDialog> palette;
    std::unique_ptr<TakeOffDocumentReactor> reactor;
    host::Document* document = nullptr;
    bool closingWithDocument = false;
};

PaletteState& State()
{
    static PaletteState state;  // main thread only
    return state;
}

void RemoveReactor()
{
    PaletteState& state = State();
    if (state.reactor) {
        host::DocumentManager::Get().RemoveReactor(state.reactor.get());
        state.reactor.reset();
    }
}

void DestroyWindows()
{
    PaletteState& state = State();
    if (state.dialog && state.dialog->Handle().Exists())
        (void)state.dialog->Handle().Destroy();
    if (state.palette && state.palette->Handle().Exists())
        (void)state.palette->Handle().Destroy();
}

void TakeOffDocumentReactor::OnToBeDestroyed(host::Document& doc)
{
    PaletteState& state = State();
    if (&doc != state.document)
        return;
    state.closingWithDocument = true;
    DestroyWindows();
    state.closingWithDocument = false;
    state.document = nullptr;
}

void PostActivateToView()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        if (const host::WindowHandle view = doc->ViewHandle(); !view.IsNull())
            (void)host::Post(view, host::msg::kActivate, 1, 0);
}

bool MakePalette(PaletteState& state)
{
    state.palette.reset();
    state.dialog = std::make_unique<CAinReport>(&host::MainFrame());
    if (!state.dialog->CreateModeless(&host::MainFrame())) {
        state.dialog.reset();
        return false;
    }
    state.palette = std::make_unique<CPaletteDialog>(state.dialog.get(), false);
    if (!state.palette->Create(LoadText(res::kTakeOffPaletteTitle),
                               host::style::kVisible | kPaletteStyle, {}, host::MainFrame(),
                               kPaletteId)) {
        (void)state.dialog->Handle().Destroy();
        state.dialog.reset();
        state.palette.reset();
        return false;
    }
    return true;
}

}  // namespace takeoff_palette_local

bool FocusTakeOffDialog()
{
    CAinReport* dialog = OpenTakeOffDialog();
    if (dialog == nullptr)
        return false;
    (void)dialog->Handle().TakeFocus();
    return true;
}

CAinReport* ShowTakeOffPalette(host::Document& document)
{
    using namespace takeoff_palette_local;
    PaletteState& state = State();
    host::ScopedResourceModule resources(ResourceModule());
    state.document = &document;
    if (!state.reactor) {
        state.reactor = std::make_unique<TakeOffDocumentReactor>();
        host::DocumentManager::Get().AddReactor(state.reactor.get());
    }
    const bool kept = state.palette && state.palette->Handle().Exists() &&
                               state.dialog && state.dialog->Handle().Exists();
    if (!kept && !MakePalette(state)) {
        RemoveReactor();
        state.document = nullptr;
        return nullptr;
    }
    KxComn_SetCurrentWindow(state.dialog->Handle(), false, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
    if (kept)
        state.palette->ShowBar(true);
    else
        state.palette->DoModeless();
    PostActivateToView();
    return state.dialog.get();
}

CAinReport* OpenTakeOffDialog()
{
    auto& state = takeoff_palette_local::State();
    return state.dialog && state.dialog->Handle().Exists() && state.palette &&
                   state.palette->Handle().Exists() && state.palette->IsShown()
               ? state.dialog.get()
               : nullptr;
}

host::Document* TakeOffDocument()
{
    return takeoff_palette_local::State().document;
}

bool ClosingWithDocument()
{
    return takeoff_palette_local::State().closingWithDocument;
}

void ForgetTakeOffDialog()
{
    using namespace takeoff_palette_local;
    RemoveReactor();
    PaletteState& state = State();
    if (state.palette && state.palette->Handle().Exists())
        (void)state.palette->Handle().Destroy();
}

void DestroyTakeOffPalette()
{
    using namespace takeoff_palette_local;
    // The unload leaves the drawings as they are.
    State().closingWithDocument = true;
    DestroyWindows();
    RemoveReactor();
    PaletteState& state = State();
    state.dialog.reset();
    state.palette.reset();
    state.document = nullptr;
    state.closingWithDocument = false;
}

}  // namespace kxreport
