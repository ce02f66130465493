/*
 * Runs the 環境設定 dialog, whose two tab pages hold the input until 設定 is pressed and confirmed.
 * OnAccept then sets the order: CheckInput may refuse, WriteAndCollect stores the environment
 * values and gathers them into a HandOver list, WriteOptions stores the options, and HandOverList
 * passes the list on last. A disabled switch is treated in two ways: an environment value is left
 * out of both the settings and the list, while an option is stored as OFF.
 */
#include "AddIn/KXConfig/app/config_ex_dialog.h"

#include "AddIn/KXConfig/app/config_handover.h"
#include "AddIn/KXConfig/app/config_lists.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxconfig {

namespace {

namespace ids = page_ids;
constexpr wchar_t kDialogCaption[] = L"環境設定";
// Where the pages sit in the dialog's client area, in pixels.
constexpr int kPageLeftPx = 20;
constexpr int kPageTopPx = 50;

std::wstring OnOff(bool on)
{
    return on ? L"ON" : L"OFF";
}

bool Enabled(const host::Dialog& page, int id)
{
    return page.Item(id).IsEnabled();
}

std::wstring SelectedText(const host::Dialog& page, int id)
{
    const host::WindowHandle list = page.Item(id);
    const host::LResult index = host::Send(list, host::msg::kComboGetCurSel, 0, 0);
    // A negative index means that nothing is selected; the caller then gets empty text.
    if (index < 0)
        return {};
    const host::LResult length =
        host::Send(list, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index), 0);
    if (length < 0)
        return {};
    // The control also writes a terminating null, so the buffer is one longer than the text and is
    // cut back afterwards: for "3" the length is 1, the buffer 2, the result 1 again.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                     host::LParamFromPointer(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

host::DialogTemplate ConfigExTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = ex_ids::kResource,
                           .caption = kDialogCaption,
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 256, 270}};
    t.items.push_back({ex_ids::kTabs, L"TabStrip", L"", {7, 7, 249, 244}, kTabStop});
    t.items.push_back(
        {host::kIdOk, L"Button", L"設定", {146, 249, 196, 263}, kButtonDefaultPush | kTabStop});
    t.items.push_back({host::kIdCancel, L"Button", L"キャンセル", {199, 249, 249, 263}, kTabStop});
    return t;
}

CConfigExDlg::CConfigExDlg(const std::wstring& mainFile)
    : host::Dialog(ConfigExTemplate(), &host::MainFrame()), m_mainFile(mainFile)
{
}

CConfigExDlg::~CConfigExDlg() = default;

bool CConfigExDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    // The folder is found again at each start: the settings may have changed meanwhile.
    m_settings = std::make_unique<CSettingsTabDlg>(m_mainFile, ProjectDefinitionFolder(m_mainFile));
    m_scales = std::make_unique<CScalesTabDlg>(m_mainFile);
    // The pages are children of the tab control, so that they draw over it; they sit where the
    // dialog's client area puts them.
    (void)m_tabs.Bind(Item(ex_ids::kTabs));
    // The tab control's own position is needed because the pages, as its children, are placed
    // relative to it.
    const host::RectPx tabs = m_tabs.Handle().PlacedRect();
    for (host::Dialog* page : {static_cast<host::Dialog*>(m_settings.get()),
                               static_cast<host::Dialog*>(m_scales.get())}) {
        (void)page->CreateModeless(&m_tabs);
        const host::RectPx own = page->Handle().ClientRect();
        // Turns the wanted place in the dialog into the tab control's coordinates: with the
        // control at 11, 12 the page goes to 20 - 11 = 9 and 50 - 12 = 38, and so appears at 20,
        // 50 in the dialog. The page keeps its own size.
        const int left = kPageLeftPx - tabs.left;
        const int top = kPageTopPx - tabs.top;
        (void)page->Handle().Place({left, top, left + own.right, top + own.bottom});
    }
    (void)m_tabs.InsertItem(0, L"設定１");
    (void)m_tabs.InsertItem(1, L"設定２");
    (void)m_tabs.SetSelection(0);
    ShowPage(0);
    return true;
}

void CConfigExDlg::ShowPage(int tab)
{
    // Keeps the tab strip in step when a page is chosen from code. After a click on a tab the
    // selection already matches and is not set again. An index other than 0 or 1 hides both pages.
    if (m_tabs.Selection() != tab)
        (void)m_tabs.SetSelection(tab);
    (void)m_settings->Handle().Show(tab == 0 ? host::ShowCommand::Show : host::ShowCommand::Hide);
    (void)m_scales->Handle().Show(tab == 1 ? host::ShowCommand::Show : host::ShowCommand::Hide);
}

host::LResult CConfigExDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kNotify) {
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        if (header != nullptr && header->from == Item(ex_ids::kTabs) &&
            header->code == host::notify::kTabSelChange) {
            ShowPage(m_tabs.Selection());
            return 0;
        }
    }
    return host::Dialog::OnMessage(m);
}

// Returns the first refusal found, with the control that should get the focus, or no value when
// the input can be stored. Only the first page is checked; nothing is written here.
std::optional<CConfigExDlg::Refusal> CConfigExDlg::CheckInput() const
{
    const CSettingsTabDlg& page = *m_settings;
    if (Enabled(page, ids::kBossSize)) {
        const std::wstring size = page.Item(ids::kBossSize).Text();
        if (Checked(page, ids::kBoss) && size.empty())
            return Refusal{L"境界口径が設定されていません。", ids::kBossSize};
        // An empty size passes while the switch is off, but a size that was typed must be valid
        // even then, because WriteAndCollect stores it either way.
        if (!size.empty() && !IsValidSize(size))
            return Refusal{kSizeNotWhole, ids::kBossSize};
    }
    if (Enabled(page, ids::kSeparator) && page.Item(ids::kSeparator).Text().empty())
        return Refusal{L"区切り記号が設定されていません。", ids::kSeparator};
    return std::nullopt;
}

