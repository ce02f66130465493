// The adjustment dialog: the value shown and read back in the number format of the real-number
// precision setting, so that what the user sees is what the caller gets.
#include "tarvo/duct/parts/duct_adjust_dialog.h"

#include "kxcomn/data/string_utils.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>

namespace {

namespace adjust_ids = tarvo::duct::duct_adjust;

// The value as the precision setting formats it, rounded.
std::wstring DuctAdjustText(double value)
{
    // The precision is read from the options at each call, so a changed setting takes effect the
    // next time a value is formatted.
    return kxcomn::FormatLength(value, tarvo::duct::DuctOptions().realDecimals, true);
}

// A text that does not start with a number reads as 0.
double DuctAdjustNumber(const std::wstring& text)
{
    return host::WtoF(text.c_str());
}

}  // namespace

namespace tarvo::duct::duct_adjust {

host::DialogTemplate DuctAdjustTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = adjust_ids::kTemplateId;
    t.caption = L"上下引出配置位置調整";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 170, 92};
    // Each rectangle holds left, top, right, bottom in the units of rectDlu: OK at {56, 70, 106,
    // 84} is 50 wide and 14 high.
    t.items = {
        {adjust_ids::kValueLabel, L"Static", L"調整値：", {8, 10, 44, 20}},
        {adjust_ids::kValueEdit,
         L"Edit",
         L"",
         {46, 8, 120, 20},
         kBorder | kEditAutoHScroll | kTabStop},
        {adjust_ids::kCentreNote, L"Static", L"0=経路の中心", {8, 28, 162, 38}},
        {adjust_ids::kPlusNote, L"Static", L"ﾌﾟﾗｽ値=角度に対し90°方向", {8, 40, 162, 50}},
        {adjust_ids::kMinusNote, L"Static", L"ﾏｲﾅｽ値=角度に対し270°方向", {8, 52, 162, 62}},
        {host::kIdOk, L"Button", L"OK", {56, 70, 106, 84}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", {112, 70, 162, 84}, kTabStop},
    };
    return t;
}

}  // namespace tarvo::duct::duct_adjust

CDuctAdjustDlg::CDuctAdjustDlg(host::Window* parent) : host::Dialog(tarvo::duct::duct_adjust::DuctAdjustTemplate(), parent) {}

CDuctAdjustDlg::~CDuctAdjustDlg() = default;

int CDuctAdjustDlg::DoModal(double value)
{
    // Set before the dialog runs, because OnInit takes the starting value from m_value. After
    // Cancel the member holds that starting value as formatted, so the caller must go by the
    // return code.
    m_value = value;
    return RunModal();
}

bool CDuctAdjustDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    const std::wstring shown = DuctAdjustText(m_value);
    // Read back from the shown text, so the member loses the same digits as the display: formatted
    // to two decimals, 12.344 is shown as 12.34 and m_value becomes 12.34.
    m_value = DuctAdjustNumber(shown);
    (void)Item(adjust_ids::kValueEdit).SetText(shown);
    return true;
}

void CDuctAdjustDlg::OnAccept()
{
    // An empty or non-numeric text gives 0, the route centre, and the dialog still closes with OK.
    m_value = DuctAdjustNumber(Item(adjust_ids::kValueEdit).Text());
    End(host::kIdOk);
}

host::LResult CDuctAdjustDlg::OnMessage(host::Message& m)
{
    // The low word of wParam is the control id and the high word its notification: this catches
    // the value edit losing the focus.
    if (m.id == host::msg::kCommand &&
        host::LowWord(m.wParam) == static_cast<unsigned>(adjust_ids::kValueEdit) &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kEditKillFocus)) {
        // Parsing and formatting again replaces the typed text by its normal form, so "abc" turns
        // into the formatted 0. m_value stays as it is here; OnAccept reads the edit.
        const host::WindowHandle edit = Item(adjust_ids::kValueEdit);
        (void)edit.SetText(DuctAdjustText(DuctAdjustNumber(edit.Text())));
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
