// The wiring palette's palette set and the commands that open it.
#include "tarvo/wiring/wiring_palette_host.h"

#include "tarvo/wiring/wiring_route_drag.h"

#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/document_focus.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/wiring/arc_wiring_command.h"
#include "tarvo/wiring/cast_in_command.h"
#include "tarvo/wiring/equipment_wiring_command.h"
#include "tarvo/wiring/plural_wire.h"
#include "tarvo/wiring/wiring_end_mark.h"
#include "tarvo/wiring/wiring_rework_commands.h"
#include "tarvo/wiring/wiring_tee_flip_command.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"

#include "hostutil/commands.h"
#include "hostutil/palette_dialog.h"
#include "kxcomn/data/palette_handover.h"
#include "kxcomn/ui/j_combo_box.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <memory>

namespace tarvo::wiring {
namespace {

namespace ids = view_ids;

// Passed to the set's Create as its identifier.
constexpr int kWiringPaletteSetId = 14;
constexpr wchar_t kWiringPaletteSetTitle[] = L"配線";
constexpr wchar_t kWiringPaletteNotMade[] = L"\n配線経路作図パレットを作成できません。";

// The kinds hidden before the wiring palette is shown. Wiring itself is not in the list, since
// hiding it here would make ShowWiringPalette take it for hidden and refresh it on each call.
constexpr PaletteKind kWiringOtherRoutePalettes[] = {PaletteKind::Pipe,     PaletteKind::Duct,
                                               PaletteKind::CableRack, PaletteKind::FlexPipe,
                                               PaletteKind::Conduit,  PaletteKind::FlexDuct};

CPaletteDialog* WiringPaletteSet()
{
    // Null covers three cases alike: nothing registered, a registered object of another type, and
    // a set whose window is already gone. Callers can therefore use the window of a non-null
    // result at once.
    auto* set = dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::Wiring));
    return set != nullptr && set->Handle().Exists() ? set : nullptr;
}

// The palette object outlives its set's window only until the registry destroys the set; it is
// owned here so that the unload frees it after the host's window list let go of it.
std::unique_ptr<CWiringView>& WiringPaletteObject()
{
    static std::unique_ptr<CWiringView> palette;  // main thread only
    return palette;
}

// Read anew at each call, so a changed option takes effect the next time the palette is shown. The
// comparison is exact: "on" or an empty value counts as not shown.
bool WiringRouteDialogShown()
{
    return ReadOption(L"SPA_ROUTE_DIALOG") == L"ON";
}

void RegisterWiringForClosing(const CWiringView& palette)
{
    // Hands over the message that closes the palette, a command with the cancel id.
    // ShowWiringPalette repeats this each time it brings back a hidden set.
    KxComn_SetCurrentWindow(palette.Handle(), true, host::msg::kCommand, host::kIdCancel, 0);
}

PaletteCalls WiringPaletteCalls()
{
    // The callbacks look the palette up when they run and capture no pointer, so they stay valid
    // after the palette is freed or made again. Without a palette the refresh does nothing and the
    // line type is empty.
    PaletteCalls calls;
    calls.refreshSystemMode = [] {
        if (CWiringView* palette = WiringPalette())
            palette->EnableWiringHeightField();
    };
    calls.lineTypeName = [] {
        const CWiringView* palette = WiringPalette();
        return palette != nullptr ? palette->m_strLineType : std::wstring();
    };
    return calls;
}

