// The cable-rack palette's palette set and the commands that open it.
#include "tarvo/rack/palette/rack_palette_host.h"

#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/rack/palette/rack_route_commands.h"
#include "tarvo/rack/palette/rack_sections.h"
#include "tarvo/rack/palette/rack_view_drag.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/palette/rack_view_parts.h"
#include "tarvo/rack/palette/rack_view_template.h"
#include "tarvo/rack/palette/route_palette_frame.h"
#include "tarvo/rack/rack_drag_callbacks.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"

#include "hostutil/palette_dialog.h"

#include "host/ui/message.h"

#include <memory>

namespace tarvo::rack {
namespace {

namespace ids = view_ids;

constexpr int kRackPaletteSetId = 0x08;
constexpr wchar_t kRackPaletteSetTitle[] = L"ｹｰﾌﾞﾙﾗｯｸ";
constexpr wchar_t kRackPaletteNotMade[] = L"\nケーブルラック作図パレットを作成できません。";

// The route palettes the cable-rack palette replaces on the screen.
constexpr PaletteKind kRackOtherRoutePalettes[] = {PaletteKind::Pipe,     PaletteKind::Wiring,
                                                   PaletteKind::Duct,     PaletteKind::FlexPipe,
                                                   PaletteKind::Conduit,  PaletteKind::FlexDuct};

// The palette object outlives its set's window until the registry destroys the set; it is owned
// here so that the unload frees it after the host's window list let go of it.
std::unique_ptr<CCRackView>& RackPaletteObject()
{
    static std::unique_ptr<CCRackView> palette;  // main thread only
    return palette;
}

const RoutePaletteFrame kRackPaletteFrame{PaletteKind::CableRack, kRackPaletteSetId,
                                          kRackPaletteSetTitle, kRackPaletteNotMade,
                                          kRackOtherRoutePalettes, view_ids::kRefresh};

PaletteCalls RackPaletteCalls()
{
    PaletteCalls calls;
    calls.refreshSystemMode = [] { ApplySystemModeToCRackView(); };
    calls.isDragging = [] {
        const CCRackView* palette = RackPaletteWindow();
        return palette != nullptr && palette->m_pDrag != nullptr;
    };
    return calls;
}

void ForgetRackPalette()
{
    if (RackPalette == RackPaletteObject().get())
        RackPalette = nullptr;
    RackPaletteObject().reset();
}

bool CreateRackPaletteSet(bool shown)
{
    DestroyPalette(PaletteKind::CableRack);
    ForgetRackPalette();
    RackPaletteObject() = std::make_unique<CCRackView>(RackViewTemplate());
    CCRackView* palette = RackPaletteObject().get();
    // The engine works with this palette from its first notification on.
    RackPalette = palette;
    if (!HostRoutePalette(kRackPaletteFrame, *palette, RackPaletteCalls(), shown)) {
        ForgetRackPalette();
        return false;
    }
    return true;
}

}  // namespace

CCRackView* RackPaletteWindow()
{
    CCRackView* palette = RackPaletteObject().get();
    return palette != nullptr && palette->Handle().Exists() ? palette : nullptr;
}

void ViewCRackCommand()
{
    ShowCRackView();
    if (const CCRackView* palette = RackPaletteWindow())
        PostPaletteButton(*palette, ids::kDrawButton);
}

void ResetRackPalette()
{
    ResetRackDragCallbacks();
    RackBeamChangeRoutine() = nullptr;
    if (dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::CableRack)) != nullptr)
        DestroyPalette(PaletteKind::CableRack);
    ForgetRackPalette();
}

RackCommandRoutine RackCommandHandler(std::wstring_view globalName)
{
    struct RackCommand {
        const wchar_t* name;
        RackCommandRoutine run;
    };
    static constexpr RackCommand kRackCommands[] = {
        {L"KX_VIEW_CRACK", &ViewCRackCommand},
        {L"KX_MAKE_CRACK", &MakeCRackCommand},
        {L"KX_RACK_HEIGHT", &RackHeightCommand},
        {L"KX_ROOT_CRACK", &RootCRackCommand},
        {L"KX_CHGE_CRACK", &ChangeCRackCommand},
        {L"KX_RACK_CONST", &MakeRackLinkedSections},
        {L"KX_RACK_RECONST", &RebuildRackLinkedSections},
        {L"KX_RACK_CURSEC", &RackSectionOfCurrentRoute},
    };
    for (const RackCommand& command : kRackCommands)
        if (globalName == command.name)
            return command.run;
    return nullptr;
}

}  // namespace tarvo::rack

void ShowCRackView()
{
    using namespace tarvo::rack;
    ShowRoutePalette(kRackPaletteFrame, RackPaletteWindow(), &CreateRackPaletteSet);
}

int EnsureCRackView()
{
    if (tarvo::rack::RackPaletteWindow() != nullptr)
        return 0;
    ShowCRackView();
    return 1;
}

void RefreshCRackView()
{
    if (CCRackView* palette = tarvo::rack::RackPaletteWindow())
        (void)host::Send(palette->Handle(), tarvo::rack::view_ids::kRefresh, 0, 0);
}

void ApplySystemModeToCRackView()
{
    if (CCRackView* palette = tarvo::rack::RackPaletteWindow())
        tarvo::rack::palette::ApplySystemMode(*palette);
}
