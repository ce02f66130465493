// The flexible-pipe palette's palette set and its commands.
#include "tarvo/flexduct/pipe/kpipe_palette_host.h"

#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/windows/command_menu.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/flexduct/pipe/kpipe_route_engine.h"
#include "tarvo/flexduct/pipe/kpipe_view.h"
#include "tarvo/flexduct/pipe/kpipe_view_ids.h"

#include "hostutil/drag/drag.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/db/entities/line.h"
#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/menu.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/painting.h"

#include <memory>

namespace tarvo::flexpipe {
namespace {

namespace kpipe_ids = view_ids;

// Shows the flexible-pipe palette and runs the route drag that is fed from it. The commands arrive
// by name through FlexPipeCommandHandler: one shows the palette, one shows it and then draws, one
// draws with a palette that is already there, and one picks the height. The palette object is
// owned here while its set belongs to the palette registry, so the two have to be taken down in
// order. The palette's m_pDrag ties the parts together, as the right-click hooks use it to tell
// whether a route is being drawn.
constexpr int kKPipePaletteSetStyle = 14;  // auto roll-up, properties menu, close button
constexpr wchar_t kKPipePaletteSetTitle[] = L"可とう配管経路配置";
constexpr wchar_t kKPipePaletteNotMade[] = L"\n可とう配管経路作図パレットを作成できません。";
constexpr wchar_t kKPipeDragPrompt[] = L"可とう配管経路配置";
constexpr unsigned kKPipeMenuHeight = 100;
constexpr wchar_t kKPipeMenuHeightText[] = L"高さ選択";

// The route palettes the flexible-pipe palette replaces on the screen.
constexpr PaletteKind kKPipeOtherRoutePalettes[] = {PaletteKind::Pipe,      PaletteKind::Duct,
                                                    PaletteKind::Wiring,    PaletteKind::CableRack,
                                                    PaletteKind::Conduit,   PaletteKind::FlexDuct};

// Null when nothing is registered, when the registered palette is of another type, or when its
// window no longer exists. Callers can therefore treat null as a reason to build a new set.
CPaletteDialog* KPipePaletteSet()
{
    auto* set = dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::FlexPipe));
    return set != nullptr && set->Handle().Exists() ? set : nullptr;
}

// The palette object is owned here so that the unload frees it after the host's window list let
// go of it (the registry destroys the set, and the palette's window with it, first).
std::unique_ptr<CKPipeView>& KPipePaletteObject()
{
    static std::unique_ptr<CKPipeView> palette;  // main thread only
    return palette;
}

bool CreateKPipePaletteSet()
{
    DestroyPalette(PaletteKind::FlexPipe);
    // The old set is destroyed before this assignment frees the old palette object, so no window
    // is left pointing to a freed object.
    KPipePaletteObject() = std::make_unique<CKPipeView>();
    CKPipeView* palette = KPipePaletteObject().get();
    if (!palette->CreateModeless(&host::MainFrame())) {
        KPipePaletteObject().reset();
        host::Print(kKPipePaletteNotMade);
        return false;
    }
    auto set = std::make_unique<CPaletteDialog>(palette, false);
    // The set is built around the finished palette window. If the set fails, that window is
    // destroyed first and its object freed after it, which leaves nothing half made for the next
    // try.
    if (!set->Create(kKPipePaletteSetTitle, host::style::kVisible | host::style::kDialogFrame, {},
                     host::MainFrame(), kKPipePaletteSetStyle)) {
        (void)palette->Handle().Destroy();
        KPipePaletteObject().reset();
        host::Print(kKPipePaletteNotMade);
        return false;
    }
    // The move below gives the set to the registry, so the plain pointer is taken beforehand for
    // the last call.
    CPaletteDialog* shown = set.get();
    RegisterHostedPalette(PaletteKind::FlexPipe, std::move(set), palette->Handle());
    KxComn_SetCurrentWindow(palette->Handle(), true, host::msg::kCommand, 2, 0);
    shown->DoModeless();
    return true;
}

// The right-click menu while a route is drawn: the height pick; the hooks go when no drag runs.
host::Menu* BuildKPipeDragMenu(const host::ClassInfo* /*hostClass*/,
                               const host::ObjectIdList* /*ids*/, host::Menu* menu,
                               CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CKPipeView*>(palettePointer);
    // The hooks are not removed when a drag ends but at the next right-click, which finds m_pDrag
    // null, takes them out and returns no menu.
    if (palette == nullptr || palette->m_pDrag == nullptr || menu == nullptr) {
        SetCmdMenuHook(nullptr, nullptr, nullptr);
        return nullptr;
    }
    *menu = host::Menu();
    (void)menu->AddItem(kKPipeMenuHeight, kKPipeMenuHeightText);
    return menu;
}

