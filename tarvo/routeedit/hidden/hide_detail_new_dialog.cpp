// Dialog 910: its template, the rules shown as priority boxes with a direction, the laying-place
// order, the tool's area choices, and the write of the settings on OK.
#include "tarvo/routeedit/hidden/hide_detail_new_dialog.h"

#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/common/resources.h"
#include "tarvo/routeedit/hidden/hide_detail_dialog.h"
#include "tarvo/routeedit/hidden/hide_place_dialog.h"
#include "tarvo/routeedit/hidden/hide_settings_store.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <optional>
#include <string>

namespace {

namespace hide_new_detail_ids = tarvo::hide_detail_new;
namespace hide_older_detail_ids = tarvo::hide_detail;

// Lets the user edit the hidden-line settings on a copy and hands them over only on OK.
// RunHideMngNewDlg fills the dialog from HideConfig, OnInit turns the stored condition numbers
// into m_rules and builds the linetype combo, and ExchangeData moves values between members and
// controls. OnAccept checks the input, turns m_rules back into condition numbers and closes;
// RunHideMngNewDlg then updates the shared settings and writes the files. ShowHideRule and
// TakeHideRule are two directions of one mapping and must change together.
constexpr host::RectPx kNewLinetypeComboDlu{60, 20, 200, 90};

bool IsNewDetailChecked(const host::WindowHandle& button)
{
    return host::Send(button, host::msg::kButtonGetCheck, 0, 0) == host::kChecked;
}

}  // namespace

namespace tarvo::hide_detail_new {

host::DialogTemplate HideDetailNewTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"隠線詳細";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 290, 222};
    const unsigned check = kButtonAutoCheckBox | kTabStop;
    const unsigned radio = kButtonAutoRadio | kTabStop;
    const unsigned edit = kBorder | kEditAutoHScroll | kTabStop;
    constexpr int kStatic = -1;
    // ExchangeData names only the first radio of each group, so a radio's value is its place
    // counted from the kGroup item: 縦隠線 is 0 and 横隠線 is 1. The next kGroup item ends the run, so
    // reordering these lines or dropping a kGroup changes what is stored. The linetype combo is
    // not listed because OnInit creates it.
    t.items = {
        {hide_older_detail_ids::kAutoHideCheck, L"Button", L"自動隠線", {8, 6, 80, 16}, check | kGroup},
        {hide_older_detail_ids::kEraseCheck, L"Button", L"消去", {8, 22, 50, 32}, check},
        {hide_older_detail_ids::kEquipmentCheck, L"Button", L"機器の場合は高さに関係なく機器で隠線する", {8, 40, 282, 50}, check},
        {kStatic, L"Static", L"単線", {14, 68, 40, 78}},
        {hide_older_detail_ids::kSingleWidthEdit, L"Edit", L"", {42, 66, 100, 78}, edit | kGroup},
        {kStatic, L"Static", L"複線", {110, 68, 136, 78}},
        {hide_older_detail_ids::kDoubleWidthEdit, L"Edit", L"", {138, 66, 196, 78}, edit},
        {kStatic, L"Button", L"隠線幅(mm)", {4, 56, 286, 84}, kButtonGroupBox | kGroup},
        {kPipeHeightFirstCheck, L"Button", L"高さ優先", {14, 100, 70, 110}, check | kGroup},
        {kPipeRadios[0], L"Button", L"縦隠線", {80, 100, 130, 110}, radio | kGroup},
        {kPipeRadios[1], L"Button", L"横隠線", {140, 100, 190, 110}, radio},
        {kStatic, L"Button", L"配管", {4, 90, 286, 114}, kButtonGroupBox | kGroup},
        {kDuctHeightFirstCheck, L"Button", L"高さ優先", {14, 126, 70, 136}, check | kGroup},
        {kDuctRadios[0], L"Button", L"縦隠線", {80, 126, 130, 136}, radio | kGroup},
        {kDuctRadios[1], L"Button", L"横隠線", {140, 126, 190, 136}, radio},
        {kStatic, L"Button", L"ダクト", {4, 116, 286, 140}, kButtonGroupBox | kGroup},
        {kWiringPlaceCheck, L"Button", L"敷設場所", {14, 152, 70, 162}, check | kGroup},
        {kWiringRadios[0], L"Button", L"縦隠線", {80, 152, 130, 162}, radio | kGroup},
        {kWiringRadios[1], L"Button", L"横隠線", {140, 152, 190, 162}, radio},
        {kUnusedPlaceRadio, L"Button", L"敷設場所", {180, 152, 234, 162}, radio | kGroup},
        {kPlaceOrderButton, L"Button", L"優先設定", {236, 150, 282, 164}, kTabStop | kGroup},
        {kStatic, L"Button", L"配線", {4, 142, 286, 166}, kButtonGroupBox | kGroup},
        {kAreaRadios[0], L"Button", L"対角指示", {14, 178, 70, 188}, radio | kGroup},
        {kAreaRadios[1], L"Button", L"3点指示", {80, 178, 130, 188}, radio},
        {kStatic, L"Button", L"隠線領域", {4, 168, 140, 192}, kButtonGroupBox | kGroup},
        {kSelectTargetsCheck, L"Button", L"隠線対象指定", {150, 178, 230, 188}, check | kGroup},
        {host::kIdOk, L"Button", L"OK", {170, 202, 226, 216}, kButtonDefaultPush | kTabStop | kGroup},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {230, 202, 286, 216}, kTabStop},
    };
    return t;
}

