// The duct palette's palette set and its openers.
#include "tarvo/common/windows/palette_buttons.h"
#include "tarvo/duct/commands/duct_palette_host.h"

#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/commands/duct_command_ids.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/commands/duct_make_route.h"
#include "tarvo/duct/core/route_attr_settings.h"
#include "tarvo/duct/palette/duct_drag_access.h"
#include "tarvo/duct/palette/duct_model_lists.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/palette/duct_view_ids.h"
#include "tarvo/duct/palette/duct_view_list_helpers.h"
#include "tarvo/duct/palette/duct_view_rollup.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/palette_dialog.h"
#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/palette_handover.h"

#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <memory>

namespace tarvo::duct {
namespace {

// Creates the duct palette together with the set that hosts it, registers them for the main bar
// and the route drag, and opens them for plain and bus duct work. An opener sets busDuctMode,
// shows or creates the palette, and then presses the draw button unless routeEntry says that the
// caller takes care of drawing. Palette and set are looked up again at each use and tested by
// their window handle, because either may have been destroyed or replaced since. The mode and
// entry switches are shared state, so their order around the calls matters.
constexpr int kDuctPaletteSetId = 0x0E;
constexpr int kDuctRouteAttributes = 2;
// Compared with the text shown in the division list, so it must match that list's entry character
// for character.
constexpr wchar_t kCircularDivision[] = L"丸ダクト";

// The route palettes the duct palette replaces on the screen.
constexpr PaletteKind kOtherRoutePalettes[] = {PaletteKind::Pipe,     PaletteKind::Wiring,
                                               PaletteKind::CableRack, PaletteKind::FlexPipe,
                                               PaletteKind::Conduit,  PaletteKind::FlexDuct};

// Imitates the notification a control gives its parent, with the id in the low word, the code in
// the high word and the control's handle as LParam, so the palette's own handler does the work. It
// is posted, not sent, and is therefore handled after the running code has returned to the message
// loop.
void PostCommandToDuctPalette(const CDuctView& palette, int controlId, int notification)
{
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(static_cast<unsigned>(controlId),
                                      static_cast<unsigned>(notification)),
                     palette.Item(controlId).AsLParam());
}

// The hatching step the palette's own choice changes end with, for the lists it shows now: the
// pattern chosen in list 436 with the duct hatch switch on, else the first; then the size table
// its four choices name.
void ReloadHatchingPatterns(CDuctView& palette)
{
    int pattern = 0;
    // A negative answer from the list, as for no selection, becomes row 0.
    if (DuctPaletteGlobals().ductHatch != 0)
        pattern = std::max(controls::Selection(palette.Item(duct_view::kHatchPatternList)), 0);
    palette.FillHatchPatterns(pattern);
    palette.DrawHatchPreview();
    palette.MakeSizeTablePath();
}

// What the main dialog bar asks of the duct palette besides its controls. Each call acts on the
// palette of the moment and does nothing once its window is gone.
PaletteCalls DuctPaletteCalls()
{
    // The registered calls outlive this function, so they capture the lookup and not a palette
    // pointer, which would dangle once the palette is replaced.
    const auto live = []() -> CDuctView* {
        CDuctView* palette = DuctPalette();
        return palette != nullptr && palette->Handle().Exists() ? palette : nullptr;
    };
    PaletteCalls calls;
    calls.refreshSystemMode = [] { DuctView_ApplySystemMode(DuctPalette()); };
    calls.setHeightText = [live](const std::wstring& text) {
        if (CDuctView* palette = live())
            palette->SetHeightText(text);
    };
    calls.setElText = [live](const std::wstring& text) {
        if (CDuctView* palette = live())
            palette->SetELText(text);
    };
    calls.reloadHatchingPatterns = [live] {
        if (CDuctView* palette = live())
            ReloadHatchingPatterns(*palette);
    };
    calls.chooseListRow = [live](int controlId, int row) {
        CDuctView* palette = live();
        const DuctPaletteField* field = palette != nullptr ? ModelField(controlId) : nullptr;
        // The palette needs no second test here, since field can be non-null only when the palette
        // is live.
        DuctPaletteList* list = field != nullptr ? palette->ModelList(*field) : nullptr;
        if (list == nullptr)
            return false;
        // The choice is made in the list model first and the control is then redrawn from it.
        // False tells the bar that no palette is live or that the control is not one of its model
        // lists.
        list->Choose(row);
        ShowModelList(*palette, *field);
        return true;
    };
    calls.takeControlState = [live](int controlId) {
        if (CDuctView* palette = live())
            TakeModelList(*palette, controlId);
    };
    // The palette holds the route drag while a route is drawn.
    calls.isDragging = [live] {
        const CDuctView* palette = live();
        return palette != nullptr && palette->m_pDrag != nullptr;
    };
    return calls;
}

// A new palette and its palette set, the set registered as the duct palette kind so that the
// plug-in's unload destroys it; a hidden set stays hidden once it runs. False, with nothing kept,
// when a window cannot be made.
bool CreateDuctPaletteSet(const std::wstring& routeFolder, bool ownPalettes, bool hidden = false)
{
    // An earlier set still points at the palette it hosted: it goes first.
    DestroyPalette(PaletteKind::Duct);
    auto made = std::make_unique<CDuctView>();
    // Folder and mode are recorded before the window is made, so code that runs during its
    // creation already finds them.
    made->m_strRouteFolder = routeFolder;
    DuctPaletteGlobals().recordedBusDuctMode = DuctPaletteGlobals().busDuctMode;
    // Ownership passes to the palette's owner here; the raw pointer stays usable until
    // SetDuctPalette is called again, as both failure ways below do.
    CDuctView* palette = SetDuctPalette(std::move(made));
    if (!palette->CreateModeless(&host::MainFrame())) {
        (void)SetDuctPalette(nullptr);
        host::Print(LoadText(res::kDuctPaletteNotMade));
        return false;
    }
    auto set = std::make_unique<CPaletteDialog>(palette, false);
    // Without own palettes the set is created without the visible style.
    const unsigned style = ownPalettes ? host::style::kVisible | host::style::kDialogFrame
                                       : host::style::kDialogFrame;
    // When the set cannot be made, the palette's window already exists: it is destroyed first, and
    // then the owner lets go of the object.
    if (!set->Create(LoadText(res::kDuctPaletteSetTitle), style, {}, host::MainFrame(),
                     kDuctPaletteSetId)) {
        (void)palette->Handle().Destroy();
        (void)SetDuctPalette(nullptr);
        host::Print(LoadText(res::kDuctPaletteNotMade));
        return false;
    }
    // Taken before the move in the next statement, after which the unique_ptr is empty and the
    // registry holds the set.
    CPaletteDialog* shown = set.get();
    RegisterHostedPalette(PaletteKind::Duct, std::move(set), palette->Handle(), DuctPaletteCalls());
    RegisterDragPaletteAccess(PaletteKind::Duct, MakeDuctDragAccess());
    // The palette's popup list puts the set's auto-rollup back through these.
    PaletteRollupAccess& rollup = DuctView_RollupAccess();
    // Both functions look the set up when called and do not hold on to this one; with no live set,
    // get answers 0 and set does nothing.
    rollup.get = [](CDuctView&) {
        const CPaletteDialog* hosting = DuctPaletteSet();
        return hosting != nullptr && hosting->GetAutoRollup() ? 1 : 0;
    };
    rollup.set = [](CDuctView&, int autoRollup) {
        if (CPaletteDialog* hosting = DuctPaletteSet())
            hosting->SetAutoRollup(autoRollup != 0);
    };
    KxComn_SetCurrentWindow(palette->Handle(), true, host::msg::kCommand, 2, 0);
    shown->DoModeless();
    // Running a set shows it; a hidden one goes back out of sight.
    if (hidden)
        shown->ShowBar(false);
    return true;
}


// The opener run for another module: the route-entry switch is set for the call, so no drawing
// starts, and put back afterwards.
template <typename Open>
void OpenWithoutDrawing(Open open)
{
    // The earlier value is put back, not 0, so a call made while a route entry is under way leaves
    // that entry's switch on.
    int& entry = DuctCommands().routeEntry;
    const int saved = entry;
    entry = 1;
    open();
    entry = saved;
}

tarvo::bar::MainBarPort* FindDuctDialogBar()
{
    return tarvo::bar::ExistingMainBar();
}

}  // namespace

