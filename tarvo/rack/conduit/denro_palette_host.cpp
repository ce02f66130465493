// The conduit palette's palette set and the commands that open it.
#include "tarvo/rack/conduit/denro_palette_host.h"

#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/rack/conduit/denro_engine.h"
#include "tarvo/rack/conduit/denro_view.h"
#include "tarvo/rack/conduit/denro_view_drag.h"
#include "tarvo/rack/conduit/denro_view_ids.h"
#include "tarvo/rack/conduit/denro_view_template.h"
#include "tarvo/rack/palette/route_palette_frame.h"

#include "hostutil/palette_dialog.h"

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

// Both the creation and the showing of the palette use this one record, so its id, title and list
// of replaced palettes cannot differ between the two.
const RoutePaletteFrame kDenroPaletteFrame{PaletteKind::Conduit, kDenroPaletteSetId,
                                           kDenroPaletteSetTitle, kDenroPaletteNotMade,
                                           kDenroOtherRoutePalettes, ids::kDrawingSettings};

// The palette object outlives its set's window until the registry destroys the set.
std::unique_ptr<CDenroView>& DenroPaletteObject()
{
    static std::unique_ptr<CDenroView> palette;  // main thread only
    return palette;
}

// The calls capture nothing and look the palette up when they run, so they hold no pointer that a
// later destroy or rebuild would leave dangling. Without a window, isDragging answers false.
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
    // The old set has to go before the next line, where the assignment deletes the old palette
    // object; in the other order its window would still be using a deleted object.
    DestroyPalette(PaletteKind::Conduit);
    DenroPaletteObject() = std::make_unique<CDenroView>(DenroViewTemplate());
    if (!HostRoutePalette(kDenroPaletteFrame, *DenroPaletteObject(), DenroPaletteCalls(), shown)) {
        // After a failed hosting the object is dropped, so no palette without a set is left
        // behind.
        DenroPaletteObject().reset();
        return false;
    }
    return true;
}

}  // namespace

// The object can exist while its window does not, so a pointer alone proves nothing. The other
// functions here reach the palette through this test; take the pointer anew for each use, since a
// rebuild replaces the object.
CDenroView* DenroPaletteWindow()
{
    CDenroView* palette = DenroPaletteObject().get();
    return palette != nullptr && palette->Handle().Exists() ? palette : nullptr;
}

void ViewDenroCommand()
{
    ShowDenroView();
    // Looked up again after showing, because the creation may have failed; the button is then left
    // alone.
    if (const CDenroView* palette = DenroPaletteWindow())
        PostPaletteButton(*palette, ids::kDrawButton);
}

void ResetDenroPalette()
{
    // The set is destroyed before the object its window shows, and the engine state is cleared
    // last. The object and the engine are reset even when no such palette is registered.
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

// Names are compared exactly, including case. A new command needs its own entry here, or its name
// gives null.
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
    using namespace tarvo::rack::conduit;
    // The current window, or null, goes in together with the creation routine, so one call covers
    // both an existing palette and one still to be made.
    tarvo::rack::ShowRoutePalette(kDenroPaletteFrame, DenroPaletteWindow(), &CreateDenroPaletteSet);
}

int ShowDenroViewOnce()
{
    if (tarvo::rack::conduit::DenroPaletteWindow() != nullptr)
        return 0;
    ShowDenroView();
    // The 1 tells that ShowDenroView ran, not that a window now exists; creation may still have
    // failed.
    return 1;
}

void RefreshDenroViewDefaults()
{
    if (CDenroView* palette = tarvo::rack::conduit::DenroPaletteWindow())
        tarvo::rack::conduit::LoadUsageDefaults(*palette);
}

void ApplySystemModeToDenroView()
{
    // The palette's refreshSystemMode call also ends here, so it does nothing once the window is
    // gone.
    if (CDenroView* palette = tarvo::rack::conduit::DenroPaletteWindow())
        tarvo::rack::conduit::ApplyDenroSystemMode(*palette);
}
