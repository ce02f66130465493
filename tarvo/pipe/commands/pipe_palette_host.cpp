// The pipe palette's palette set and its openers.
#include "tarvo/pipe/commands/pipe_palette_host.h"

#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/duct/commands/duct_command_state.h"
#include "tarvo/duct/core/route_attr_settings.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/piece/route_start_attrs.h"
#include "tarvo/pipe/commands/pipe_make_route.h"
#include "tarvo/pipe/commands/pipe_sections.h"
#include "tarvo/pipe/common/palette_sizes.h"
#include "tarvo/pipe/engine/drag_start.h"
#include "tarvo/pipe/engine/route_mark_block.h"
#include "tarvo/pipe/palette/pipe_drag_access.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"
#include "tarvo/pipe/palette/pipe_view.h"
#include "tarvo/pipe/palette/pipe_view_ids.h"

#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>
#include <optional>

namespace tarvo::pipe {
namespace {

constexpr int kPipePaletteSetId = 14;
// The title of the set stays the same for the three kinds. It has the same text as the piping
// kind, but only the kind strings below are passed on as route kinds.
constexpr wchar_t kPaletteSetTitle[] = L"配管";
constexpr wchar_t kPipingKind[] = L"配管";
constexpr wchar_t kPlantKind[] = L"プラント";
constexpr wchar_t kConduitKind[] = L"電線管";
constexpr wchar_t kPaletteNotMade[] = L"\n配管経路作図パレットを作成できません。";

// The palettes ShowPipeView hides when the pipe palette opens. The pipe palette itself must stay
// out of the list, and a new route palette has to be added here to be hidden too.
constexpr PaletteKind kOtherRoutePalettes[] = {PaletteKind::Duct,      PaletteKind::Wiring,
                                               PaletteKind::CableRack, PaletteKind::FlexPipe,
                                               PaletteKind::Conduit,   PaletteKind::FlexDuct};

// What the main dialog bar asks of the pipe palette besides its controls.
PaletteCalls PipePaletteCalls()
{
    // The calls capture nothing and look the palette up each time they run, so they remain usable
    // after the palette was destroyed or made again.
    PaletteCalls calls;
    calls.refreshSystemMode = [] {
        if (CPipeView* palette = LivePipePalette())
            palette->ApplySystemMode();
    };
    calls.specMaterialText = [] { return CPipeView_GetSettingText(0); };
    calls.setHeightText = [](const std::wstring& text) {
        if (CPipeView* palette = LivePipePalette())
            CPipeView_SetHeightText(*palette, text);
    };
    calls.switchBSizeList = [] {
        if (CPipeView* palette = LivePipePalette())
            CPipeView_SwitchBSizeList(*palette);
    };
    calls.isDragging = [] {
        const CPipeView* palette = LivePipePalette();
        // Without a palette the answer is false. m_pDrag is set for the length of a drawing,
        // whether dragged by the user or fed point by point.
        return palette != nullptr && palette->m_pDrag != nullptr;
    };
    return calls;
}

// The palette's size list and size field as the pipe replacement reads them.
void InstallPaletteSizeCalls()
{
    PaletteSizeCalls calls;
    // Without a palette it gives 1 and leaves the drawing name as it was.
    calls.selectEntry = [](const std::wstring& size, std::wstring& drawing) {
        CPipeView* palette = LivePipePalette();
        return palette != nullptr ? CPipeView_SelectListEntry(*palette, drawing, size) : 1;
    };
    // Without a palette the caller gets an empty size and diameter 0, so values from an earlier
    // call cannot remain in its variables.
    calls.currentSize = [](std::wstring& size, double& diameter) {
        const CPipeView* palette = LivePipePalette();
        size = palette != nullptr ? palette->m_strSize : std::wstring();
        diameter = palette != nullptr ? palette->m_dSizeValue2 : 0.0;
    };
    SetPaletteSizeCalls(std::move(calls));
    SetRouteMarkBlockMaker(&PipeComn_MakeRouteMarkBlock);
}

// The palette and its set made for the kind; false, with nothing kept, when a window cannot be
// made.
bool CreatePipePaletteSet(const std::wstring& kind, bool shown)
{
    // Whatever is registered as the pipe palette goes first, so at most one set stands under this
    // kind.
    DestroyPalette(PaletteKind::Pipe);
    auto made = std::make_unique<CPipeView>();
    // Set before the window is made, so that handlers that run during its creation already find
    // the route kind.
    made->m_strKind = kind;
    // The owner behind SetPipePalette takes the object over. The raw pointer is good until
    // SetPipePalette is called again, which the failure paths below do just before they return.
    CPipeView* palette = SetPipePalette(std::move(made));
    if (!palette->CreateModeless(&host::MainFrame())) {
        (void)SetPipePalette(nullptr);
        host::Print(kPaletteNotMade);
        return false;
    }
    auto set = std::make_unique<CPaletteDialog>(palette, false);
    const unsigned style =
        shown ? host::style::kVisible | host::style::kDialogFrame : host::style::kDialogFrame;
    // If the set gets no window, the palette's window is destroyed while its object still exists,
    // and the object is released after that.
    if (!set->Create(kPaletteSetTitle, style, {}, host::MainFrame(), kPipePaletteSetId)) {
        (void)palette->Handle().Destroy();
        (void)SetPipePalette(nullptr);
        host::Print(kPaletteNotMade);
        return false;
    }
    // The next statement moves the set into the registry and leaves the unique_ptr empty, so the
    // pointer needed for showing it is taken beforehand.
    CPaletteDialog* hosting = set.get();
    RegisterHostedPalette(PaletteKind::Pipe, std::move(set), palette->Handle(), PipePaletteCalls());
    RegisterDragPaletteAccess(PaletteKind::Pipe, MakePipeDragAccess());
    KxComn_SetCurrentWindow(palette->Handle(), true, host::msg::kCommand, 2, 0);
    hosting->DoModeless();
    // A set that should exist unseen is hidden after DoModeless, whatever that call did to its
    // visibility. The palette still works behind the main dialog bar.
    if (!shown)
        hosting->ShowBar(false);
    return true;
}

// Finds the bar but does not make one, so callers have to expect null and carry on without it.
tarvo::bar::MainBarPort* FindDialogBar()
{
    return tarvo::bar::ExistingMainBar();
}

// Sent, not posted: the drawing it queues starts as soon as the opening command returns, before
// any input that follows.
void PressDrawButton(const CPipeView& palette)
{
    (void)host::Send(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(pipe_view::kDrawButton, host::notify::kButtonClicked),
                     palette.Item(pipe_view::kDrawButton).AsLParam());
}

// The open palette's route table, height, use and drawing scale start a pipe route's attribute
// rows.
std::optional<duct::PipeRouteStartSource> PaletteRouteStart()
{
    // Read at the moment a route start asks, so the values are those now in the palette. With no
    // palette the result is empty, which is different from a source with blank fields.
    const CPipeView* palette = LivePipePalette();
    if (palette == nullptr)
        return std::nullopt;
    return duct::PipeRouteStartSource{palette->m_strRouteTable, host::WtoF(palette->m_strHeight),
                                      palette->m_strUse, palette->m_dDrawingScale};
}

}  // namespace

CPaletteDialog* PipePaletteSet()
{
    // Another type of window can be registered as the pipe palette. The cast then gives null, as
    // it does when nothing is registered, and a set whose window was destroyed counts as absent
    // too.
    auto* set = dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::Pipe));
    return set != nullptr && set->Handle().Exists() ? set : nullptr;
}