void OnKPipeDragMenuCommand(unsigned id, CCmdsContextMenu* /*owner*/, void* palettePointer)
{
    auto* palette = static_cast<CKPipeView*>(palettePointer);
    // The choice is posted to the palette as a click on its height button, so the pick runs from
    // the palette's own message handling after this handler has returned. Other menu ids, or a
    // drag that has ended, do nothing.
    if (palette == nullptr || palette->m_pDrag == nullptr || id != kKPipeMenuHeight)
        return;
    (void)host::Post(palette->Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(kpipe_ids::kHeightPick),
                                      static_cast<unsigned>(host::notify::kButtonClicked)),
                     palette->Item(kpipe_ids::kHeightPick).AsLParam());
}

}  // namespace

void ShowFlexPipePalette()
{
    // The other route palettes are only hidden, not destroyed, and a kind without a window is
    // passed over.
    for (const PaletteKind kind : kKPipeOtherRoutePalettes)
        if (const host::WindowHandle other = PaletteWindow(kind); !other.IsNull())
            KxComn_ShowWindow(other, 0);
    CKPipeView* palette = PipePaletteWindow();
    CPaletteDialog* set = KPipePaletteSet();
    // The palette is reused only if the object, its set and its window are all there; anything
    // less leads to a new set.
    if (palette != nullptr && set != nullptr && palette->Handle().Exists()) {
        // A hidden set is shown again and told to refresh its route style. One already on the
        // screen is left as it is and only the focus moves.
        if (!set->IsShown()) {
            KxComn_SetCurrentWindow(palette->Handle(), true, host::msg::kCommand, 2, 0);
            set->ShowBar(true);
            (void)host::Send(palette->Handle(), kpipe_ids::kRefreshRouteStyle);
        }
    } else if (!CreateKPipePaletteSet()) {
        return;
    }
    PostActivateToDocument();
}

void RootFlexPipe()
{
    ShowFlexPipePalette();
    // Looked up again because creating the palette can fail, and then there is nothing to draw
    // from.
    if (PipePaletteWindow() != nullptr)
        MakeFlexPipeRoute();
}

void MakeFlexPipeRoute()
{
    CKPipeView* palette = PipePaletteWindow();
    if (palette == nullptr)
        return;
    // The controls are read first, since the drag text below uses m_strPartTable. The engine is
    // then set up and the lists of the previous route are emptied, so the new route does not pick
    // up old pieces.
    palette->ReadControls();
    KPipeCore_SetUp();
    palette->m_drawnPieces.clear();
    palette->m_routeGroups.clear();
    palette->m_currentRun.clear();
    SetCmdMenuHook(&BuildKPipeDragMenu, &OnKPipeDragMenuCommand, palette);
    CDrag drag;
    // For a part table "A" the drag text is "RT A".
    const std::wstring text = L"RT " + palette->m_strPartTable;
    (void)drag.Append(new host::Line(), text.c_str(), 1);
    const DrawingAids& aids = DrawingAidValues();
    const host::FontSpec font = drawing_aid::ToFontSpec(aids.font);
    // An empty face name passes null in place of the font's address.
    drag.DistEnabled(1, aids.angles[0], aids.dispMode, aids.coordinateCorrection[0],
                     aids.distanceCorrection, 1, aids.font.faceName.empty() ? nullptr : &font, 1);
    drag.SetLocate(1, 0, nullptr, nullptr);
    // The palette gets the address of a local object, which is valid only until this method
    // returns. After the drag the palette is looked up again before m_pDrag is read, because the
    // palette may have been closed in the meantime.
    palette->m_pDrag = &drag;
    (void)drag.Dynamic(palette, kKPipeDragPrompt);
    // A drag that ended without the palette hearing of it (it failed to run) leaves no route
    // half grouped.
    if (PipePaletteWindow() == palette && palette->m_pDrag != nullptr)
        palette->FinishRoute();
}

void PickFlexPipeHeight()
{
    if (CKPipeView* palette = PipePaletteWindow())
        palette->PickHeight();
}

// The set and its window go first, then the object behind them; the other order would free the
// object while its window still exists.
void ResetFlexPipePalette()
{
    DestroyPalette(PaletteKind::FlexPipe);
    KPipePaletteObject().reset();
}

// Names are compared exactly, upper and lower case included, and an unknown name gives null. A new
// command needs only a row in the table.
FlexPipeCommandRoutine FlexPipeCommandHandler(std::wstring_view globalName)
{
    struct KPipeCommand {
        const wchar_t* name;
        FlexPipeCommandRoutine run;
    };
    static constexpr KPipeCommand kKPipeCommands[] = {
        {L"KX_VIEW_KPIPE", &ShowFlexPipePalette},
        {L"KX_ROOT_KPIPE", &RootFlexPipe},
        {L"KX_MAKE_KPIPE", &MakeFlexPipeRoute},
        {L"KX_KPIPE_HEIGHT", &PickFlexPipeHeight},
    };
    for (const KPipeCommand& command : kKPipeCommands)
        if (globalName == command.name)
            return command.run;
    return nullptr;
}

}  // namespace tarvo::flexpipe
