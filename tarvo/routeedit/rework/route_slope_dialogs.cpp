// The "勾配設定" dialogs: their templates, the start worked out from the run, and OK sloping it.
#include "tarvo/routeedit/rework/route_slope_dialogs.h"

#include "tarvo/common/settings_access.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/slope_values.h"
#include "tarvo/routeedit/rework/number_texts.h"
#include "tarvo/routeedit/rework/route_slope_lump.h"
#include "tarvo/routeedit/rework/route_slope_values.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <array>
#include <iterator>
#include <optional>

namespace {

namespace ids = tarvo::routeedit::route_slope;

// The slopes offered when heights may take decimals, and the template's own list otherwise.
constexpr std::array<const wchar_t*, 10> kDecimalSlopes = {
    L"1/1", L"1/50", L"1/75", L"1/100", L"1/200", L"-1/1", L"-1/50", L"-1/75", L"-1/100", L"-1/200"};
// The last entry is no fraction; its text goes to ReadLumpSlope on OK like the others.
constexpr std::array<const wchar_t*, 6> kWholeSlopes = {L"1/1",   L"1/50",  L"1/75",
                                                        L"1/100", L"1/200", L"ｸﾘｱ"};
// Zero-based, and used for both lists, so "1/100" must stay fourth in each.
constexpr int kFirstSelection = 3;  // "1/100"

// Anything but exactly "ON", an unset option included, counts as off.
bool DecimalHeights()
{
    return tarvo::ReadOption(L"SLOPE_VALFLOAT") == L"ON";
}

// At most four decimals, without the zeros at the end: 2.5 goes through "2.5000" to "2.5".
std::wstring HeightText(double height)
{
    std::wstring text = host::Format(L"%.4f", height);
    TrimTrailingZeros(text);
    // A tiny negative height such as -0.00001 formats as "-0.0000" and would show as "-0".
    return text == L"-0" ? L"0" : text;
}

// Builds both dialogs from one layout; only the second row differs, a slope combo for the lump
// dialog and an end height edit for the single one. It runs as an argument of the base
// constructor, before the dialog's own members exist, so it may not depend on them.
host::DialogTemplate SlopeTemplate(bool lump)
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = lump ? ids::kLumpTemplateId : ids::kIndividualTemplateId;
    t.caption = ids::kCaption;
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 160, 70};
    const unsigned edit = kBorder | kEditAutoHScroll | kTabStop;
    // Only the lump dialog with decimal heights lets the user type a slope that is not listed;
    // otherwise the combo is a pure list.
    const unsigned combo = (lump && DecimalHeights() ? kComboDropDown : kComboDropList) |
                           kVScroll | kTabStop;
    constexpr int kStatic = -1;
    t.items = {
        {kStatic, L"Static", L"基準値", {8, 10, 56, 20}},
        {ids::kStartHeightEdit, L"Edit", L"", {60, 8, 152, 20}, edit | kGroup},
    };
    if (lump) {
        t.items.push_back({kStatic, L"Static", L"勾配", {8, 28, 56, 38}});
        // The rectangle's height includes the opened list, which is why it runs past the bottom of
        // the dialog.
        t.items.push_back({ids::kSlopeCombo, L"ComboBox", L"", {60, 26, 152, 100}, combo});
    } else {
        t.items.push_back({kStatic, L"Static", L"設定値", {8, 28, 56, 38}});
        t.items.push_back({ids::kEndHeightEdit, L"Edit", L"", {60, 26, 152, 38}, edit});
    }
    t.items.push_back({host::kIdOk,
                       L"Button",
                       L"OK",
                       {40, 48, 94, 62},
                       kButtonDefaultPush | kTabStop | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {98, 48, 152, 62}, kTabStop});
    return t;
}

// The start of the run and its height, and whether the start piece already slopes.
template <class Dialog>
void TakeRunStart(Dialog& dialog, bool& sloped)
{
    // The cut run replaces the dialog's list first, so the start, the end height, the length and
    // the sloping on OK all work on the same parts.
    dialog.routeParts = tarvo::routeedit::RunBeforeStand(dialog.routeParts);
    // Without a start, the height, the point and the sloped flag keep the values they had.
    const auto start = tarvo::routeedit::RunStart(dialog.routeParts);
    if (!start)
        return;
    dialog.startHeight = start->height;
    dialog.startPoint = start->point;
    sloped = start->sloped;
}

// Called from OnInit, since the edit box does not exist yet while the constructor runs.
void ShowStartHeight(const host::Dialog& dialog, double height, bool sloped)
{
    dialog.Item(ids::kStartHeightEdit).SetText(HeightText(height));
    // A run that already slopes keeps the height its slope gives at the start.
    (void)dialog.Item(ids::kStartHeightEdit).Enable(!sloped);
}

}  // namespace