// The set is destroyed before the palette object. A window of another type registered under this
// kind is not touched.
void ResetPipePalette()
{
    // Only the set this host made: it points at the palette about to go.
    if (dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::Pipe)) != nullptr)
        DestroyPalette(PaletteKind::Pipe);
    (void)SetPipePalette(nullptr);
}

// Needs no open palette: the handlers registered here look it up when they are called and do
// nothing, or give empty values, while there is none.
void InstallPipePaletteHandlers()
{
    PipeComn_InstallRouteDrawing();
    InstallPipeSections();
    duct::RegisterPipeRouteStartSource(&PaletteRouteStart);
    InstallPaletteSizeCalls();
    SetPipePaletteScaleHandler([](double scale) {
        if (CPipeView* palette = LivePipePalette())
            CPipeView_SetDrawingScale(*palette, scale);
    });
    ProjectHandlers().pipePaletteFloors = [](const std::wstring&) {
        if (CPipeView* palette = LivePipePalette())
            palette->LoadFloors(false);
    };
}

}  // namespace tarvo::pipe

// Either switches the existing palette to the kind or makes a new one, then applies what differs
// for the plant kind. When making it fails, the other route palettes have already been hidden and
// nothing more is done.
void ShowPipeView(const std::wstring& kind)
{
    using namespace tarvo;
    using namespace tarvo::pipe;
    for (const PaletteKind other : kOtherRoutePalettes)
        if (const host::WindowHandle window = PaletteWindow(other); !window.IsNull())
            KxComn_ShowWindow(window, 0);
    // A reference into the state shared with the duct commands. The 1 stored below therefore
    // outlasts this call and decides about visibility at later openings as well.
    int& routeDialog = duct::DuctCommands().ownPalettes;
    CPaletteDialog* set = PipePaletteSet();
    CPipeView* palette = LivePipePalette();
    // Both parts are needed. If the set's window was destroyed but the palette object remains, the
    // pair is made anew.
    if (set != nullptr && palette != nullptr) {
        if (ReadOption(L"SPA_ROUTE_DIALOG") == L"ON")
            routeDialog = 1;
        CPipeView_SetRouteKind(*palette, kind);
        // A set already on screen just changes kind. A hidden one also becomes the current window
        // and applies its use again, even when it stays hidden because routeDialog is not 1.
        if (!set->IsShown()) {
            KxComn_SetCurrentWindow(palette->Handle(), true, host::msg::kCommand, 2, 0);
            set->ShowBar(routeDialog == 1);
            (void)host::Send(palette->Handle(), pipe_view::kApplyUse, 0, 0);
        }
    } else if (!CreatePipePaletteSet(kind, routeDialog == 1)) {
        return;
    }
    // Looked up again because the creation above replaces the palette object; the earlier pointer
    // may be null or refer to the destroyed one.
    palette = LivePipePalette();
    PostActivateToDocument();
    tarvo::duct::controls::Show(palette->Item(pipe_view::kPlanSectionButton), false);
    // With this option on, the scale, the plant flag, the shape list and the real-size check keep
    // their present state, for the plant kind as well.
    if (ReadOption(L"PIPE_SDETAIL") == L"ON")
        return;
    // The flag and the two controls are set for each kind, so going from plant to piping takes
    // them back. The scale is forced to 1.0 for plant and is not put back here when the kind
    // changes.
    const bool plant = kind == kPlantKind;
    palette->m_bPlant = plant;
    if (plant)
        CPipeView_SetDrawingScale(*palette, 1.0);
    tarvo::duct::controls::Enable(palette->Item(pipe_view::kShapeList), !plant);
    tarvo::duct::controls::SetCheck(palette->Item(pipe_view::kRealSizeCheck), plant);
}