ShownHideRule ShowHideRule(int condition, int second, int priorityCondition)
{
    // Any other condition shows as an unticked box, where only 1 gives 縦隠線. For pipes (priority 0)
    // condition 2 gives {0, 1}; for wiring (priority 3) condition 3 with second 1 gives {1, 1}.
    if (condition == priorityCondition)
        return {1, second == 1 ? 1 : 0};
    return {0, condition == 1 ? 0 : 1};
}

std::array<int, 2> TakeHideRule(const ShownHideRule& shown, int priorityCondition)
{
    // With the box ticked the direction becomes the second condition, so {1, 1} for wiring gives
    // {3, 1}. Without it the direction is the condition itself and the second is 0, so {0, 1}
    // gives {2, 0}.
    if (shown.priority != 0)
        return {priorityCondition, shown.across != 0 ? 1 : 0};
    return {shown.across != 0 ? 2 : 1, 0};
}

}  // namespace tarvo::hide_detail_new

CHideMngNewDlg::CHideMngNewDlg(host::Window* parent)
    : host::Dialog(tarvo::hide_detail_new::HideDetailNewTemplate(), parent)
{
}

CHideMngNewDlg::~CHideMngNewDlg() = default;

bool CHideMngNewDlg::OnInit()
{
    m_autoHide = settings.autoHide ? 1 : 0;
    m_erase = settings.autoHideErase != 0 ? 1 : 0;
    m_equipment = settings.hideEquipment ? 1 : 0;
    const auto& c = settings.hideConditions;
    // Indexes 3 and 4 hold the second conditions of pipes and ducts; wiring, at index 2, pairs
    // with hideWiringFallback instead.
    m_rules = {hide_new_detail_ids::ShowHideRule(c[0], c[3], 0),
               hide_new_detail_ids::ShowHideRule(c[1], c[4], 0),
               hide_new_detail_ids::ShowHideRule(c[2], settings.hideWiringFallback, 3)};
    // Create may replace a linetype missing from its list by the first entry. That changes only
    // this dialog's copy, so Cancel drops it too.
    m_linetypeBox.Create(Handle(), Template(), kNewLinetypeComboDlu,
                         hide_older_detail_ids::kLinetypeCombo, settings.autoHideLinetype);
    const bool focusFirst = host::Dialog::OnInit();
    (void)Item(hide_new_detail_ids::kUnusedPlaceRadio).Show(host::ShowCommand::Hide);
    // FollowErase reads the 消去 box, not m_erase, so it comes after the base OnInit.
    FollowErase();
    return focusFirst;
}

void CHideMngNewDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Check(hide_older_detail_ids::kAutoHideCheck, m_autoHide);
    exchange.Check(hide_older_detail_ids::kEraseCheck, m_erase);
    exchange.Check(hide_older_detail_ids::kEquipmentCheck, m_equipment);
    // The widths are bound straight to the settings copy, so OnAccept has no later step for them,
    // and a refused transfer leaves the shared settings as they were.
    exchange.RealRange(hide_older_detail_ids::kSingleWidthEdit, settings.hideWidth1, 0.0, 99999.0);
    exchange.RealRange(hide_older_detail_ids::kDoubleWidthEdit, settings.hideWidth2, 0.0, 99999.0);
    exchange.Check(hide_new_detail_ids::kPipeHeightFirstCheck, m_rules[0].priority);
    exchange.Radio(hide_new_detail_ids::kPipeRadios[0], m_rules[0].across);
    exchange.Check(hide_new_detail_ids::kDuctHeightFirstCheck, m_rules[1].priority);
    exchange.Radio(hide_new_detail_ids::kDuctRadios[0], m_rules[1].across);
    exchange.Check(hide_new_detail_ids::kWiringPlaceCheck, m_rules[2].priority);
    exchange.Radio(hide_new_detail_ids::kWiringRadios[0], m_rules[2].across);
    exchange.Radio(hide_new_detail_ids::kAreaRadios[0], area);
    exchange.Check(hide_new_detail_ids::kSelectTargetsCheck, selectTargets);
}

