/*
 * Shows the symbol's text height and width factor from the configuration file in two edit fields
 * and writes them back when a number changed. OnInit turns the stored texts into the shown ones
 * and keeps those in the members, and OnAccept later compares the typed numbers with them. Each
 * field passes through CheckedNumber, which relies on IsNumberText and keeps the dialog open on a
 * refusal. After an accepted OK the members hold the texts as typed, whether or not the file was
 * written.
 */
#include "AddIn/KXOKikiNo/ui/detail_dialog.h"

#include "AddIn/KXOKikiNo/numbers/panel_lists.h"
#include "hostutil/files_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/text.h"
#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/messages.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

namespace did = okikino::detail_ids;

// The ranges the fields accept; their refusal names them.
constexpr double kMinHeight = 0.01;
// Both ends of a range are accepted: 10000 passes, 10000.1 is refused.
constexpr double kMaxHeight = 10000.0;
constexpr double kMinWidthFactor = 0.01;
constexpr double kMaxWidthFactor = 100.0;

host::DialogTemplate DetailTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = did::kResource,
                           .caption = L"文字サイズ設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 77, 57}};
    const unsigned edit = kBorder | kTabStop | kEditAutoHScroll;
    // The labels are a little wider than 27 units, so that 文字高さ shows whole in this font.
    t.items = {
        {host::kIdOk, std::wstring(host::kButtonClass), L"OK", {24, 39, 54, 53},
         kButtonDefaultPush | kTabStop},
        {host::kIdCancel, std::wstring(host::kButtonClass), L"ｷｬﾝｾﾙ", {0, 36, 15, 50}, 0},
        {-1, std::wstring(host::kStaticClass), L"文字高さ", {6, 8, 39, 17}},
        {did::kHeight, std::wstring(host::kEditClass), L"", {45, 6, 72, 18}, edit},
        {-1, std::wstring(host::kStaticClass), L"縦横比", {6, 24, 39, 33}},
        {did::kWidth, std::wstring(host::kEditClass), L"", {45, 21, 72, 33}, edit},
    };
    return t;
}

// The field's number within its range; none, with the range told and the field focused, for a
// text that is not a number or out of the range.
std::optional<double> CheckedNumber(host::Dialog& dialog, int id, double low, double high)
{
    const std::wstring text = dialog.Item(id).Text();
    // The conversion alone cannot tell a bad text from a number, so IsNumberText decides. A bad
    // text is given a value just under the range, for the height 0.01 - 1.0 = -0.99, and so takes
    // the same refusal as a number that is too small.
    double value = host::WtoF(text);
    if (!okikino::IsNumberText(text))
        value = low - 1.0;  // refused below with the range
    if (value < low || value > high) {
        (void)host::ShowMessageBox(dialog.Handle(),
                                   host::Format(L"%g から %g の数値を入力してください。", low, high),
                                   L"文字サイズ設定", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Warning);
        (void)dialog.Item(id).TakeFocus();
        return std::nullopt;
    }
    return value;
}

}  // namespace

namespace okikino {

// "3.50" is shown as 3.5 and the fallback "1.0" as 1. %g keeps six significant digits, so a stored
// 3.1234567 is shown as 3.12346.
std::wstring ShownSizeText(const std::wstring& stored, const wchar_t* fallback)
{
    const std::wstring text = stored.empty() ? std::wstring(fallback) : stored;
    return host::Format(L"%g", host::WtoF(text));
}

bool IsNumberText(const std::wstring& text)
{
    const std::wstring trimmed = host::Trim(text, L" \t");
    // Needed because strtod on an empty text stops at its end at once, which would pass the test
    // below as the number 0.
    if (trimmed.empty())
        return false;
    const std::string narrow = host::ToUtf8(trimmed);
    char* end = nullptr;
    const double value = std::strtod(narrow.c_str(), &end);
    // The whole text must have been consumed: "3.5mm" stops at the m and is refused. The isfinite
    // test refuses "inf", "nan" and overflowing texts such as "1e999", which strtod reads to the
    // end.
    return end != nullptr && *end == '\0' && std::isfinite(value);
}

}  // namespace okikino

CDetailDlg::CDetailDlg(host::Window* parent, host::WindowHandle anchor)
    : host::Dialog(DetailTemplate(), parent), m_pAnchor(anchor)
{
}

CDetailDlg::~CDetailDlg() = default;

bool CDetailDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    (void)Item(host::kIdCancel).Show(host::ShowCommand::Hide);
    // Set before the first call of stored, which reads the file through this member; OnAccept
    // writes to the same path.
    m_configPath = okikino::ConfigPath();
    // A missing key becomes an empty text, so ShownSizeText gives its fallback for both.
    const auto stored = [this](const wchar_t* key) {
        return hostutil::ReadEnvText(m_configPath, okikino::kConfigSection, key)
            .value_or(std::wstring());
    };
    m_heightText = okikino::ShownSizeText(stored(okikino::kHeightKey), L"3");
    m_widthText = okikino::ShownSizeText(stored(okikino::kWidthKey), L"1.0");
    (void)Item(did::kHeight).SetText(m_heightText);
    (void)Item(did::kWidth).SetText(m_widthText);
    CentreOverAnchor();
    return true;
}

// Puts the middle of the dialog on the middle of the anchor and keeps the dialog's size. An anchor
// from 100 to 140 and a dialog 200 wide give left = 100 + 20 - 100 = 20. If the anchor window no
// longer exists, the dialog stays where it is.
void CDetailDlg::CentreOverAnchor()
{
    if (!m_pAnchor.Exists())
        return;
    const host::RectPx anchor = m_pAnchor.ScreenRect();
    const host::RectPx own = Handle().ScreenRect();
    const int left = anchor.left + anchor.Width() / 2 - own.Width() / 2;
    const int top = anchor.top + anchor.Height() / 2 - own.Height() / 2;
    (void)Handle().Place({left, top, left + own.Width(), top + own.Height()});
}

void CDetailDlg::OnAccept()
{
    // Taken from the members before they are overwritten below. The comparison is with the numbers
    // as shown, not as stored, so OK on an untouched 3.12346 does not replace a stored 3.1234567
    // by its rounded form.
    const double shownHeight = host::WtoF(m_heightText);
    const double shownWidth = host::WtoF(m_widthText);
    const auto height = CheckedNumber(*this, did::kHeight, kMinHeight, kMaxHeight);
    if (!height)
        return;
    const auto width = CheckedNumber(*this, did::kWidth, kMinWidthFactor, kMaxWidthFactor);
    if (!width)
        return;
    // Only after both fields have passed: when the width is refused, the members still hold the
    // shown texts and the next OK compares with the right numbers.
    m_heightText = Item(did::kHeight).Text();
    m_widthText = Item(did::kWidth).Text();
    // Numbers are compared, not texts: 3.50 typed over 3.5 closes the dialog without touching the
    // file.
    if (*height == shownHeight && *width == shownWidth) {
        End(host::kIdOk);
        return;
    }
    // Both keys as typed; a file that cannot be written is told, and the dialog's values still
    // reach the panel-number dialog.
    if (!host::WriteProfileString(m_configPath, okikino::kConfigSection, okikino::kHeightKey,
                                  m_heightText) ||
        !host::WriteProfileString(m_configPath, okikino::kConfigSection, okikino::kWidthKey,
                                  m_widthText))
        (void)host::ShowMessageBox(Handle(), L"設定ファイルに書き込めません。\n" + m_configPath,
                                   L"文字サイズ設定", host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
    End(host::kIdOk);
}
