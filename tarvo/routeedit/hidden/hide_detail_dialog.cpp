// Dialog 537: its template, the linetype pictures, the erase and condition rules, and the write
// of the settings on OK.
#include "tarvo/routeedit/hidden/hide_detail_dialog.h"

#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/routeedit/hidden/hide_detail_new_dialog.h"
#include "tarvo/routeedit/hidden/hide_settings_store.h"

#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/image.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>
#include <utility>

namespace {

namespace detail_ids = tarvo::hide_detail;

// Places the linetype list to the right of 消去. The control is not among the template's items;
// OnInit creates it from this rectangle.
constexpr host::RectPx kLinetypeComboDlu{60, 20, 200, 90};
// With the extended conditions the second-condition boxes sit just left of the along column.
constexpr int kSecondBoxLeftShiftPx = 16, kSecondBoxRaisePx = 3, kSecondBoxWiderPx = 30,
              kSecondBoxTallerPx = 8;
constexpr wchar_t kCrossingAcross[] = L"横隠線";  // a ticked second-condition box
constexpr wchar_t kCrossingAlong[] = L"縦隠線";

// Asks the control itself, because the dialog's members do not follow clicks until the data is
// transferred.
bool IsDetailChecked(const host::WindowHandle& button)
{
    return host::Send(button, host::msg::kButtonGetCheck, 0, 0) == host::kChecked;
}

}  // namespace

namespace tarvo::hide_detail {

host::DialogTemplate HideDetailTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = kTemplateId;
    t.caption = L"隠線詳細";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 290, 190};
    const unsigned check = kButtonAutoCheckBox | kTabStop;
    const unsigned radio = kButtonAutoRadio | kTabStop;
    const unsigned edit = kBorder | kEditAutoHScroll | kTabStop;
    // Shared by labels and group boxes, which are not looked up by id later.
    constexpr int kStatic = -1;
    // The order matters: kGroup on the first radio of a row starts its group, and kGroup on the
    // item after the last radio ends it. Without those marks the three rows would act as one set,
    // and choosing a pipe condition would clear the duct one.
    t.items = {
        {kAutoHideCheck, L"Button", L"自動隠線", {8, 6, 80, 16}, check | kGroup},
        {kEraseCheck, L"Button", L"消去", {8, 22, 50, 32}, check},
        {kEquipmentCheck, L"Button", L"機器の場合は高さに関係なく機器で隠線する", {8, 40, 282, 50}, check},
        {kStatic, L"Static", L"単線", {14, 68, 40, 78}},
        {kSingleWidthEdit, L"Edit", L"", {42, 66, 100, 78}, edit | kGroup},
        {kStatic, L"Static", L"複線", {110, 68, 136, 78}},
        {kDoubleWidthEdit, L"Edit", L"", {138, 66, 196, 78}, edit},
        {kStatic, L"Button", L"隠線幅（ｍｍ）", {4, 56, 286, 84}, kButtonGroupBox | kGroup},
        {kPipeRadios[0], L"Button", L"高さ", {30, 100, 66, 110}, radio | kGroup},
        {kPipeRadios[1], L"Button", L"縦", {80, 100, 110, 110}, radio},
        {kPipeRadios[2], L"Button", L"横", {130, 100, 160, 110}, radio},
        {kPipeSecondCheck, L"Button", kCrossingAlong, {236, 100, 276, 110}, check | kGroup},
        {kStatic, L"Button", L"配管", {4, 90, 286, 114}, kButtonGroupBox | kGroup},
        {kDuctRadios[0], L"Button", L"高さ", {30, 126, 66, 136}, radio | kGroup},
        {kDuctRadios[1], L"Button", L"縦", {80, 126, 110, 136}, radio},
        {kDuctRadios[2], L"Button", L"横", {130, 126, 160, 136}, radio},
        {kDuctSecondCheck, L"Button", kCrossingAlong, {236, 126, 276, 136}, check | kGroup},
        {kStatic, L"Button", L"ダクト", {4, 116, 286, 140}, kButtonGroupBox | kGroup},
        {kWiringRadios[0], L"Button", L"高さ", {14, 152, 50, 162}, radio | kGroup},
        {kWiringRadios[1], L"Button", L"縦", {100, 152, 130, 162}, radio},
        {kWiringRadios[2], L"Button", L"横", {160, 152, 190, 162}, radio},
        {kWiringRadios[3], L"Button", L"用途", {210, 152, 250, 162}, radio},
        {kStatic, L"Button", L"配線", {4, 142, 286, 166}, kButtonGroupBox | kGroup},
        {host::kIdOk, L"Button", L"OK", {170, 172, 226, 186}, kButtonDefaultPush | kTabStop | kGroup},
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {230, 172, 286, 186}, kTabStop},
    };
    return t;
}

