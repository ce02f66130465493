// The conduit palette's palette set and the commands that open it.
#include "tarvo/rack/conduit/denro_palette_host.h"

#include "tarvo/app/settings_access.h"
#include "tarvo/app/shared/document_focus.h"
#include "tarvo/app/shell/palette_registry.h"
#include "tarvo/rack/conduit/denro_engine.h"
#include "tarvo/rack/conduit/denro_view.h"
#include "tarvo/rack/conduit/denro_view_drag.h"
#include "tarvo/rack/conduit/denro_view_ids.h"
#include "tarvo/rack/conduit/denro_view_template.h"

#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace tarvo::rack::conduit {
namespace {

namespace ids = view_ids;

constexpr int kDenroPaletteSetId = 0x09;
constexpr wchar_t kDenroPaletteSetTitle[] = L"電路材";
constexpr wchar_t kDenroPaletteNotMade[] = L"\n電路経路作図パレットを作成できません。";

// The route palettes the conduit palette replaces on the screen.
constexpr PaletteKind kDenroOtherRoutePalettes[] = {PaletteKind::Pipe,      PaletteKind::Duct,
                                                    PaletteKind::Wiring,    PaletteKind::CableRack,
                                                    PaletteKind::FlexPipe,  PaletteKind::FlexDuct};

CPaletteDialog* DenroPaletteSet()
{
    auto* set = dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::Conduit));
    return set != nullptr && set->Handle().Exists() ? set : nullptr;
}

// The palette object outlives its set's window until the registry destroys the set.
std::unique_ptr<CDenroView>& DenroPaletteObject()
{
    static std::unique_ptr<CDenroView> palette;  // main thread only
    return palette;
}

bool DenroRouteDialogShown()
{
    return ReadOption(L"SPA_ROUTE_DIALOG") == L"ON";
}

void RegisterDenroForClosing(const CDenroView& palette)
{
    KxComn_SetCurrentWindow(palette.Handle(), true, host::msg::kCommand, host::kIdCancel, 0);
}

PaletteCalls DenroPaletteCalls()
{
    PaletteCalls calls;
    calls.refreshSystemMode = [] { ApplySystemModeToDenroView(); };
    calls.isDragging = [] {
        const CDenroView* palette = DenroPaletteWindow();
        return palette != nullptr && palette->m_pDrag != nullptr;
    };
    return calls;
}

bool CreateDenroPaletteSet(bool shown)
{
    DestroyPalette(PaletteKind::Conduit);
    DenroPaletteObject() = std::make_unique<CDenroView>(DenroViewTemplate());
    CDenroView* palette = DenroPaletteObject().get();
    if (!palette->CreateModeless(&host::MainFrame())) {
        DenroPaletteObject().reset();
        host::Print(kDenroPaletteNotMade);
        return false;
    }
    auto set = std::make_unique<CPaletteDialog>(palette, false);
    const unsigned style =
        shown ? host::style::kVisible | host::style::kDialogFrame : host::style::kDialogFrame;
    if (!set->Create(kDenroPaletteSetTitle, style, {}, host::MainFrame(), kDenroPaletteSetId)) {
        (void)palette->Handle().Destroy();
        DenroPaletteObject().reset();
        host::Print(kDenroPaletteNotMade);
        return false;
    }
    CPaletteDialog* hosting = set.get();
    RegisterHostedPalette(PaletteKind::Conduit, std::move(set), palette->Handle(),
                          DenroPaletteCalls());
    RegisterDenroForClosing(*palette);
    hosting->DoModeless();
    // Running a set shows it; a hidden one goes back out of sight.
    if (!shown)
        hosting->ShowBar(false);
    return true;
}

void PostDrawButton(const CDenroView& palette)
{
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(ids::kDrawButton),
                                      static_cast<unsigned>(host::notify::kButtonClicked)),
                     palette.Item(ids::kDrawButton).AsLParam());
}

}  // namespace

CDenroView* DenroPaletteWindow()
{
    CDenroView* palette = DenroPaletteObject().get();
    return palette != nullptr && palette->Handle().Exists() ? palette : nullptr;
}

void ViewDenroCommand()
{
    ShowDenroView();
    if (const CDenroView* palette = DenroPaletteWindow())
        PostDrawButton(*palette);
}

void ResetDenroPalette()
{
    if (dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::Conduit)) != nullptr)
        DestroyPalette(PaletteKind::Conduit);
    DenroPaletteObject().reset();
    ResetDenroEngine();
}

void DenroHeightCommand()
{
    if (CDenroView* palette = DenroPaletteWindow())
        (void)PickDenroHeight(*palette);
}

DenroCommandRoutine DenroCommandHandler(std::wstring_view globalName)
{
    if (globalName == L"KX_VIEW_DENRO")
        return &ViewDenroCommand;
    if (globalName == L"KX_DENRO_HEIGHT")
        return &DenroHeightCommand;
    if (globalName == L"KX_MAKE_DENRO")
        return &MakeDenroCommand;
    if (globalName == L"KX_ROOT_DENRO")
        return &RootDenroCommand;
    return nullptr;
}

}  // namespace tarvo::rack::conduit

void ShowDenroView()
{
    using namespace tarvo;
    using namespace tarvo::rack::conduit;
    for (const PaletteKind other : kDenroOtherRoutePalettes)
        if (const host::WindowHandle window = PaletteWindow(other); !window.IsNull())
            KxComn_ShowWindow(window, 0);
    CPaletteDialog* set = DenroPaletteSet();
    CDenroView* palette = DenroPaletteWindow();
    if (set != nullptr && palette != nullptr) {
        if (!set->IsShown()) {
            RegisterDenroForClosing(*palette);
            set->ShowBar(DenroRouteDialogShown());
            (void)host::Send(palette->Handle(), view_ids::kDrawingSettings, 0, 0);
        }
    } else if (!CreateDenroPaletteSet(DenroRouteDialogShown())) {
        return;
    }
    PostActivateToDocument();
}

int ShowDenroViewOnce()
{
    if (tarvo::rack::conduit::DenroPaletteWindow() != nullptr)
        return 0;
    ShowDenroView();
    return 1;
}

void RefreshDenroViewDefaults()
{
    if (CDenroView* palette = tarvo::rack::conduit::DenroPaletteWindow())
        tarvo::rack::conduit::LoadUsageDefaults(*palette);
}

void ApplySystemModeToDenroView()
{
    if (CDenroView* palette = tarvo::rack::conduit::DenroPaletteWindow())
        tarvo::rack::conduit::ApplyDenroSystemMode(*palette);
}