std::wstring RecordNameOf(host::ObjectId id)
{
    // A record that cannot be opened gives an empty name, which the property sync takes as a sign
    // to leave that property alone.
    auto record = host::OpenForRead<host::SymbolRecord>(id);
    return record ? record->Name() : std::wstring();
}

CPaletteDialog* DuctPaletteSet()
{
    // A missing entry, one of another type and one whose window is gone all come out as null, so
    // callers need a single test.
    auto* set = dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::Duct));
    return set != nullptr && set->Handle().Exists() ? set : nullptr;
}

std::wstring RouteFolderOfMode(int busDuctMode)
{
    return LoadText(busDuctMode != 0 ? res::kBusDuctRouteFolder : res::kDuctRouteFolder);
}

void InstallBarDuctPaletteOpeners()
{
    tarvo::bar::InstallDuctPaletteOpeners({.ductMode = [] { (void)DuctView_EnsureDuctPalette(); },
                                    .busDuctMode = [] { (void)DuctView_GetBusDuctPalette(); }});
}

}  // namespace tarvo::duct

void DuctView_ShowPalette(const std::wstring& routeFolder)
{
    using namespace tarvo;
    using namespace tarvo::duct;
    for (const PaletteKind kind : kOtherRoutePalettes)
        if (const host::WindowHandle other = PaletteWindow(kind); !other.IsNull())
            KxComn_ShowWindow(other, 0);
    // Kept as the settings have always worked: a later "OFF" does not switch it back.
    if (ReadOption(L"SPA_ROUTE_DIALOG") == L"ON")
        DuctCommands().ownPalettes = 1;
    const bool ownPalettes = DuctCommands().ownPalettes == 1;

    CPaletteDialog* set = DuctPaletteSet();
    CDuctView* palette = DuctPalette();
    // Set and palette window must both be there to be reused. If either is missing, a new pair is
    // made, and the creation first destroys what is left of the old set.
    if (set != nullptr && palette != nullptr && palette->Handle().Exists()) {
        // Done for a palette already on the screen too, since changing between duct and bus duct
        // keeps the same window and changes the folder.
        palette->SetRouteFolder(routeFolder);
        if (!set->IsShown()) {
            KxComn_SetCurrentWindow(palette->Handle(), true, host::msg::kCommand, 2, 0);
            // A hidden set comes back only when own palettes are on; the style refresh after it is
            // sent in both cases.
            set->ShowBar(ownPalettes);
            (void)host::Send(palette->Handle(), duct_view::kRouteStyleRefresh);
        }
    } else if (!CreateDuctPaletteSet(routeFolder, ownPalettes)) {
        return;
    }
    // Fetched again because the local pointer is null or out of date when the set has just been
    // created.
    DuctPalette()->UpdatePaletteTitle();
    if (DuctOptions().rvmVariant || ReadOption(L"ATTRTRANSFER") == L"ON")
        DuctCore_LoadRouteAttrIni(kDuctRouteAttributes);
    PostActivateToDocument();
}