void ShowPipeViewPiping()
{
    ShowPipeView(tarvo::pipe::kPipingKind);
    if (tarvo::ReadOption(L"ATTRTRANSFER") == L"ON")
        DuctCore_LoadRouteAttrIni(1);
}

void ShowPipeViewPlant()
{
    ShowPipeView(tarvo::pipe::kPlantKind);
}

void ShowPipeViewConduit()
{
    ShowPipeView(tarvo::pipe::kConduitKind);
}

// 1 says that the palette was absent and an opening was tried; a caller that needs the palette
// still has to look it up.
int ShowPipeViewOnce()
{
    // Whatever window stands as the pipe palette counts.
    if (!tarvo::PaletteWindow(tarvo::PaletteKind::Pipe).IsNull())
        return 0;
    ShowPipeViewPiping();
    return 1;
}

// An existing palette is not switched: while the piping kind is open, this gives 0 and the palette
// stays on piping.
int ShowConduitViewOnce()
{
    if (!tarvo::PaletteWindow(tarvo::PaletteKind::Pipe).IsNull())
        return 0;
    ShowPipeViewConduit();
    return 1;
}

void RefreshPipeViewSystems()
{
    if (CPipeView* palette = tarvo::pipe::LivePipePalette())
        palette->ReloadClassifications(true);
}

// The palette is looked up after showing, since making it can fail, and then no button is pressed.
// The route is not drawn inside this call but by the command the button queues.
void PipeView_ViewPipe()
{
    ShowPipeViewPiping();
    if (const CPipeView* palette = tarvo::pipe::LivePipePalette())
        tarvo::pipe::PressDrawButton(*palette);
}

void PipeView_ViewConduit()
{
    ShowPipeViewConduit();
    if (const CPipeView* palette = tarvo::pipe::LivePipePalette())
        tarvo::pipe::PressDrawButton(*palette);
}

void PipeView_ViewPlant()
{
    ShowPipeViewPlant();
}

// Draws within the same command, without the button. If the palette could not be made,
// PipeView_MakePipe prints its message and returns.
void PipeView_RootPipe()
{
    ShowPipeViewPiping();
    if (tarvo::bar::MainBarPort* bar = tarvo::pipe::FindDialogBar())
        bar->ShowPipePage(false);
    PipeView_MakePipe();
}

void PipeView_RootConduit()
{
    if (tarvo::bar::MainBarPort* bar = tarvo::pipe::FindDialogBar())
        bar->ShowPipePage(true);
    ShowPipeViewConduit();
    PipeView_MakePipe();
}

// Unlike the pipe and conduit versions, this one leaves the main dialog bar's page as it is.
void PipeView_RootPlant()
{
    ShowPipeViewPlant();
    PipeView_MakePipe();
}

void PipeView_PickHeight()
{
    if (CPipeView* palette = tarvo::pipe::LivePipePalette())
        (void)palette->OnDragPickHeight();
}