CSlopeIndividual::CSlopeIndividual(const host::ObjectIdList& route,
                                   const host::ObjectIdList& others, host::Window* parent)
    : host::Dialog(SlopeTemplate(false), parent), routeParts(route), otherParts(others)
{
    TakeRunStart(*this, m_startSloped);
    // Must follow TakeRunStart, which cuts routeParts; a run that yields no end height starts from
    // 0.
    endHeight = tarvo::routeedit::RunEndHeight(routeParts).value_or(0.0);
}

bool CSlopeIndividual::OnInit()
{
    ShowStartHeight(*this, startHeight, m_startSloped);
    Item(ids::kEndHeightEdit).SetText(HeightText(endHeight));
    return true;
}

// Works in two passes: both texts are parsed first, and the members are written only when both are
// numbers. With "2.5" and "abc" the message names 設定値, the focus goes to that box, the dialog
// stays open and startHeight is unchanged.
void CSlopeIndividual::OnAccept()
{
    // A height that is no number would otherwise be read as 0 and pull the whole run there.
    struct Entry {
        int id;
        const wchar_t* title;
        double* value;
    };
    const Entry entries[] = {{ids::kStartHeightEdit, L"基準値", &startHeight},
                             {ids::kEndHeightEdit, L"設定値", &endHeight}};
    double values[2] = {};
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        // The disabled start box is read as well, so a start height the user cannot edit still
        // comes back rounded to the four decimals shown: 12.34567 returns as 12.3457.
        const std::optional<double> value = host::ParseRealStrict(Item(entries[i].id).Text());
        if (!value) {
            (void)host::ShowMessageBox(
                Handle(), host::Format(L"[%s]には、数値を入力してください。", entries[i].title),
                ids::kCaption, host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
            Item(entries[i].id).TakeFocus();
            return;
        }
        values[i] = *value;
    }
    for (std::size_t i = 0; i < std::size(entries); ++i)
        *entries[i].value = values[i];
    // Uses the heights just stored, so it must come after the loop above.
    const double slope = tarvo::routeedit::SlopeBetweenHeights(
        startHeight, endHeight, tarvo::routeedit::RunLength(routeParts));
    // The side stands are added only for this call; the length above is taken from the run without
    // them.
    PipeComn_SetSlopeValues(CPipeRoot{},
                            tarvo::routeedit::RunWithSideStands(routeParts, otherParts),
                            startPoint, startHeight, slope);
    End(host::kIdOk);
}

CSlopeLump::CSlopeLump(const host::ObjectIdList& route, const host::ObjectIdList& others,
                       host::Window* parent)
    : host::Dialog(SlopeTemplate(true), parent), routeParts(route), otherParts(others)
{
    TakeRunStart(*this, m_startSloped);
}

// Fills the combo at run time, as the template carries no entries. The list follows the same
// option as the combo style in SlopeTemplate, so the typed entry and the decimal slopes go
// together.
bool CSlopeLump::OnInit()
{
    ShowStartHeight(*this, startHeight, m_startSloped);
    const host::WindowHandle combo = Item(ids::kSlopeCombo);
    const auto add = [&](const wchar_t* text) {
        (void)host::Send(combo, host::msg::kComboAddString, 0, reinterpret_cast<host::LParam>(text));
    };
    if (DecimalHeights())
        for (const wchar_t* text : kDecimalSlopes)
            add(text);
    else
        for (const wchar_t* text : kWholeSlopes)
            add(text);
    (void)host::Send(combo, host::msg::kComboSetCurSel, kFirstSelection, 0);
    return true;
}

void CSlopeLump::OnAccept()
{
    startHeight = host::WtoF(Item(ids::kStartHeightEdit).Text());
    // Read as text rather than by selection index, because an editable combo may hold a slope that
    // matches no entry.
    const std::wstring text = Item(ids::kSlopeCombo).Text();
    const tarvo::routeedit::LumpSlopeReading reading = tarvo::routeedit::ReadLumpSlope(text);
    // An empty slope means refusal; the reading brings its own message, and the dialog stays open
    // with no part changed.
    if (!reading.slope) {
        (void)host::ShowMessageBox(Handle(), reading.refusal, ids::kCaption,
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return;
    }
    slope = *reading.slope;
    // The 3D side is suspended while the run's parts change and resumed right after. The two calls
    // form a pair: a return added between them would leave it suspended.
    KxceComn_Suspend3D(1, false);
    tarvo::routeedit::ApplyLumpSlope(routeParts, otherParts, startPoint, startHeight, slope,
                                     doneParts);
    KxceComn_Suspend3D(0, true);
    End(host::kIdOk);
}