void DuctView_OpenDuctPalette()
{
    using namespace tarvo::duct;
    // Must come before the palette is shown, because creating a set records this mode.
    DuctPaletteGlobals().busDuctMode = 0;
    DuctView_ShowPalette(RouteFolderOfMode(0));
    CDuctView* palette = DuctPalette();
    // DuctView_ShowPalette reports no failure, so a palette that could not be made is noticed
    // here.
    if (palette == nullptr || !palette->Handle().Exists())
        return;
    // The caller of a route entry starts the drawing itself or wants none, so the lists are
    // refreshed and the draw button is left alone.
    if (DuctCommands().routeEntry != 0) {
        // Both lists refresh the lists that depend on them.
        PostCommandToDuctPalette(*palette, duct_view::kTypeList, host::notify::kComboSelChange);
        PostCommandToDuctPalette(*palette, duct_view::kMaterialList, host::notify::kComboSelChange);
        return;
    }
    tarvo::bar::PressPaletteButton(tarvo::PaletteKind::Duct, commands::kDrawButton);
}

void DuctView_OpenBusDuctPalette()
{
    using namespace tarvo::duct;
    // With the option off nothing changes, not even busDuctMode; DuctView_GetBusDuctPalette
    // therefore switches the option on around its call.
    if (!DuctOptions().busDuct)
        return;
    DuctPaletteGlobals().busDuctMode = 1;
    DuctView_ShowPalette(RouteFolderOfMode(1));
    CDuctView* palette = DuctPalette();
    if (palette == nullptr || !palette->Handle().Exists() || DuctCommands().routeEntry != 0)
        return;
    tarvo::bar::PressPaletteButton(tarvo::PaletteKind::Duct, commands::kDrawButton);
}