// Draws a black line one pixel high on white, in row heightPx / 2, so a picture 17 high uses row
// 8. Each dash runs from its first value up to but not including its second: a dash of 4 to 10
// colours six pixels.
host::Bitmap LinetypePreview(std::wstring_view pattern, int widthPx, int heightPx)
{
    host::Bitmap picture(widthPx, heightPx, {255, 255, 255, 255});
    const int middle = heightPx / 2;
    for (const auto& [from, to] : tarvo::LinetypePreviewDashes(pattern, widthPx))
        for (int x = from; x < to; ++x)
            picture.Set(x, middle, {0, 0, 0, 255});
    return picture;
}

}  // namespace tarvo::hide_detail

CHideMngDlg::CHideMngDlg(host::Window* parent)
    : host::Dialog(tarvo::hide_detail::HideDetailTemplate(), parent)
{
}

CHideMngDlg::~CHideMngDlg() = default;

bool CHideMngDlg::OnInit()
{
    m_linetypeBox.Create(Handle(), Template(), kLinetypeComboDlu, detail_ids::kLinetypeCombo,
                         m_linetype);
    const bool focusFirst = host::Dialog::OnInit();
    // The move reads placed rectangles, so it waits until the controls exist.
    if (m_extended)
        MoveForExtendedConditions();
    // The second-condition boxes are shown just with the extended conditions. Their caption
    // depends on the tick, so it is set after the base initialisation and again on each click in
    // OnMessage.
    for (int id : {detail_ids::kPipeSecondCheck, detail_ids::kDuctSecondCheck}) {
        (void)Item(id).Show(m_extended ? host::ShowCommand::Normal : host::ShowCommand::Hide);
        Item(id).SetText(IsDetailChecked(Item(id)) ? kCrossingAcross : kCrossingAlong);
    }
    // Both enabling rules are applied once here, since OnMessage applies them just in answer to
    // clicks.
    FollowErase();
    FollowHeightChoice();
    return focusFirst;
}

void CHideMngDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Check(detail_ids::kAutoHideCheck, m_autoHide);
    exchange.Check(detail_ids::kEraseCheck, m_erase);
    exchange.Check(detail_ids::kEquipmentCheck, m_equipment);
    exchange.RealRange(detail_ids::kSingleWidthEdit, m_singleWidth, 0.0, 99999.0);
    exchange.RealRange(detail_ids::kDoubleWidthEdit, m_doubleWidth, 0.0, 99999.0);
    // A radio row is exchanged through its first id, and the member holds the position in the row:
    // 0 is 高さ, 1 is 縦, 2 is 横, and 3 in the wiring row is 用途.
    exchange.Radio(detail_ids::kPipeRadios[0], m_pipeCondition);
    exchange.Radio(detail_ids::kDuctRadios[0], m_ductCondition);
    exchange.Radio(detail_ids::kWiringRadios[0], m_wiringCondition);
    // Without the extended conditions the hidden boxes are not exchanged, so both members keep the
    // values they were loaded with.
    if (m_extended) {
        exchange.Check(detail_ids::kPipeSecondCheck, m_pipeSecond);
        exchange.Check(detail_ids::kDuctSecondCheck, m_ductSecond);
    }
}

void CHideMngDlg::OnAccept()
{
    if (!TransferData(true))
        return;  // a width out of range has been reported; the dialog stays
    // The linetype does not go through ExchangeData and is fetched here, after the widths have
    // passed, so a refused OK leaves m_linetype as it was.
    m_linetypeBox.TakeChoice(m_linetype);
    End(host::kIdOk);
}

// Lines the pipe and duct rows up with the four columns of the wiring row, which itself stays put.
// The columns are taken from the placed controls, so they are in pixels whatever the dialog units
// come to.
void CHideMngDlg::MoveForExtendedConditions()
{
    const auto placed = [&](int id) { return Item(id).PlacedRect(); };
    const auto toColumn = [&](int id, int left) {
        host::RectPx r = placed(id);
        // The right edge must move first, while r.left still holds the old value. Moving 30 to 66
        // onto column 14 gives a right edge of 50 and keeps the width of 36.
        r.right += left - r.left;
        r.left = left;
        (void)Item(id).Place(r);
    };
    const int heightColumn = placed(detail_ids::kWiringRadios[0]).left;
    const int alongColumn = placed(detail_ids::kWiringRadios[1]).left;
    const int acrossColumn = placed(detail_ids::kWiringRadios[2]).left;
    const int useColumn = placed(detail_ids::kWiringRadios[3]).left;
    const std::pair<const int*, int> groups[] = {
        {detail_ids::kPipeRadios, detail_ids::kPipeSecondCheck},
        {detail_ids::kDuctRadios, detail_ids::kDuctSecondCheck},
    };
    for (const auto& [radios, second] : groups) {
        toColumn(radios[0], heightColumn);
        // The second-condition box follows 高さ, wider and taller than it was drawn.
        const host::RectPx was = placed(second);
        // With the along column at 200, a box 80 wide and 20 high whose top is at 150 goes to left
        // 184, top 147, right 184 + 80 + 30 = 294 and bottom 147 + 20 + 8 = 175.
        const int left = alongColumn - kSecondBoxLeftShiftPx;
        const int top = was.top - kSecondBoxRaisePx;
        (void)Item(second).Place({left, top, left + (was.right - was.left) + kSecondBoxWiderPx,
                                  top + (was.bottom - was.top) + kSecondBoxTallerPx});
        // 縦 takes the wiring row's third column and 横 its fourth, because the second-condition box
        // now occupies the second.
        toColumn(radios[1], acrossColumn);
        toColumn(radios[2], useColumn);
    }
}

