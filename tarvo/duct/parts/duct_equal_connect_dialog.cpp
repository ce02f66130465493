// The equal-connection dialog: its two fixed choices, the remembered choice shown again at the
// next opening, and the spacing a choice stands for.
#include "tarvo/duct/parts/duct_equal_connect_dialog.h"

#include "tarvo/common/resources.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog_template.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

namespace equal_ids = tarvo::duct::equal_connect;
namespace equal_ctl = tarvo::duct::controls;

constexpr wchar_t kEqualOneTwoOne[] = L"1:2:1";
// These indices must match the order in which OnInit adds the entries; ShowRemembered selects by
// them.
constexpr int kEqualEvenEntry = 0;
constexpr int kEqualOneTwoOneEntry = 1;

std::wstring EqualEvenText()
{
    // The list entry and the comparisons both take the text from here, so a remembered choice is
    // recognised whatever wording the resource holds.
    return tarvo::LoadText(tarvo::res::kEqualWidthEven);
}

bool EqualOrmundVariant()
{
    return tarvo::duct::DuctPaletteGlobals().ormundVariant;
}

// Main thread only; lives while the plug-in is loaded.
std::wstring& EqualRememberedText()
{
    // Created empty at the first call and handed out by reference: the dialog,
    // RememberedEqualConnectText and ResetEqualConnectChoice all work on this one string.
    static std::wstring text;
    return text;
}

}  // namespace

namespace tarvo::duct::equal_connect {

host::DialogTemplate DuctEqualConnectTemplate()
{
    using namespace host::style;
    host::DialogTemplate t;
    t.id = equal_ids::kTemplateId;
    t.caption = L"ダクト機器均等割り";
    t.style = kPopup | kCaption | kSysMenu;
    t.rectDlu = {0, 0, 140, 52};
    t.items = {
        {equal_ids::kWidthLabel, L"Static", L"均等幅：", {8, 10, 44, 20}},
        {equal_ids::kWidthList,
         L"ComboBox",
         L"",
         {46, 8, 132, 70},
         kComboDropDown | kVScroll | kTabStop},
        {equal_ids::kWidthEdit, L"Edit", L"", {46, 8, 132, 20}, kBorder | kEditAutoHScroll},
        {host::kIdOk, L"Button", L"OK", {26, 30, 76, 44}, kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", {82, 30, 132, 44}, kTabStop},
    };
    return t;
}

}  // namespace tarvo::duct::equal_connect

CDuctEqualConnectDlg::CDuctEqualConnectDlg(host::Window* parent)
    : host::Dialog(tarvo::duct::equal_connect::DuctEqualConnectTemplate(), parent)
{
}

CDuctEqualConnectDlg::~CDuctEqualConnectDlg() = default;

void CDuctEqualConnectDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(equal_ids::kWidthEdit, m_strEdit);
    exchange.Text(equal_ids::kWidthList, m_strList);
}

bool CDuctEqualConnectDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    const host::WindowHandle edit = Item(equal_ids::kWidthEdit);
    // The edit covers the same place as the closed list (both start at 46, 8 and end at 132), so
    // it is hidden and disabled to leave the list usable.
    equal_ctl::Show(edit, false);
    equal_ctl::Enable(edit, false);
    const host::WindowHandle list = Item(equal_ids::kWidthList);
    equal_ctl::Show(list, true);
    // Emptied first, so that the two entries added below get the indices 0 and 1.
    equal_ctl::Reset(list);
    (void)equal_ctl::Add(list, EqualEvenText());
    (void)equal_ctl::Add(list, kEqualOneTwoOne);
    // Has to follow the adding of the entries, because it selects by index.
    ShowRemembered();
    return true;
}

void CDuctEqualConnectDlg::ShowRemembered()
{
    const host::WindowHandle list = Item(equal_ids::kWidthList);
    std::wstring& remembered = EqualRememberedText();
    // Without a remembered text the variant decides the entry. Its text is then remembered, so
    // later openings follow the text and no longer the variant, until the choice is reset.
    if (remembered.empty()) {
        equal_ctl::Select(list, EqualOrmundVariant() ? kEqualOneTwoOneEntry : kEqualEvenEntry);
        remembered = equal_ctl::SelectedText(list);
    } else {
        const double width = host::WtoF(remembered.c_str());
        // The branches show what EqualConnectSpacing makes of the text: "-5" selects "1:2:1",
        // "250" is shown as typed, "0" or "abc" selects the even entry. "1:2:1" itself reads as 1
        // and is put back as text. The remembered string is not rewritten here, so it can still be
        // "-5" while the list shows "1:2:1".
        if (host::EqualCaseless(remembered, EqualEvenText()))
            equal_ctl::Select(list, kEqualEvenEntry);
        else if (width < 0.0)
            equal_ctl::Select(list, kEqualOneTwoOneEntry);
        else if (width != 0.0)
            (void)list.SetText(remembered);
        else
            equal_ctl::Select(list, kEqualEvenEntry);
    }
    equal_ctl::Enable(list, true);
}

host::LResult CDuctEqualConnectDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kCommand &&
        host::LowWord(m.wParam) == static_cast<unsigned>(equal_ids::kWidthList) &&
        host::HighWord(m.wParam) == static_cast<unsigned>(host::notify::kComboKillFocus)) {
        // Stored as soon as the focus leaves the list, so the choice is remembered whether the
        // dialog then ends with OK or Cancel. An emptied list brings back the variant's default
        // through ShowRemembered.
        EqualRememberedText() = Item(equal_ids::kWidthList).Text();
        ShowRemembered();
        return 0;
    }
    return host::Dialog::OnMessage(m);
}

namespace tarvo::duct {

double EqualConnectSpacing(const std::wstring& text, bool ormund)
{
    // The same default that ShowRemembered selects for an empty text, so callers get the right
    // spacing even if the dialog was never opened.
    if (text.empty())
        return ormund ? -1.0 : 0.0;
    if (host::EqualCaseless(text, EqualEvenText()))
        return 0.0;
    const double width = host::WtoF(text.c_str());
    // "1:2:1" must be compared before the number is used, since it would read as a width of 1.
    // "-20" also gives -1, while "300" goes on to return 300.
    if (host::EqualCaseless(text, kEqualOneTwoOne) || width < 0.0)
        return -1.0;
    return width;
}

std::wstring& RememberedEqualConnectText()
{
    // A live reference: text written through it is what the next opening shows.
    return EqualRememberedText();
}

void ResetEqualConnectChoice()
{
    EqualRememberedText().clear();
}

}  // namespace tarvo::duct