void DuctView_RootDuct()
{
    using namespace tarvo::duct;
    // Keeps the opener from pressing the draw button; otherwise the drawing would be started there
    // and again by the direct call below.
    DuctCommands().routeEntry = 1;
    DuctView_OpenDuctPalette();
    if (tarvo::bar::MainBarPort* bar = FindDuctDialogBar()) {
        const CDuctView* palette = DuctPalette();
        // Read from the division list, so the palette has to be opened before the bar is given its
        // page.
        const bool round = palette != nullptr &&
                           palette->Item(duct_view::kDivisionList).Text() == kCircularDivision;
        bar->ShowDuctPage(round);
    }
    DuctView_MakeDuctRoute();
    DuctCommands().routeEntry = 0;
}

void DuctView_RootBusDuct()
{
    using namespace tarvo::duct;
    DuctCommands().routeEntry = 1;
    // The bus duct page needs nothing from the palette and can be shown before it opens.
    if (tarvo::bar::MainBarPort* bar = FindDuctDialogBar())
        bar->ShowBusDuctPage();
    DuctView_OpenBusDuctPalette();
    DuctView_MakeDuctRoute();
    DuctCommands().routeEntry = 0;
}

CDuctView* DuctView_GetBusDuctPalette()
{
    using namespace tarvo::duct;
    if (CDuctView* palette = DuctPalette(); palette != nullptr && palette->Handle().Exists())
        return palette;
    bool& busDuct = DuctOptions().busDuct;
    // busDuct refers to the shared options, so the forced value is seen by the opener and must be
    // put back after it.
    const bool savedOption = busDuct;
    busDuct = true;
    OpenWithoutDrawing(&DuctView_OpenBusDuctPalette);
    busDuct = savedOption;
    // The call that opens the palette still answers null; a later call returns it.
    return nullptr;
}

void DuctView_CreateHiddenPalette()
{
    using namespace tarvo;
    using namespace tarvo::duct;
    // With a live palette even busDuctMode is left as it is.
    if (CDuctView* palette = DuctPalette(); palette != nullptr && palette->Handle().Exists())
        return;
    // The set is created with the visible style, run, and then hidden again.
    DuctPaletteGlobals().busDuctMode = 0;
    (void)CreateDuctPaletteSet(RouteFolderOfMode(0), true, true);
}

int DuctView_EnsureDuctPalette()
{
    using namespace tarvo::duct;
    if (CDuctView* palette = DuctPalette(); palette != nullptr && palette->Handle().Exists())
        return 0;
    // The result 1 says that the opener was run, not that a palette came out of it.
    OpenWithoutDrawing(&DuctView_OpenDuctPalette);
    return 1;
}

void DuctView_SyncCurrentProperties()
{
    using namespace tarvo;
    // Without a current document, or when its linked role is not that of a plan with sections, the
    // current properties stay untouched.
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr ||
        CSecCtrl::GetLinkedRole(document) != CSecCtrl::kPlanWithSectionsRole)
        return;
    const host::Database& db = document->GetDatabase();
    // 256 stands when CECOLOR cannot be read and also when its value is no integer.
    int colour = 256;
    if (const auto value = db.HeaderVar(L"CECOLOR"))
        colour = host::IntOf(value->value).value_or(256);
    // Layer, weight and linetype are read before the first property is set, so no setter can alter
    // a value still to be read.
    const std::wstring layer = tarvo::duct::RecordNameOf(db.CurrentLayer());
    const std::wstring weight = KxComn_GetCurLineWeight();
    const std::wstring linetype = tarvo::duct::RecordNameOf(db.CurrentLinetype());
    KxComn_SetCurColor(colour, 0);
    if (!layer.empty())
        KxComn_SetCurLayer(layer.c_str(), 0);
    KxComn_SetCurLineWeight(weight.c_str(), 0);
    if (!linetype.empty())
        KxComn_SetCurCeltype(linetype.c_str(), 0);
}