// Stores each value and puts it into the list in the same pass, so both hold the same input.
// Switches are stored as ON or OFF but listed as "1" or "0". The list slots are fixed numbers;
// slot 5 is not filled here and keeps what a new HandOver holds.
HandOver CConfigExDlg::WriteAndCollect() const
{
    const CSettingsTabDlg& page = *m_settings;
    const CScalesTabDlg& scales = *m_scales;
    HandOver list;
    // Does the whole job for a plain switch: a disabled control leaves both its stored value and
    // its slot untouched.
    auto flag = [&list](const host::Dialog& on, int id, const wchar_t* key, int item) {
        if (!Enabled(on, id))
            return;
        (void)WriteConfigValue(kEnvSection, key, OnOff(Checked(on, id)));
        list.items[item] = Checked(on, id) ? L"1" : L"0";
    };
    flag(page, ids::kPlusMinus, value::kPlusMinus, 0);
    // One key holds both size and switch, while the list keeps them apart: size 50 with the switch
    // on is stored as "50,ON" and listed as "1" in slot 1 and "50" in slot 2.
    if (Enabled(page, ids::kBoss)) {
        const std::wstring size = page.Item(ids::kBossSize).Text();
        (void)WriteConfigValue(kEnvSection, value::kBoss, size + L"," + OnOff(Checked(page, ids::kBoss)));
        list.items[1] = Checked(page, ids::kBoss) ? L"1" : L"0";
        list.items[2] = size;
    }
    flag(page, ids::kSingleizeMark, value::kSingleizeMark, 3);
    flag(page, ids::kAutoRouteSign, value::kAutoRouteSign, 4);
    if (Enabled(page, ids::kSeparatorOn)) {
        const std::wstring separator = page.Item(ids::kSeparator).Text();
        // Quoted, so that a comma separator survives the comma before the switch.
        (void)WriteConfigValue(kEnvSection, value::kSeparator,
                               L"\"" + separator + L"\"," + OnOff(Checked(page, ids::kSeparatorOn)));
        list.items[6] = Checked(page, ids::kSeparatorOn) ? L"1" : L"0";
        // The list takes the separator without the quotes that the stored value needs.
        list.items[7] = separator;
    }
    // The list takes the text of the selected entry, not its index; without a selection an empty
    // text is both listed and stored.
    if (Enabled(page, ids::kDecimals)) {
        list.items[8] = SelectedText(page, ids::kDecimals);
        (void)WriteConfigValue(kEnvSection, value::kRealAccuracy, list.items[8]);
    }
    if (Enabled(page, ids::kAnnoDecimals)) {
        list.items[9] = SelectedText(page, ids::kAnnoDecimals);
        // The list carries this value twice, in slot 9 and in a member of its own, so both have to
        // be set together.
        list.annoDecimals = list.items[9];
        (void)WriteConfigValue(kEnvSection, value::kRealAccuracyAnno, list.items[9]);
    }
    flag(scales, ids::kLtScale, value::kLtScale, 10);
    flag(scales, ids::kDimScale, value::kDimScale, 11);
    return list;
}

void CConfigExDlg::WriteOptions() const
{
    const CScalesTabDlg& scales = *m_scales;
    // Unlike the flag helper in WriteAndCollect, a disabled box is stored as OFF here, so a
    // setting from an earlier run does not stay on.
    auto onWhenChecked = [&scales](int id) {
        return OnOff(Enabled(scales, id) && Checked(scales, id));
    };
    (void)WriteConfigValue(kOptionSection, option::kDrawAssist, onWhenChecked(ids::kDrawAssist));
    // Ends as one of four texts: "ON", "OFF", or either with ",H" behind it. The height choice is
    // stored even when the switch is off, and a disabled switch gives a plain "OFF" whatever the
    // height box says.
    std::wstring stand = L"OFF";
    if (Enabled(scales, ids::kStandOn)) {
        stand = OnOff(Checked(scales, ids::kStandOn));
        if (Checked(scales, ids::kStandByHeight))
            stand += L",H";
    }
    (void)WriteConfigValue(kOptionSection, option::kStandLength, stand);
    (void)WriteConfigValue(kOptionSection, option::kKeitouMode, onWhenChecked(ids::kKeitou));
}

void CConfigExDlg::OnAccept()
{
    // The question comes before the check. Declining it returns to the open dialog with the input
    // intact and nothing stored.
    if (host::ShowMessageBox(Handle(), L"情報を設定します。", kDialogCaption,
                             host::MessageBoxButtons::OkCancel,
                             host::MessageBoxIcon::Information) != host::kIdOk)
        return;
    // Has to come before the first write: a refusal then leaves the settings as they were, and the
    // dialog stays open at the control in question.
    if (const auto refusal = CheckInput()) {
        (void)host::ShowMessageBox(Handle(), refusal->text, kDialogCaption, host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Warning);
        (void)m_settings->Item(refusal->control).TakeFocus();
        return;
    }
    const HandOver list = WriteAndCollect();
    WriteOptions();
    // The values are stored before the hand-over, so they last when a receiver is missing.
    RefreshSystemMode();
    HandOverList(list);
    End(host::kIdOk);
}

}  // namespace kxconfig