void CHideMngNewDlg::OnAccept()
{
    if (!TransferData(true))
        return;  // a width out of range has been reported; the dialog stays
    // The places are checked here even if the order dialog was not opened, since the list may come
    // straight from the stored settings. The first name with a problem ends the attempt and keeps
    // the dialog open; an empty list passes.
    for (const std::wstring& place : places)
        if (const std::optional<std::wstring> problem = tarvo::LayingPlaceNameProblem(place)) {
            (void)host::ShowMessageBox(Handle(), *problem, tarvo::LoadText(tarvo::res::kCaption),
                                       host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
            return;
        }
    // The choice is taken even while 消去 has the combo disabled, so the linetype is kept for when
    // erasing is turned off.
    m_linetypeBox.TakeChoice(settings.autoHideLinetype);
    settings.autoHide = m_autoHide != 0;
    settings.autoHideErase = m_erase;
    settings.hideEquipment = m_equipment != 0;
    const auto pipe = hide_new_detail_ids::TakeHideRule(m_rules[0], 0);
    const auto duct = hide_new_detail_ids::TakeHideRule(m_rules[1], 0);
    const auto wiring = hide_new_detail_ids::TakeHideRule(m_rules[2], 3);
    // The order must match the indexes OnInit reads. Pipes {1, 1}, ducts {0, 0} and wiring {1, 0}
    // become {0, 1, 3, 1, 0}, with a wiring fallback of 0.
    settings.hideConditions = {pipe[0], duct[0], wiring[0], pipe[1], duct[1]};
    settings.hideWiringFallback = wiring[1];
    (void)tarvo::WriteHideChoice(tarvo::kHideAreaChoice, area == 0 ? L"0" : L"1");
    (void)tarvo::WriteHideChoice(tarvo::kHideSelectChoice, selectTargets != 0 ? L"1" : L"0");
    End(host::kIdOk);
}

void CHideMngNewDlg::FollowErase()
{
    m_linetypeBox.Enable(!IsNewDetailChecked(Item(hide_older_detail_ids::kEraseCheck)));
}

host::LResult CHideMngNewDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        const auto id = static_cast<int>(host::LowWord(m.wParam));
        if (id == hide_new_detail_ids::kPlaceOrderButton) {
            // The new order is taken back only on OK. It then waits in places and reaches the
            // shared settings only if this dialog is closed with OK as well.
            CHidePlaceDlg order(places, this);
            if (order.RunModal() == host::kIdOk)
                places = order.Places();
            return 0;
        }
        // The base handles the click first and its result is kept for the return; FollowErase then
        // sees the box in its new state.
        const host::LResult result = host::Dialog::OnMessage(m);
        if (id == hide_older_detail_ids::kEraseCheck)
            FollowErase();
        return result;
    }
    return host::Dialog::OnMessage(m);
}

bool RunHideMngNewDlg()
{
    tarvo::HideSettings& kept = tarvo::HideConfig();
    CHideMngNewDlg dialog;
    dialog.settings = kept;
    dialog.places = kept.wiringHideTable;
    const std::optional<std::wstring> area = tarvo::ReadHideChoice(tarvo::kHideAreaChoice);
    // A missing entry or any text but "0" selects 1, 3点指示. The target box below works the other
    // way: only "1" ticks it, so a missing entry leaves it off.
    dialog.area = area && *area == L"0" ? 0 : 1;
    const std::optional<std::wstring> select = tarvo::ReadHideChoice(tarvo::kHideSelectChoice);
    dialog.selectTargets = select && *select == L"1" ? 1 : 0;
    if (dialog.RunModal() != host::kIdOk)
        return false;
    const tarvo::HideSettings& chosen = dialog.settings;
    kept.hideWidth1 = chosen.hideWidth1;
    kept.hideWidth2 = chosen.hideWidth2;
    kept.hideConditions = chosen.hideConditions;
    kept.hideWiringFallback = chosen.hideWiringFallback;
    // The new order is in dialog.places; chosen.wiringHideTable still has the list the dialog
    // opened with.
    kept.wiringHideTable = dialog.places;
    kept.autoHide = chosen.autoHide;
    kept.autoHideErase = chosen.autoHideErase;
    kept.autoHideLinetype = chosen.autoHideLinetype;
    kept.hideEquipment = chosen.hideEquipment;
    // A failure here does not stop the rest: after the message the other settings are still
    // written and the result is still true.
    if (const std::optional<std::wstring> problem = tarvo::WriteLayingPlaces(kept.wiringHideTable))
        (void)host::ShowMessageBox({}, *problem, tarvo::LoadText(tarvo::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
    (void)tarvo::WriteHideSettings(kept);
    return true;
}