// The linetype cannot be chosen while 消去 is ticked; the choice is greyed, not cleared.
void CHideMngDlg::FollowErase()
{
    m_linetypeBox.Enable(!IsDetailChecked(Item(detail_ids::kEraseCheck)));
}

// A second condition can be set just while its row's 高さ radio is chosen. Disabling the box leaves
// its tick, which is still read on OK.
void CHideMngDlg::FollowHeightChoice()
{
    (void)Item(detail_ids::kPipeSecondCheck).Enable(IsDetailChecked(Item(detail_ids::kPipeRadios[0])));
    (void)Item(detail_ids::kDuctSecondCheck).Enable(IsDetailChecked(Item(detail_ids::kDuctRadios[0])));
}

host::LResult CHideMngDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kButtonClicked)) {
        const auto id = static_cast<int>(host::LowWord(m.wParam));
        // The base class handles the click first and its result is what gets returned; the
        // controls are adjusted afterwards.
        const host::LResult result = host::Dialog::OnMessage(m);
        // A click on 消去 or a second-condition box has its own answer. Other buttons, the pipe and
        // duct radios among them, re-read the height choice, which does no harm when nothing
        // changed.
        if (id == detail_ids::kEraseCheck)
            FollowErase();
        else if (id == detail_ids::kPipeSecondCheck || id == detail_ids::kDuctSecondCheck)
            Item(id).SetText(IsDetailChecked(Item(id)) ? kCrossingAcross : kCrossingAlong);
        else
            FollowHeightChoice();
        return result;
    }
    return host::Dialog::OnMessage(m);
}

bool RunHideMngDlg()
{
    // A reference to the settings in use, so the assignments after OK take effect at once. The
    // dialog works on copies in its members.
    tarvo::HideSettings& settings = tarvo::HideConfig();
    CHideMngDlg dialog;
    dialog.m_autoHide = settings.autoHide ? 1 : 0;
    dialog.m_erase = settings.autoHideErase != 0 ? 1 : 0;
    dialog.m_linetype = settings.autoHideLinetype;
    dialog.m_equipment = settings.hideEquipment ? 1 : 0;
    dialog.m_singleWidth = settings.hideWidth1;
    dialog.m_doubleWidth = settings.hideWidth2;
    // Positions in hideConditions: 0 pipe, 1 duct and 2 wiring, then 3 and 4 for the second
    // conditions of pipe and duct. Reading and writing back must use the same positions.
    dialog.m_pipeCondition = settings.hideConditions[0];
    dialog.m_ductCondition = settings.hideConditions[1];
    dialog.m_wiringCondition = settings.hideConditions[2];
    dialog.m_pipeSecond = settings.hideConditions[3];
    dialog.m_ductSecond = settings.hideConditions[4];
    dialog.m_extended = settings.hideAction;
    // Leaving by anything but OK returns before the first assignment, so neither the settings nor
    // their stored copy changes.
    if (dialog.RunModal() != host::kIdOk)
        return false;
    settings.autoHide = dialog.m_autoHide != 0;
    settings.hideWidth1 = dialog.m_singleWidth;
    settings.hideWidth2 = dialog.m_doubleWidth;
    // Comes back as 0 or 1: a stored value of 2 shows as ticked and is saved as 1.
    settings.autoHideErase = dialog.m_erase;
    settings.autoHideLinetype = dialog.m_linetype;
    settings.hideEquipment = dialog.m_equipment != 0;
    settings.hideConditions[0] = dialog.m_pipeCondition;
    settings.hideConditions[1] = dialog.m_ductCondition;
    settings.hideConditions[2] = dialog.m_wiringCondition;
    // The same flag that showed the boxes decides whether their values are taken over.
    if (settings.hideAction) {
        settings.hideConditions[3] = dialog.m_pipeSecond;
        settings.hideConditions[4] = dialog.m_ductSecond;
    }
    (void)tarvo::WriteHideSettings(settings, tarvo::FormatOlderHideConditions(settings));
    // True means the dialog was accepted; the result of the write is not part of it.
    return true;
}

void HideDetailCommand()
{
    // Chooses between the two dialogs by the start of the option value, so "ON" followed by more
    // text also opens the new one. An empty option opens dialog 537.
    if (tarvo::ReadOption(L"HIDE_STAMP").starts_with(L"ON"))
        (void)RunHideMngNewDlg();
    else
        (void)RunHideMngDlg();
}
