/*
 * Lets the user edit the three text measures of the size table. The template supplies the
 * controls, OnInit fills them from the settings file or from fixed values, and OnAccept checks the
 * entries, puts them into the public members and writes them back. The path found in OnInit is
 * kept in m_settingsFile and decides whether OnAccept writes, so OnInit has to run first. The
 * fields show hundredths of the stored numbers, and both methods convert by the factor 100.
 */
#include "AddIn/KXOStdInfo/settings/setup_dialog.h"

#include "AddIn/KXOStdInfo/settings/std_settings.h"
#include "AddIn/KXOStdInfo/ui/dialog_items.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/ui/button.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/messages.h"

namespace kxostd {

host::DialogTemplate SetupDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = setup_ids::kResource,
                           .caption = L"ｻｲｽﾞ表の設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 95, 109}};
    const unsigned edit = kEditRight | kBorder | kTabStop;
    // The group boxes come last: the first items of a template lie on top.
    t.items = {
        Label(L"高さ", 9, 18, 36, 9),
        Item(setup_ids::kHeight, L"Edit", L"", 48, 15, 36, 12, edit),
        Label(L"幅", 9, 30, 36, 9),
        Item(setup_ids::kWidth, L"Edit", L"", 48, 30, 36, 12, edit),
        Label(L"行間隔", 9, 64, 36, 9),
        Item(setup_ids::kLineSpacing, L"Edit", L"", 48, 61, 36, 12, edit),
        Item(host::kIdOk, L"Button", L"OK", 5, 90, 39, 14, kButtonDefaultPush | kTabStop),
        Item(host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", 49, 90, 39, 14, kButtonPush | kTabStop),
        GroupBox(L"文字サイズ", 3, 3, 87, 45),
        GroupBox(L"表", 3, 51, 87, 30),
    };
    return t;
}

namespace {

void ShowError(const host::Dialog& dialog, const wchar_t* text)
{
    (void)host::ShowMessageBox(dialog.Handle(), text, L"", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

}  // namespace

}  // namespace kxostd

CSetupDlg::CSetupDlg() : host::Dialog(kxostd::SetupDialogTemplate(), &host::MainFrame()) {}

CSetupDlg::~CSetupDlg() = default;

bool CSetupDlg::OnInit()
{
    using namespace kxostd;
    (void)host::Dialog::OnInit();
    // These three are shown only without a data folder; with a folder but no keys, the reader's
    // defaults 350, 280 and 500 appear as 3.5, 2.8 and 5.
    std::wstring height = L"3";
    std::wstring width = L"2";
    std::wstring lineSpacing = L"5";
    const std::wstring folder = StdDwg_DataFolder();
    if (!folder.empty()) {
        m_settingsFile = StdDwg_SettingsFile(folder);
        const TextSettings values = StdDwg_ReadTextSettings(m_settingsFile);
        height = host::Format(L"%g", values.heightMm / 100.0);
        width = host::Format(L"%g", values.widthMm / 100.0);
        lineSpacing = host::Format(L"%g", values.lineSpacingMm / 100.0);
    } else {
        ShowError(*this, kFolderNotSetMessage);
    }
    (void)Item(setup_ids::kHeight).SetText(height);
    (void)Item(setup_ids::kWidth).SetText(width);
    (void)Item(setup_ids::kLineSpacing).SetText(lineSpacing);
    return true;
}

void CSetupDlg::OnAccept()
{
    using namespace kxostd;
    // Back to the stored scale: an entry of 3.5 becomes 350, so the checks, the members and the
    // file all work with the same numbers.
    const double height = host::WtoF(Item(setup_ids::kHeight).Text()) * 100.0;
    const double width = host::WtoF(Item(setup_ids::kWidth).Text()) * 100.0;
    const double lineSpacing = host::WtoF(Item(setup_ids::kLineSpacing).Text()) * 100.0;
    if (height <= 0.0 || width <= 0.0 || lineSpacing <= 0.0) {
        ShowError(*this, L"入力値が間違っています。");
        // Returning without End leaves the dialog open for a correction, with the members and the
        // file still unchanged.
        return;
    }
    // Equal values pass: a height of 5 with a spacing of 5 is accepted.
    if (height > lineSpacing) {
        ShowError(*this, L"文字高さが行間隔より大きいです。");
        return;
    }
    m_textHeight = height;
    m_textWidth = width;
    m_lineSpacing = lineSpacing;
    // The keys must stay the ones StdDwg_ReadTextSettings reads, and the numbers are written
    // undivided because OnInit divides them when it shows them again.
    if (!m_settingsFile.empty()) {
        (void)host::WriteProfileString(m_settingsFile, kSettingsSection, L"文字高さ",
                                       host::Format(L"%g", height));
        (void)host::WriteProfileString(m_settingsFile, kSettingsSection, L"文字幅",
                                       host::Format(L"%g", width));
        (void)host::WriteProfileString(m_settingsFile, kSettingsSection, L"行間隔",
                                       host::Format(L"%g", lineSpacing));
    }
    End(host::kIdOk);
}
