// The flexible-duct palette's palette set and the commands that open it.
#include "tarvo/flexduct/palette/kduct_palette_host.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/routines/pick_routines.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/flexduct/palette/kduct_batch_change.h"
#include "tarvo/flexduct/palette/kduct_drag_menu.h"
#include "tarvo/flexduct/palette/kduct_palette_ids.h"
#include "tarvo/flexduct/palette/kduct_palette_window.h"
#include "tarvo/flexduct/palette/kduct_sections.h"

#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace tarvo::flexduct {
namespace {

namespace ids = palette_ids;

// Keeps two linked objects alive: the palette window, owned by a static in this code, and the
// palette set around it, owned by the registry. ShowFlexDuctPalette reuses the pair while both
// still have their windows and builds a new pair otherwise; RootFlexDuct adds a drawn route on
// top. The set is given a raw pointer to the window object, so the set has to be destroyed before
// that object is freed. FlexDuctCommandHandler turns command names into these functions and a few
// from elsewhere.
constexpr int kFlexPaletteSetId = 14;

// The route palettes the flexible-duct palette replaces on the screen.
constexpr PaletteKind kFlexOtherRoutePalettes[] = {PaletteKind::Pipe,      PaletteKind::Duct,
                                                   PaletteKind::Wiring,    PaletteKind::CableRack,
                                                   PaletteKind::FlexPipe, PaletteKind::Conduit};

// The cast gives null both for no palette and for one of another type. A set whose window is gone
// also counts as absent, which makes the caller build a new one.
CPaletteDialog* FlexPaletteSet()
{
    auto* set = dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::FlexDuct));
    return set != nullptr && set->Handle().Exists() ? set : nullptr;
}

// The palette object outlives its set's window only until the registry destroys the set; it is
// owned here so that the unload frees it after the host's window list let go of it.
std::unique_ptr<CKDuctPaletteWindow>& FlexPaletteObject()
{
    // Built on the first call and returned by reference, so callers can fill or reset the one
    // owner.
    static std::unique_ptr<CKDuctPaletteWindow> palette;  // main thread only
    return palette;
}

// On either failure it prints a message, frees the palette object and returns false; the set is
// registered only after both windows exist.
bool CreateFlexPaletteSet()
{
    // The old set goes first, because the assignment below frees the palette object it was given.
    DestroyPalette(PaletteKind::FlexDuct);
    FlexPaletteObject() = std::make_unique<CKDuctPaletteWindow>();
    CKDuctPaletteWindow* palette = FlexPaletteObject().get();
    if (!palette->CreateModeless(&host::MainFrame())) {
        FlexPaletteObject().reset();
        host::Print(LoadText(res::kFlexPaletteNotMade));
        return false;
    }
    auto set = std::make_unique<CPaletteDialog>(palette, false);
    if (!set->Create(LoadText(res::kFlexPaletteSetTitle),
                     host::style::kVisible | host::style::kDialogFrame, {}, host::MainFrame(),
                     kFlexPaletteSetId)) {
        (void)palette->Handle().Destroy();
        // The palette's window already exists when the set fails, so it is destroyed before the
        // object behind it is freed.
        FlexPaletteObject().reset();
        host::Print(LoadText(res::kFlexPaletteNotMade));
        return false;
    }
    // Taken before the move below, which leaves the local owner empty; DoModeless still needs the
    // set.
    CPaletteDialog* shown = set.get();
    PaletteCalls calls;
    // Looks the window up at each call instead of capturing the pointer, so a call after the
    // palette is gone does nothing.
    calls.refreshSystemMode = [] {
        if (CKDuctPaletteWindow* window = FlexPaletteWindow())
            window->ApplySystemMode();
    };
    RegisterHostedPalette(PaletteKind::FlexDuct, std::move(set), palette->Handle(), calls);
    KxComn_SetCurrentWindow(palette->Handle(), true, host::msg::kCommand, 2, 0);
    shown->DoModeless();
    return true;
}

}  // namespace

