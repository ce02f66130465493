/*
 * Builds the dialog template in code and runs its edit cycle: the constructor copies the caller's
 * settings, ExchangeData ties that copy to the edits, and OnAccept checks the input before it
 * closes the dialog. The four column widths travel through int members, while the three real
 * values are bound straight to m_settings. Settings() therefore holds checked input once the
 * dialog has ended with kIdOk.
 */
#include "AddIn/KXLGTList/common/symboltable/detail_settings_dialog.h"

#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

namespace symboltable {

namespace {

using namespace host::style;

// Turns a corner and a size into two corners: At(57, 8, 31, 12) gives {57, 8, 88, 20}.
host::RectPx At(int x, int y, int w, int h)
{
    return {x, y, x + w, y + h};
}

}  // namespace

host::DialogTemplate DetailSettingsTemplate()
{
    host::DialogTemplate t{.id = 201,
                           .caption = L"詳細設定",
                           .style = kPopup | kCaption | kSysMenu | kDialogFrame,
                           .rectDlu = {0, 0, 112, 142}};
    // The edit ids 202 to 204 and 206 to 209 are the link to ExchangeData, so an id changed here
    // must change there too. Labels and the group box share -1 because nothing looks them up.
    t.items = {
        {host::kIdOk, L"Button", L"OK", At(7, 124, 45, 14), kButtonDefaultPush | kTabStop},
        {host::kIdCancel, L"Button", L"キャンセル", At(60, 124, 45, 14), kTabStop},
        {-1, L"Static", L"文字高さ", At(10, 9, 41, 10), 0},
        {202, L"Edit", L"", At(57, 8, 31, 12), kBorder | kTabStop},
        {-1, L"Static", L"mm", At(92, 11, 10, 10), 0},
        {-1, L"Static", L"文字縦横比", At(10, 23, 41, 10), 0},
        {203, L"Edit", L"", At(57, 21, 31, 12), kBorder | kTabStop},
        {-1, L"Static", L"行間隔", At(10, 37, 41, 10), 0},
        {204, L"Edit", L"", At(57, 34, 31, 12), kBorder | kTabStop},
        {-1, L"Static", L"mm", At(92, 37, 10, 10), 0},
        {-1, L"Button", L"表欄幅 （文字数）", At(7, 52, 98, 67), kButtonGroupBox},
        {-1, L"Static", L"分類", At(19, 64, 33, 10), 0},
        {206, L"Edit", L"", At(62, 62, 31, 12), kBorder | kTabStop},
        {-1, L"Static", L"機具名称", At(19, 77, 33, 10), 0},
        {207, L"Edit", L"", At(62, 75, 31, 12), kBorder | kTabStop},
        {-1, L"Static", L"個数", At(19, 90, 33, 10), 0},
        {208, L"Edit", L"", At(62, 88, 31, 12), kBorder | kTabStop},
        {-1, L"Static", L"備考", At(19, 103, 33, 10), 0},
        {209, L"Edit", L"", At(62, 101, 31, 12), kBorder | kTabStop},
    };
    return t;
}

DetailSettingsDialog::DetailSettingsDialog(const TableKind& /*kind*/, const TableSettings& settings,
                                           host::Window* parent)
    : host::Dialog(DetailSettingsTemplate(), parent),
      m_settings(settings),
      // Shown as whole numbers, truncated toward zero: 10.5 shows as 10.
      m_categoryWidth(static_cast<int>(settings.categoryWidth)),
      m_nameWidth(static_cast<int>(settings.nameWidth)),
      m_countWidth(static_cast<int>(settings.countWidth)),
      m_remarkWidth(static_cast<int>(settings.remarkWidth))
{
}

DetailSettingsDialog::~DetailSettingsDialog() = default;

void DetailSettingsDialog::ExchangeData(host::DataExchange& exchange)
{
    // These three land in m_settings as soon as the edits are read, before any check. The widths
    // wait in their int members until OnAccept stores them.
    exchange.Real(202, m_settings.textHeightMm);
    exchange.Real(203, m_settings.aspect);
    exchange.Real(204, m_settings.lineSpacingMm);
    exchange.Int(206, m_categoryWidth);
    exchange.Int(207, m_nameWidth);
    exchange.Int(208, m_countWidth);
    exchange.Int(209, m_remarkWidth);
}

void DetailSettingsDialog::OnAccept()
{
    if (!TransferData(true))
        return;
    // The copy already carries the three real values just read; the widths are added to it so that
    // CheckTableSettings sees the whole set at once.
    TableSettings typed = m_settings;
    typed.categoryWidth = m_categoryWidth;
    typed.nameWidth = m_nameWidth;
    typed.countWidth = m_countWidth;
    typed.remarkWidth = m_remarkWidth;
    const std::vector<SettingsProblem> problems = CheckTableSettings(typed);
    for (const SettingsProblem& problem : problems)
        (void)host::ShowMessageBox(Handle(), problem.message, L"", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Warning);
    // Focus moves after all the messages have been shown, to the edit of the last one. The test
    // also guards back(), which needs a non-empty list.
    if (!problems.empty()) {
        (void)Item(static_cast<int>(problems.back().editId)).TakeFocus();
        return;
    }
    m_settings = typed;
    End(host::kIdOk);
}

}  // namespace symboltable
