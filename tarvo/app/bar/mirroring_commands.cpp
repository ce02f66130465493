// Bar to palette: a change made in the bar is written into the palette's control, and then the
// palette is sent the very notification its own control would have sent, so that all of its own
// reactions run unchanged. The current page decides which palette and which table apply.
#include "kxcomn/data/string_utils.h"
#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/app/bar/mirroring.h"
#include "tarvo/app/bar/palette_copy.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/routines/document_focus.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/message.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tarvo::bar::to_palette {

namespace {

using mirror_kind::kBoxRoute;
using mirror_kind::kCableRack;
using mirror_kind::kConduit;
using mirror_kind::kDuct;
using mirror_kind::kEquipment;
using mirror_kind::kPipe;
using mirror_kind::kWiring;

constexpr int kCmdSelChange = host::notify::kComboSelChange;
constexpr int kCmdComboKill = host::notify::kComboKillFocus;
constexpr int kCmdEditKill = host::notify::kEditKillFocus;
constexpr int kCmdClicked = host::notify::kButtonClicked;

constexpr wchar_t kPipePage[] = L"配管作図";
constexpr wchar_t kDuctPage[] = L"ﾀﾞｸﾄ作図";
constexpr wchar_t kBusDuctPage[] = L"ﾊﾞｽﾀﾞｸﾄ作図";
constexpr wchar_t kRackPage[] = L"ｹｰﾌﾞﾙﾗｯｸ作図";
constexpr wchar_t kEquipmentPage[] = L"機器配置";
constexpr wchar_t kBoxPage[] = L"桝作図";
constexpr wchar_t kConduitPage[] = L"電路作図";

struct Route {
    int barId;
    int paletteId;
    int kind;  // the palette written to
};

// Bar combo boxes and the palette combo boxes their selection goes to, per page.
const std::vector<Route>& SelectionRoutes(const std::wstring& page)
{
    static const std::vector<Route> pipe{
        {12102, 358, kPipe}, {12103, 357, kPipe}, {12106, 353, kPipe}, {12107, 354, kPipe},
        {12108, 359, kPipe}, {12111, 394, kPipe}, {12117, 389, kPipe}, {12122, 392, kPipe},
        {12123, 393, kPipe}, {13000, 265, kPipe}};
    static const std::vector<Route> duct{
        {12102, 406, kDuct}, {12104, 409, kDuct}, {12105, 410, kDuct}, {12106, 401, kDuct},
        {12107, 402, kDuct}, {12111, 460, kDuct}, {12134, 431, kDuct}, {12145, 405, kDuct},
        {12162, 430, kDuct}, {12163, 435, kDuct}, {12172, 442, kDuct}, {13000, 265, kDuct}};
    static const std::vector<Route> wiring{
        {12119, 291, kWiring}, {12102, 288, kWiring}, {12106, 265, kWiring}, {12107, 276, kWiring},
        {12120, 283, kWiring}, {12165, 281, kWiring}, {13000, 265, kPipe}};
    static const std::vector<Route> rack{{12102, 605, kCableRack}, {12104, 603, kCableRack},
                                         {12105, 604, kCableRack}, {12106, 610, kCableRack},
                                         {12107, 601, kCableRack}, {12108, 266, kCableRack},
                                         {12115, 602, kCableRack}, {12119, 609, kCableRack},
                                         {12121, 403, kCableRack}, {13000, 265, kCableRack}};
    static const std::vector<Route> equipment{
        {12110, 265, kEquipment}, {12149, 2018, kEquipment}, {13000, 265, kPipe}};
    static const std::vector<Route> box{
        {12106, 353, kBoxRoute}, {12107, 354, kBoxRoute}, {12143, 359, kBoxRoute},
        {12156, 357, kBoxRoute}, {12157, 389, kBoxRoute}, {12158, 358, kBoxRoute},
        {12159, 390, kBoxRoute}, {12160, 355, kBoxRoute}, {13000, 265, kPipe}};
    static const std::vector<Route> conduit{{12102, 282, kConduit},
                                            {12106, 265, kConduit},
                                            {12107, 276, kConduit},
                                            {12108, 283, kConduit},
                                            {12168, 281, kConduit}};
    static const std::vector<Route> other{{13000, 265, kPipe}};
    if (page == kPipePage)
        return pipe;
    if (page == kDuctPage || page == kBusDuctPage)
        return duct;
    if (page == kWiringPageName)
        return wiring;
    if (page == kRackPage)
        return rack;
    if (page == kEquipmentPage)
        return equipment;
    if (page == kBoxPage)
        return box;
    if (page == kConduitPage)
        return conduit;
    return other;
}

// How a typed text becomes an item of the bar's list before it goes to the palette.
enum class Typed {
    Number,        // one decimal, a trailing ".0" dropped
    IntegerFirst,  // the raw text as a whole number first, then as Number
    Real,          // the settings' decimals, a trailing ".0" dropped
    Unchanged,     // the bar list stays as it is
};
// What the palette gets: the typed item added to its list and selected, or only its text.
enum class Into { List, Text };
// The palette's own record of the value besides its control.
enum class Record { None, Height, El };

struct TypedRoute {
    const wchar_t* page;
    int barId;
    Typed typed;
    int paletteId;
    int kind;
    Into into;
    int code;  // the notification the palette hears; 0: none
    Record record = Record::None;
};

// 12104 on the duct pages goes to the width list, or to the diameter list when no height shows;
// the table names the width.
const std::vector<TypedRoute> kTypedRoutes{
    {kPipePage, 12102, Typed::Number, 358, kPipe, Into::List, kCmdComboKill, Record::Height},
    {kPipePage, 12111, Typed::Number, 394, kPipe, Into::List, kCmdComboKill},
    {kPipePage, 12122, Typed::Number, 392, kPipe, Into::List, kCmdSelChange},
    {kPipePage, 12161, Typed::Unchanged, 282, kPipe, Into::Text, 0},
    {kDuctPage, 12102, Typed::Real, 406, kDuct, Into::List, kCmdComboKill, Record::Height},
    {kDuctPage, 12104, Typed::IntegerFirst, 409, kDuct, Into::List, kCmdSelChange},
    {kDuctPage, 12105, Typed::IntegerFirst, 410, kDuct, Into::List, kCmdSelChange},
    {kDuctPage, 12111, Typed::Real, 460, kDuct, Into::List, kCmdComboKill, Record::El},
    {kDuctPage, 12145, Typed::IntegerFirst, 405, kDuct, Into::List, kCmdSelChange},
    {kWiringPageName, 12102, Typed::Number, 288, kWiring, Into::List, kCmdComboKill},
    {kRackPage, 12102, Typed::IntegerFirst, 605, kCableRack, Into::List, kCmdSelChange},
    {kRackPage, 12104, Typed::IntegerFirst, 603, kCableRack, Into::List, kCmdSelChange},
    {kRackPage, 12105, Typed::IntegerFirst, 604, kCableRack, Into::List, kCmdSelChange},
    {kBoxPage, 12158, Typed::Number, 358, kBoxRoute, Into::Text, kCmdComboKill},
    {kConduitPage, 12102, Typed::Number, 282, kConduit, Into::Text, kCmdComboKill},
};

// Bar check boxes and the palette buttons they set, per page.
struct CheckRoute {
    const wchar_t* page;
    int barId;
    int paletteId;
    int kind;
};
const std::vector<CheckRoute> kCheckRoutes{
    {kPipePage, 12125, 352, kPipe},         {kPipePage, 12126, 351, kPipe},
    {kPipePage, 12127, 277, kPipe},         {kPipePage, 12128, 376, kPipe},
    {kPipePage, 12129, 340, kPipe},         {kPipePage, 12130, 289, kPipe},
    {kDuctPage, 12125, 412, kDuct},         {kWiringPageName, 12135, 277, kWiring},
    {kWiringPageName, 12137, 289, kWiring}, {kEquipmentPage, 12206, 2032, kEquipment},
};

// Bar edits and the equipment palette edits they go to.
constexpr std::array<std::pair<int, int>, 10> kEquipmentEditRoutes{{{12144, 2009},
                                                                    {12146, 2016},
                                                                    {12147, 269},
                                                                    {12148, 2012},
                                                                    {12150, 2013},
                                                                    {12151, 2014},
                                                                    {12152, 2015},
                                                                    {12153, 2017},
                                                                    {12164, 2011},
                                                                    {12169, 2010}}};
constexpr std::array<std::pair<int, int>, 3> kWiringEditRoutes{
    {{12138, 272}, {12166, 270}, {12167, 271}}};

// The palette hears the notification of its control, as from the control itself.
void NotifyPalette(int kind, int paletteId, int code)
{
    const host::WindowHandle palette = MirrorPalette(kind);
    const host::WindowHandle control = MirrorPaletteControl(kind, paletteId);
    if (palette.Exists() && control.Exists())
        (void)host::Send(
            palette, host::msg::kCommand,
            host::MakeWParam(static_cast<unsigned>(paletteId), static_cast<unsigned>(code)),
            control.AsLParam());
}

void SelectInPalette(int kind, int paletteId, int index)
{
    if (const PaletteCalls* calls = MirrorPaletteCalls(kind);
        calls != nullptr && calls->chooseListRow && calls->chooseListRow(paletteId, index))
        return;
    if (const host::WindowHandle combo = MirrorPaletteControl(kind, paletteId); combo.Exists())
        (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
}

std::wstring DropPointZero(std::wstring text)
{
    if (text.size() >= 2 && text.ends_with(L".0"))
        text.resize(text.size() - 2);
    return text;
}

// The typed text in the form the bar's list keeps; empty for Unchanged.
std::wstring NormalisedText(Typed typed, const std::wstring& text)
{
    const double value = host::WtoF(text);
    switch (typed) {
        case Typed::Number:
        case Typed::IntegerFirst:
            return DropPointZero(host::Format(L"%.1f", value));
        case Typed::Real:
            return DropPointZero(KxComn_RealFormat(value, -1, 1));
        case Typed::Unchanged:
            break;
    }
    return {};
}

void SetPaletteRecord(int kind, Record record, const std::wstring& text)
{
    const PaletteCalls* calls = MirrorPaletteCalls(kind);
    if (calls == nullptr || record == Record::None)
        return;
    if (const auto& set = record == Record::Height ? calls->setHeightText : calls->setElText; set)
        set(text);
}

// Duct pages, the kind combo 12106: the palette's reference list and the page follow the kind,
// then the palette hears the kind and the reference change.
void DuctKindChanged(CTarvoDlgBar& bar)
{
    const bool busDuct = bar.PageName() == kBusDuctPage;
    const std::wstring kind = bar.Control(12106).Text();
    const bool round = host::EqualCaseless(kind, L"丸ダクト");
    if (busDuct) {
        SelectInPalette(kDuct, 431, 2);
        bar.ShowBusDuctPage();
    } else {
        SelectInPalette(kDuct, 431, kind == L"丸ダクト" ? 1 : 2);
        bar.ShowDuctPage(round);
    }
    const PaletteCalls* calls = MirrorPaletteCalls(kDuct);
    const bool dragging = calls != nullptr && calls->isDragging && calls->isDragging();
    if (!dragging) {
        ShowBarControls(bar, {12107, 12162, 12163}, true);
        ShowBarControls(bar, {12106}, !busDuct);
    } else if (busDuct) {
        ShowBarControls(bar, {12106}, false);
    }
    NotifyPalette(kDuct, 401, kCmdSelChange);
    NotifyPalette(kDuct, 431, kCmdSelChange);
}

void ReloadDuctHatching()
{
    if (const PaletteCalls* calls = MirrorPaletteCalls(kDuct);
        calls != nullptr && calls->reloadHatchingPatterns)
        calls->reloadHatchingPatterns();
}

// A selection in a bar combo box: the palette control takes the index, then hears the change.
void OnBarSelection(CTarvoDlgBar& bar, int id)
{
    const std::wstring& page = bar.PageName();
    const bool ductPage = page == kDuctPage || page == kBusDuctPage;
    if (page == kPipePage && id == 12161) {
        // The line number is only a text of the palette's field; nothing is announced.
        const host::WindowHandle numbers = bar.Control(12161);
        SetPipeLineNoText(&bar, L"SLNO", ComboItemText(numbers, ComboSelection(numbers)).c_str());
        return;
    }
    if (ductPage && id == 12172 && !Settings().rvmCustomer)
        return;
    const auto& routes = SelectionRoutes(page);
    const auto route =
        std::find_if(routes.begin(), routes.end(), [id](const Route& r) { return r.barId == id; });
    if (route == routes.end() || !MirrorPalette(route->kind).Exists())
        return;
    const host::WindowHandle combo = bar.Control(id);
    if (ductPage && (id == 12106 || id == 12107 || id == 12162))
        ReloadDuctHatching();
    if (page == kRackPage && id == 13000) {
        const int index = ComboSelection(combo);
        if (index < 0 || index > 3)
            (void)host::Send(combo, host::msg::kComboSetCurSel, 0);
    }
    const int index = ComboSelection(combo);
    SelectInPalette(route->kind, route->paletteId, index);
    if (ductPage && id == 12106) {
        DuctKindChanged(bar);
        return;
    }
    if (page == kWiringPageName && id == 12120) {
        ShowBarControls(bar, {12138}, ComboItemText(combo, index) != L"角");
        NotifyPalette(kWiring, 283, kCmdSelChange);
        NotifyPalette(kWiring, 272, kCmdEditKill);
        return;
    }
    if (page == kWiringPageName && id == 12165) {
        constexpr std::array<const wchar_t*, 3> kAngles{L"45", L"60", L"90"};
        if (index >= 1 && index <= 3)
            if (const host::WindowHandle angle = MirrorPaletteControl(kWiring, 270); angle.Exists())
                angle.SetText(kAngles[static_cast<std::size_t>(index - 1)]);
        NotifyPalette(kWiring, 281, kCmdSelChange);
        NotifyPalette(kWiring, 270, kCmdEditKill);
        return;
    }
    if (page == kEquipmentPage && id == 12149) {
        const auto setPitches = [&bar](const std::wstring& frontage, const std::wstring& depth) {
            const std::pair<int, std::wstring> texts[] = {
                {12150, frontage}, {12152, depth}, {12153, L"0"}};
            for (const auto& [editId, text] : texts)
                if (const host::WindowHandle edit = bar.Control(editId); edit.Exists())
                    edit.SetText(text);
        };
        if (index == 1 || index == 3) {
            setPitches(L"0", L"0");
        } else if (index == 2) {
            const PaletteCalls* calls = MirrorPaletteCalls(kEquipment);
            const auto values = calls != nullptr && calls->actionValues
                                    ? calls->actionValues()
                                    : std::pair<double, double>{0.0, 0.0};
            setPitches(KxComn_RealFormat(values.first, -1, 1),
                       KxComn_RealFormat(values.second, -1, 1));
        }
    }
    NotifyPalette(route->kind, route->paletteId, kCmdSelChange);
    if (page == kPipePage && (id == 12103 || id == 12106 || id == 12107 || id == 12123))
        ApplySpecMaterialRule(bar);
}

// A bar combo box lost the focus: the typed text becomes an item of both lists.
void OnBarComboFocusLoss(CTarvoDlgBar& bar, int id)
{
    const std::wstring& page = bar.PageName();
    const std::wstring listPage = page == kBusDuctPage ? std::wstring(kDuctPage) : page;
    const auto route =
        std::find_if(kTypedRoutes.begin(), kTypedRoutes.end(),
                     [&](const TypedRoute& r) { return r.barId == id && listPage == r.page; });
    if (route == kTypedRoutes.end())
        return;
    const host::WindowHandle combo = bar.Control(id);
    if (!combo.Exists())
        return;
    std::wstring text = combo.Text();
    if (route->typed != Typed::Unchanged) {
        if (route->typed == Typed::IntegerFirst)
            (void)AddNumberItem(combo, text, 0);
        text = NormalisedText(route->typed, text);
        const int index = AddNumberItem(combo, text, 99);
        (void)host::Send(combo, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
    }
    int paletteId = route->paletteId;
    // Without a height list on the page the size goes to the diameter list.
    if (route->kind == kDuct && id == 12104 && !bar.Control(12105).IsVisible())
        paletteId = 405;
    const host::WindowHandle target = MirrorPaletteControl(route->kind, paletteId);
    if (!target.Exists())
        return;
    if (route->into == Into::List) {
        const int index = AddNumberItem(target, text, 99);
        (void)host::Send(target, host::msg::kComboSetCurSel, static_cast<host::WParam>(index));
    }
    target.SetText(text);
    SetPaletteRecord(route->kind, route->record, text);
    if (route->code != 0)
        NotifyPalette(route->kind, paletteId, route->code);
}

// The upper and lower floor-level heights of the risers: numbers only, the upper above the
// lower. A rejected entry is emptied and the reason goes to the command line.
void CheckFloorHeights(CTarvoDlgBar& bar, int id)
{
    const host::WindowHandle edit = bar.Control(id);
    if (!edit.Exists())
        return;
    const auto reject = [&edit](const wchar_t* reason) {
        edit.SetText(L"");
        host::Print(host::Format(L"\n%s", reason));
    };
    const std::wstring text = edit.Text();
    const std::wstring_view allowed = id == 12170 ? L"0123456789-+. " : L"0123456789-+.";
    if (std::any_of(text.begin(), text.end(),
                    [&](wchar_t c) { return allowed.find(c) == std::wstring_view::npos; })) {
        reject(L"数値を入力して下さい。");
        return;
    }
    const std::wstring upper = bar.Control(12170).Text();
    const std::wstring lower = bar.Control(12171).Text();
    if (upper.empty() || lower.empty() || host::WtoF(upper) > host::WtoF(lower))
        return;
    reject(id == 12170 ? L"下高より大きい値を入力して下さい。"
                       : L"上高より小さい値を入力して下さい。");
}

void OnBarEditFocusLoss(CTarvoDlgBar& bar, int id)
{
    const std::wstring& page = bar.PageName();
    const auto copyInto = [&bar, id](int kind, const auto& routes) {
        for (const auto& [barId, paletteId] : routes) {
            if (barId != id)
                continue;
            const host::WindowHandle target = MirrorPaletteControl(kind, paletteId);
            if (!target.Exists())
                return;
            target.SetText(bar.Control(id).Text());
            NotifyPalette(kind, paletteId, kCmdEditKill);
        }
    };
    if (page == kWiringPageName) {
        copyInto(kWiring, kWiringEditRoutes);
    } else if (page == kEquipmentPage && MirrorPalette(kEquipment).Exists()) {
        if (id == 12170 || id == 12171)
            CheckFloorHeights(bar, id);
        else
            copyInto(kEquipment, kEquipmentEditRoutes);
    }
}

void OnBarClick(CTarvoDlgBar& bar, int id)
{
    const std::wstring& page = bar.PageName();
    // After an action of the bar that starts no command the drawing takes the keyboard focus back.
    const bool focusPage = page == kPipePage || page == kDuctPage || page == kWiringPageName;
    const auto route =
        std::find_if(kCheckRoutes.begin(), kCheckRoutes.end(),
                     [&](const CheckRoute& r) { return r.barId == id && page == r.page; });
    if (route != kCheckRoutes.end()) {
        if (const host::WindowHandle button = MirrorPaletteControl(route->kind, route->paletteId);
            button.Exists()) {
            (void)host::Send(button, host::msg::kButtonSetCheck,
                             static_cast<host::WParam>(CheckState(bar.Control(id))));
            NotifyPalette(route->kind, route->paletteId, kCmdClicked);
        }
        if (focusPage)
            tarvo::PostActivateToDocument();
        return;
    }
    if (focusPage || page == kRackPage)
        tarvo::PostActivateToDocument();
}

}  // namespace

}  // namespace tarvo::bar::to_palette

void CTarvoDlgBar::OnCommand(host::WParam wParam, host::LParam /*lParam*/)
{
    const int id = static_cast<int>(host::LowWord(wParam));
    switch (static_cast<int>(host::HighWord(wParam))) {
        case tarvo::bar::to_palette::kCmdSelChange:
            // Edits notify 0x100 and up, so code 1 comes only from lists.
            tarvo::bar::to_palette::OnBarSelection(*this, id);
            break;
        case tarvo::bar::to_palette::kCmdComboKill:
            tarvo::bar::to_palette::OnBarComboFocusLoss(*this, id);
            break;
        case tarvo::bar::to_palette::kCmdEditKill:
            tarvo::bar::to_palette::OnBarEditFocusLoss(*this, id);
            break;
        case tarvo::bar::to_palette::kCmdClicked:
            tarvo::bar::to_palette::OnBarClick(*this, id);
            break;
        default:
            break;
    }
}
