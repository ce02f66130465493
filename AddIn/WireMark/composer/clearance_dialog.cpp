/*
 * Lets the user edit one number of the ini file in a modal dialog whose template is built in code.
 * Opening resolves the file's path once into m_file, and OK writes to that same path. The number
 * travels as text both ways, and m_value changes only after the write has succeeded, so a caller
 * should read it only after OK.
 */
#include "AddIn/WireMark/composer/clearance_dialog.h"

#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

constexpr wchar_t kClearanceSection[] = L"配線条数";

// The template's size-text-height and mark-scale rows are left out: the dialog ends where their
// separator stood, with the restore, OK and Cancel buttons moved up to it.
host::DialogTemplate ClearanceTemplate()
{
    using namespace host::style;
    using namespace wiremark::clearance;
    host::DialogTemplate t{.id = kResource,
                           .caption = L"詳細設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 170, 48}};
    t.items.push_back({-1, L"Static", L"経路との間隔", {7, 9, 60, 17}});
    t.items.push_back(
        {kEdit, L"Edit", L"", {62, 7, 112, 19}, kBorder | kTabStop | kEditAutoHScroll});
    t.items.push_back({-1, L"Static", L"mm", {116, 9, 130, 17}});
    t.items.push_back(
        {kRestore, L"Button", L"規定値に戻す", {7, 28, 60, 41}, kButtonPush | kTabStop});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {72, 28, 117, 41}, kButtonDefaultPush | kTabStop});
    t.items.push_back(
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {120, 28, 165, 41}, kButtonPush | kTabStop});
    return t;
}

}  // namespace

CDetailDlg2::CDetailDlg2(host::Window* parent) : host::Dialog(ClearanceTemplate(), parent) {}

CDetailDlg2::~CDetailDlg2() = default;

bool CDetailDlg2::OnInit()
{
    m_file = kxcomn::ConfigFilePath();
    // Without a path the box still opens, with the same 1.0 that a missing key gives. OK then ends
    // in the save error, because an empty path is refused before any write.
    const std::wstring text = m_file.empty()
                                  ? std::wstring(L"1.0")
                                  : host::ReadProfileString(m_file, kClearanceSection,
                                                            wiremark::clearance::kKey, L"1.0", 260);
    (void)Item(wiremark::clearance::kEdit).SetText(text);
    return host::Dialog::OnInit();
}

void CDetailDlg2::OnAccept()
{
    // A text that is no number counts as 0, which is accepted.
    const double typed = host::WtoF(Item(wiremark::clearance::kEdit).Text());
    // Returning without End keeps the dialog open with the typed text still in the box.
    if (typed < 0) {
        (void)host::ShowMessageBox(Handle(), L"入力値が不正です。", L"詳細設定");
        return;
    }
    // %g keeps six significant digits, and m_value is read back from this text so that the running
    // value equals the stored one: 1.2345678 is stored as 1.23457 and m_value becomes 1.23457 too.
    const std::wstring stored = host::Format(L"%g", typed);
    if (m_file.empty() ||
        !host::WriteProfileString(m_file, kClearanceSection, wiremark::clearance::kKey, stored)) {
        (void)host::ShowMessageBox(Handle(), L"設定を保存できませんでした。", L"詳細設定",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    m_value = host::WtoF(stored);
    End(host::kIdOk);
}

host::LResult CDetailDlg2::OnMessage(host::Message& m)
{
    // Restore changes the edit box alone. The file and m_value follow only on OK, so Cancel still
    // drops the restored value.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked &&
        static_cast<int>(host::LowWord(m.wParam)) == wiremark::clearance::kRestore) {
        (void)Item(wiremark::clearance::kEdit).SetText(L"1");
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