bool CreateWiringPaletteSet(bool shown)
{
    // The old set goes first: it was built on a pointer to the palette object, which the next
    // assignment frees.
    DestroyPalette(PaletteKind::Wiring);
    WiringPaletteObject() = std::make_unique<CWiringView>();
    CWiringView* palette = WiringPaletteObject().get();
    if (!palette->CreateModeless(&host::MainFrame())) {
        WiringPaletteObject().reset();
        host::Print(kWiringPaletteNotMade);
        return false;
    }
    auto set = std::make_unique<CPaletteDialog>(palette, false);
    const unsigned style =
        shown ? host::style::kVisible | host::style::kDialogFrame : host::style::kDialogFrame;
    // The palette's window exists by now, so a failure here destroys that window before the object
    // behind it is freed. The failure above has no window to take down and only resets the object.
    if (!set->Create(kWiringPaletteSetTitle, style, {}, host::MainFrame(), kWiringPaletteSetId)) {
        (void)palette->Handle().Destroy();
        WiringPaletteObject().reset();
        host::Print(kWiringPaletteNotMade);
        return false;
    }
    // The plain pointer is taken before the registration, because the move leaves the local owner
    // empty while the set is still needed below.
    CPaletteDialog* hosting = set.get();
    RegisterHostedPalette(PaletteKind::Wiring, std::move(set), palette->Handle(),
                          WiringPaletteCalls());
    RegisterWiringForClosing(*palette);
    hosting->DoModeless();
    if (!shown)
        hosting->ShowBar(false);
    return true;
}

// Posted, not sent: the click is handled once the calling command has returned to the message
// loop, not inside it.
void PostDrawButton(const CWiringView& palette)
{
    (void)host::Post(palette.Handle(), host::msg::kCommand,
                     host::MakeWParam(ids::kDraw, host::notify::kButtonClicked),
                     palette.Item(ids::kDraw).AsLParam());
}

// Chooses the entry equal to text (ignoring case) in the list; true when the choice changed.
bool ChooseWiringKindCaseless(CJComboBox* list, const std::wstring& text)
{
    // False also stands for a missing list and for a text not found, so the caller announces
    // nothing in those cases.
    if (list == nullptr)
        return false;
    const int count = static_cast<int>(host::Send(list->Handle(), host::msg::kComboGetCount));
    const int current =
        static_cast<int>(host::Send(list->Handle(), host::msg::kComboGetCurSel));
    for (int row = 0; row < count; ++row) {
        std::wstring item;
        (void)list->GetLBText(row, item, 0);
        if (!host::EqualCaseless(item, text))
            continue;
        // The match is already chosen. Reporting a change would make the caller refill the lists
        // that follow for nothing.
        if (row == current)
            return false;
        (void)list->SetCurSel(row);
        return true;
    }
    return false;
}

}  // namespace

void ShowWiringPalette()
{
    for (const PaletteKind other : kWiringOtherRoutePalettes)
        if (const host::WindowHandle window = PaletteWindow(other); !window.IsNull())
            KxComn_ShowWindow(window, 0);
    CPaletteDialog* set = WiringPaletteSet();
    CWiringView* palette = WiringPalette();
    // Both halves must exist to reuse them; if either is missing, the pair is made again from the
    // start. A set that is already shown is left as it is and only the focus moves.
    if (set != nullptr && palette != nullptr) {
        if (!set->IsShown()) {
            RegisterWiringForClosing(*palette);
            set->ShowBar(WiringRouteDialogShown());
            (void)host::Send(palette->Handle(), ids::kRefreshKind);
        }
    } else if (!CreateWiringPaletteSet(WiringRouteDialogShown())) {
        return;
    }
    PostActivateToDocument();
}

void ViewWiringCommand()
{
    ShowWiringPalette();
    // The lookup is repeated because the call above may have failed to make the palette; then no
    // click is posted.
    if (const CWiringView* palette = WiringPalette())
        PostDrawButton(*palette);
}

void RootWiringCommand()
{
    ShowWiringPalette();
    if (WiringPalette() == nullptr)
        return;
    // The dialog bar is optional: without one the route is still drawn.
    if (auto* bar = tarvo::bar::ExistingMainBar())
        bar->ShowWiringPage();
    MakeWiringCommand();
}

// The 1 says that making was tried, not that it worked. A caller that needs the palette asks
// WiringPalette() afterwards, as ShowWiringPaletteForPart does.
int EnsureWiringPalette()
{
    if (WiringPalette() != nullptr)
        return 0;
    ShowWiringPalette();
    return 1;
}

void ReloadWiringPaletteKinds()
{
    if (CWiringView* palette = WiringPalette())
        palette->ReloadWiringCategories(true);
}