void ShowFlexDuctPalette()
{
    for (const PaletteKind kind : kFlexOtherRoutePalettes)
        if (const host::WindowHandle other = PaletteWindow(kind); !other.IsNull())
            KxComn_ShowWindow(other, 0);
    CKDuctPaletteWindow* palette = FlexPaletteWindow();
    CPaletteDialog* set = FlexPaletteSet();
    // Both objects and the palette's own window have to exist; if one is missing, the pair is
    // built afresh.
    if (palette != nullptr && set != nullptr && palette->Handle().Exists()) {
        // A palette already on screen skips the refresh, yet it is still made the current palette
        // of the drag below.
        if (!set->IsShown()) {
            KxComn_SetCurrentWindow(palette->Handle(), true, host::msg::kCommand, 2, 0);
            set->ShowBar(true);
            (void)host::Send(palette->Handle(), ids::kRefreshRouteStyle);
        }
        duct::flex::SetKDuctPalette(palette);
    } else if (!CreateFlexPaletteSet()) {
        // Without a palette, no activation is passed to the document.
        return;
    }
    PostActivateToDocument();
}

void RootFlexDuct()
{
    ShowFlexDuctPalette();
    // ShowFlexDuctPalette returns nothing, so the window is looked up again: if it could not be
    // made, no route is started.
    if (FlexPaletteWindow() != nullptr)
        MakeFlexRouteCommand();
}

void PickFlexDuctHeight()
{
    CKDuctPaletteWindow* palette = FlexPaletteWindow();
    if (palette == nullptr)
        return;
    int height = 0;
    if (!KxceComn_PickHeightInt(height, nullptr))
        return;
    // Returns only when the FL text is exactly the height in plain decimal form. With 100 picked,
    // "100" returns, while "0100" goes on and is replaced by "100".
    if (host::WtoI(palette->m_strFL.c_str()) == height &&
        host::Format(L"%d", height) == palette->m_strFL)
        return;
    const host::WindowHandle list = palette->Item(ids::kFLList);
    // The system mode keeps the level at 0 with its field off.
    const bool systemMode = Settings().keitouMode;
    const std::wstring text = systemMode ? std::wstring(L"0") : host::Format(L"%d", height);
    if (systemMode)
        duct::controls::Enable(list, false);
    // An entry already in the list is reused, so picking the same height twice does not add it
    // twice. A negative index means not found, and the new entry's index is then used for the
    // selection.
    int index = duct::controls::FindExact(list, text);
    if (index < 0)
        index = duct::controls::AddNumber(list, text, 0);
    duct::controls::Select(list, index);
    // m_strFL is not written here; the palette is told of the selection instead.
    duct::controls::AnnounceSelection(palette->Handle(), ids::kFLList, list);
}

void ResetFlexDuctPalette()
{
    DestroyPalette(PaletteKind::FlexDuct);
    // Resetting an empty owner does nothing, so this may run when no palette was ever made, or
    // twice.
    FlexPaletteObject().reset();
}

// Compares whole names with case, so "kx_view_katou" or a shortened name finds nothing. Callers
// have to test for null before calling the result.
FlexCommandRoutine FlexDuctCommandHandler(std::wstring_view globalName)
{
    struct FlexCommand {
        const wchar_t* name;
        FlexCommandRoutine run;
    };
    static constexpr FlexCommand kFlexCommands[] = {
        {L"KX_VIEW_KATOU", &ShowFlexDuctPalette},
        {L"KX_ROOT_KATOU", &RootFlexDuct},
        {L"KX_MAKE_KATOU", &MakeFlexRouteCommand},
        {L"KX_KDUCT_HEIGHT", &PickFlexDuctHeight},
        {L"KX_KDUCT_CHANGE", &ChangeFlexRouteCommand},
        {L"KX_KDUCT_CONST", &MakeKDuctLinkedSections},
        {L"KX_KDUCT_RECONST", &RebuildKDuctLinkedSections},
        {L"KX_KDUCT_CURSEC", &KDuctSectionOfLastRoute},
    };
    for (const FlexCommand& command : kFlexCommands)
        if (globalName == command.name)
            return command.run;
    return nullptr;
}

}  // namespace tarvo::flexduct
