// The box-route palette's palette set and the command that opens it.
#include "tarvo/rack/box/box_palette_host.h"
#include "tarvo/rack/box/box_route_drag.h"
#include "tarvo/rack/box/box_slope_dialog.h"

#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/box/box_view.h"
#include "tarvo/rack/box/box_view_ids.h"
#include "tarvo/rack/box/box_view_template.h"
#include "tarvo/rack/palette/route_palette_frame.h"

#include "hostutil/commands.h"
#include "hostutil/palette_dialog.h"

#include <memory>

namespace tarvo::rack::box {
namespace {

// Owns the box-route palette object and puts it on the screen through the shared route-palette
// frame. ShowBoxView passes the frame the live palette, or null, together with CreateBoxPaletteSet
// for making a new one; the commands and the part entry go through it and then look the palette up
// again. The object and the window of its set live separately, so callers use BoxPaletteWindow,
// and the set has to be destroyed before the object.
constexpr int kBoxPaletteSetId = 14;
constexpr wchar_t kBoxPaletteSetTitle[] = L"桝";
constexpr wchar_t kBoxPaletteNotMade[] = L"\n桝経路作図パレットを作成できません。";

// The route palettes the box-route palette replaces on the screen.
constexpr PaletteKind kBoxOtherRoutePalettes[] = {PaletteKind::Pipe,      PaletteKind::Duct,
                                                  PaletteKind::Wiring,    PaletteKind::CableRack,
                                                  PaletteKind::Conduit,   PaletteKind::FlexDuct,
                                                  PaletteKind::FlexPipe};

const RoutePaletteFrame kBoxPaletteFrame{PaletteKind::BoxRoute, kBoxPaletteSetId,
                                         kBoxPaletteSetTitle, kBoxPaletteNotMade,
                                         kBoxOtherRoutePalettes, view_ids::kApplyKind};

// The palette object outlives its set's window until the registry destroys the set.
std::unique_ptr<CBoxView>& BoxPaletteObject()
{
    static std::unique_ptr<CBoxView> palette;  // main thread only
    return palette;
}

PaletteCalls BoxPaletteCalls()
{
    PaletteCalls calls;
    // Looks the palette up on each call instead of capturing it, so the callback stays valid after
    // the palette has been replaced or reset.
    calls.isDragging = [] {
        const CBoxView* palette = BoxPaletteWindow();
        return palette != nullptr && palette->m_pDrag != nullptr;
    };
    return calls;
}

bool CreateBoxPaletteSet(bool shown)
{
    // Has to come before the assignment below, which deletes the previous palette object while an
    // old set could still be showing it.
    DestroyPalette(PaletteKind::BoxRoute);
    BoxPaletteObject() = std::make_unique<CBoxView>(BoxViewTemplate());
    if (!HostRoutePalette(kBoxPaletteFrame, *BoxPaletteObject(), BoxPaletteCalls(), shown)) {
        // Leaves no half-made palette behind: BoxPaletteWindow then returns null and the next
        // ShowBoxView starts from nothing.
        BoxPaletteObject().reset();
        return false;
    }
    return true;
}

}  // namespace

CBoxView* BoxPaletteWindow()
{
    CBoxView* palette = BoxPaletteObject().get();
    return palette != nullptr && palette->Handle().Exists() ? palette : nullptr;
}

void ViewBoxCommand()
{
    // The main dialog bar follows with its box-route page.
    if (auto* bar = tarvo::bar::ExistingMainBar();
        bar != nullptr && bar->BarWindow().Exists() && bar->PageName() != L"桝作図")
        bar->ShowBoxRoutePage();
    ShowBoxView();
    // Null when the palette could not be made; the draw button is then not posted.
    if (const CBoxView* palette = BoxPaletteWindow())
        PostPaletteButton(*palette, view_ids::kDrawButton);
}

void ResetBoxPalette()
{
    // The cast gives null both for no registered palette and for one of another type, and in both
    // cases the registry is left alone.
    if (dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::BoxRoute)) != nullptr)
        DestroyPalette(PaletteKind::BoxRoute);
    BoxPaletteObject().reset();
    ResetBoxSlopeDialog();
}

BoxCommandRoutine BoxCommandHandler(std::wstring_view globalName)
{
    // Names are compared exactly, including case, and the routine is returned for the caller to
    // run, not run here.
    if (globalName == L"KX_VIEW_BOX")
        return &ViewBoxCommand;
    if (globalName == L"KX_MAKE_BOX")
        return &MakeBoxCommand;
    if (globalName == L"KX_ROOT_BOX")
        return &RootBoxCommand;
    if (globalName == L"KX_BOX_SLOPE")
        return &BoxSlopeCommand;
    return nullptr;
}

}  // namespace tarvo::rack::box

void ShowBoxView()
{
    using namespace tarvo::rack::box;
    tarvo::rack::ShowRoutePalette(kBoxPaletteFrame, BoxPaletteWindow(), &CreateBoxPaletteSet);
}

int ShowBoxViewIfClosed()
{
    if (tarvo::rack::box::BoxPaletteWindow() != nullptr)
        return 0;
    ShowBoxView();
    // Says only that ShowBoxView ran, not that it succeeded, which is why BoxView_OpenForPart asks
    // for the window again.
    return 1;
}

int BoxView_OpenForPart(const std::wstring& path, bool doubleLine)
{
    (void)ShowBoxViewIfClosed();
    CBoxView* palette = tarvo::rack::box::BoxPaletteWindow();
    if (palette == nullptr)
        return 1;
    tarvo::rack::box::SelectBoxKindByPath(*palette, path);
    tarvo::duct::controls::SetCheck(palette->Item(tarvo::rack::box::view_ids::kLineSwitch),
                                    doubleLine);
    // Gets nothing but the palette, so the line switch must already be set. The command sent next
    // runs ViewBoxCommand, which finds this palette open and posts its draw button.
    tarvo::rack::box::ApplyBoxLineMode(*palette);
    (void)ApiComn_sendCommand(L"KX_VIEW_BOX", true, false, true);
    return 0;
}