void SelectWiringKindByPath(const std::wstring& path)
{
    CWiringView* palette = WiringPalette();
    if (palette == nullptr)
        return;
    const host::StringList parts = host::Split(host::SplitPath(path).folder, L"\\", false);
    if (parts.size() < 3)
        return;
    const std::wstring& use = parts[parts.size() - 1];
    const std::wstring& division = parts[parts.size() - 2];
    const std::wstring& category = parts[parts.size() - 3];
    // The order matters: a changed category refills the divisions and a changed division refills
    // the uses. Choosing the use first would lose it to the next refill.
    const struct {
        int id;
        const std::wstring& text;
    } steps[] = {{ids::kCategory, category}, {ids::kDivision, division}, {ids::kUse, use}};
    for (const auto& step : steps) {
        CJComboBox* list = palette->KindList(step.id);
        // Setting the selection from code raises no change notice, so the notice is given by hand.
        // It is sent, not posted, so that the following list is refilled before the next step
        // searches it. A text that is not found keeps the present choice and the later steps still
        // run.
        if (ChooseWiringKindCaseless(list, step.text))
            (void)host::Send(palette->Handle(), host::msg::kCommand,
                             host::MakeWParam(static_cast<unsigned>(step.id),
                                              host::notify::kComboSelChange),
                             list->Handle().AsLParam());
    }
}

int ShowWiringPaletteForPart(const std::wstring& path)
{
    (void)EnsureWiringPalette();
    if (WiringPalette() == nullptr)
        return 1;
    // The kind is set before the command is queued, since the command clicks the draw button and
    // draws with what the lists then hold.
    SelectWiringKindByPath(path);
    (void)ApiComn_sendCommand(L"KX_VIEW_WIRING", true, true, false);
    return 0;
}

void InstallWiringPaletteHandlers()
{
    // Captures nothing and does nothing without a palette, so it may be installed before the first
    // palette is made.
    ProjectHandlers().routePalettes = [] { ReloadWiringPaletteKinds(); };
}

void ResetWiringPalette()
{
    // Asks for the registered object itself, not through WiringPaletteSet, so a set whose window
    // is gone is destroyed too. The palette object is freed last, because the set refers to it.
    if (dynamic_cast<CPaletteDialog*>(FindPalette(PaletteKind::Wiring)) != nullptr)
        DestroyPalette(PaletteKind::Wiring);
    WiringPaletteObject().reset();
}

WiringCommandRoutine WiringCommandHandler(std::wstring_view globalName)
{
    struct WiringCommand {
        const wchar_t* name;
        WiringCommandRoutine run;
    };
    // A new command needs its row here. Names are compared exactly, including case, and the first
    // match wins.
    static constexpr WiringCommand kWiringCommands[] = {
        {L"KX_VIEW_WIRING", &ViewWiringCommand},
        {L"KX_ROOT_WIRING", &RootWiringCommand},
        {L"KX_PLURAL", &PluralWiringCommand},
        {L"KX_MAKE_WIRING", &MakeWiringCommand},
        {L"KX_WIRE_ENDMARK", &WireEndMarkCommand},
        {L"KX_WIRING_CHANGE", &WiringChangeCommand},
        {L"KX_WIRING_LTYPE", &WiringLineTypeCommand},
        {L"KX_WIRE_HEIGHT", &WireHeightCommand},
        {L"KX_WIRING_PIPE", &WiringPipeCommand},
        {L"KX_ROOT_VORELKIS", &StandardEquipmentWiringCommand},
        {L"KX_WIRE_DIRCHG", &WireDirectionChangeCommand},
        {L"KX_WIRE_ARCDRAW", &ArcWiringCommand},
    };
    for (const WiringCommand& command : kWiringCommands)
        if (globalName == command.name)
            return command.run;
    return nullptr;
}

}  // namespace tarvo::wiring

int WiringView_TakePartFromPreview(const std::wstring& table)
{
    return tarvo::wiring::ShowWiringPaletteForPart(table);
}
