/*
 * Builds the dialog from a template made in code and carries its values both ways: the constructor
 * takes the proposal, OnInit copies the members into the controls and fills the candidate list,
 * and OnAccept copies the controls back into the members. The text sizes pass from one dialog to
 * the next through the single static behind LastNumberTextSize(), which the constructor reads and
 * OnAccept writes, so Cancel leaves it as it was. Callers read the public members once RunModal
 * has returned kIdOk.
 */
#include "AddIn/KxBox/numbering/number_dialog.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <cwctype>
#include <optional>

namespace {

namespace nid = kxbox::number_ids;

// Inclusive limit: SizeOf accepts 9999 itself.
constexpr double kMostSize = 9999;

// Turns a position and a size into the edges a RectPx holds: Box(27, 5, 48, 162) becomes {27, 5,
// 75, 167}.
host::RectPx Box(int x, int y, int w, int h)
{
    return {x, y, x + w, y + h};
}

host::DialogTemplate NumberTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = nid::kResource,
                           .caption = L"桝No設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 79, 119}};
    const std::wstring button(host::kButtonClass), stat(host::kStaticClass), edit(host::kEditClass);
    t.items.push_back({-1, stat, L"番号", Box(9, 7, 16, 9)});
    // The bottom edge at 167 lies below the dialog's 119 because the height of a drop-down box
    // includes its opened list.
    t.items.push_back({nid::kNumber, std::wstring(host::kComboBoxClass), L"", Box(27, 5, 48, 162),
                       kComboDropDown | kVScroll | kTabStop});
    // kGroup here opens the radio group and the next kGroup, on the text height field, closes it.
    // The two frame buttons must stay between them in this order to exclude each other.
    t.items.push_back({nid::kCircle, button, L"○", Box(29, 28, 19, 18),
                       kButtonAutoRadio | kButtonPushLike | kGroup | kTabStop});
    t.items.push_back(
        {nid::kDiamond, button, L"◇", Box(52, 28, 19, 18), kButtonAutoRadio | kButtonPushLike});
    // The labels are a little wider than the template's sizes so that the font shows them whole.
    t.items.push_back({-1, stat, L"高さ", Box(14, 66, 21, 8)});
    t.items.push_back({nid::kTextHeight, edit, L"", Box(36, 63, 21, 12),
                       kBorder | kTabStop | kEditNumber | kGroup});
    t.items.push_back({-1, stat, L"mm", Box(59, 66, 17, 8)});
    t.items.push_back({-1, stat, L"幅係数", Box(7, 80, 28, 8)});
    t.items.push_back(
        {nid::kWidthFactor, edit, L"", Box(36, 78, 21, 12), kBorder | kTabStop | kEditNumber});
    t.items.push_back({-1, stat, L"mm", Box(59, 79, 17, 8)});
    t.items.push_back(
        {host::kIdOk, button, L"OK", Box(6, 100, 31, 14), kButtonDefaultPush | kTabStop});
    t.items.push_back({host::kIdCancel, button, L"ｷｬﾝｾﾙ", Box(42, 100, 31, 14), kTabStop});
    // After the controls they frame, so that they do not paint over them.
    t.items.push_back({-1, button, L"囲み", Box(5, 19, 70, 31), kButtonGroupBox});
    t.items.push_back({-1, button, L"文字", Box(5, 51, 70, 44), kButtonGroupBox});
    return t;
}

// A size field's value when it holds a number from 0 to 9999 (blanks around it allowed).
std::optional<double> SizeOf(const std::wstring& text)
{
    // Only L' ' counts as a blank here; a tab or a full-width space fails the character test
    // below.
    std::size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos)
        return std::nullopt;
    // For L" 2.5 " first is 1 and the last non-blank is at 3, so 3 characters are kept.
    const std::wstring trimmed = text.substr(first, text.find_last_not_of(L' ') - first + 1);
    // Remembers that a digit was seen, since L"." or L"+" alone passes the character test and
    // would otherwise reach the range test without a number.
    bool digit = false;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const wchar_t c = trimmed[i];
        if (std::iswdigit(c))
            digit = true;
        else if (!(c == L'.' || ((c == L'-' || c == L'+') && i == 0)))
            return std::nullopt;
    }
    // The characters are tested before the conversion, so L"1e3" or L"2mm" is refused as a whole
    // and never read up to its first odd letter. L"-1" does get this far and falls to the range
    // test.
    const double value = host::WtoF(trimmed);
    if (!digit || value < 0 || value > kMostSize)
        return std::nullopt;
    return value;
}

}  // namespace

namespace kxbox {

NumberTextSize& LastNumberTextSize()
{
    // Made with its default values at the first call and kept until the program ends, so the
    // returned reference stays valid.
    static NumberTextSize size;
    return size;
}

void ResetNumberTextSize()
{
    LastNumberTextSize() = {};
}

}  // namespace kxbox

// Frame kinds count from 1 and button indexes from 0: 1 gives 0, 2 gives 1, and 0 falls back to
// the circle's 0. A kind of 3 gives 2, which matches neither button in OnInit.
CBoxNumber::CBoxNumber(const std::wstring& number, int frameKind, host::Window* parent)
    : host::Dialog(NumberTemplate(), parent),
      m_frameIndex(frameKind != 0 ? frameKind - 1 : 0),
      m_number(number),
      m_textHeight(kxbox::LastNumberTextSize().heightMm),
      m_widthFactor(kxbox::LastNumberTextSize().widthFactor)
{
}

CBoxNumber::~CBoxNumber() = default;

bool CBoxNumber::OnInit()
{
    (void)host::Dialog::OnInit();
    // The distance from kCircle is the frame index (207 gives 0, 208 gives 1), so the two ids must
    // stay consecutive here and in OnAccept.
    for (const int id : {nid::kCircle, nid::kDiamond})
        (void)host::Send(Item(id), host::msg::kButtonSetCheck,
                         id - nid::kCircle == m_frameIndex ? host::kChecked : 0, 0);
    (void)Item(nid::kTextHeight).SetText(host::Format(L"%g", m_textHeight));
    (void)Item(nid::kWidthFactor).SetText(host::Format(L"%g", m_widthFactor));
    // The number is written into the box before the file is looked for, so the early returns below
    // still leave a usable dialog showing the proposal, only with an empty list.
    host::ComboBox& list = m_numbers;
    (void)list.Bind(Item(nid::kNumber));
    (void)Item(nid::kNumber).SetText(m_number);
    std::wstring system;
    if (!kxaddin::MainConfigData(L"環境設定", L"ｼｽﾃﾑ", system))
        return true;
    host::StringList numbers;
    const std::wstring file = system + L"\\Custom\\桝番号.csv";
    // Any result but 0 counts as an unread file; the dialog opens all the same.
    if (KxComn_ReadConfigFile(file.c_str(), numbers, 0, nullptr, L"|", 0) != 0)
        return true;
    for (const std::wstring& number : numbers)
        (void)list.AddString(number);
    // A proposal already among the candidates is selected where it stands, so that it is not
    // listed twice.
    const int found = list.FindStringExact(0, m_number);
    if (found >= 0) {
        (void)list.SetSelection(found);
        return true;
    }
    // L"-" is what KX_BOX_ORDERD writes into a cleared pit, so it is not offered as a number;
    // selection 0 is then the file's first candidate. Any other unknown number goes in at 0 and is
    // selected by the same call.
    if (!m_number.empty() && m_number != L"-")
        (void)list.InsertString(0, m_number);
    (void)list.SetSelection(0);
    return true;
}

void CBoxNumber::OnAccept()
{
    // Both fields are read before any member changes, so after a refusal the members still hold
    // the former sizes, and both fields are refilled from them.
    const auto height = SizeOf(Item(nid::kTextHeight).Text());
    const auto width = SizeOf(Item(nid::kWidthFactor).Text());
    // Tests whether a value is present, not the value itself: an entered 0 passes.
    if (!height || !width) {
        (void)host::ShowMessageBox(Handle(), L"0 から 9999 の数値を入力してください。", L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        (void)Item(nid::kTextHeight).SetText(host::Format(L"%g", m_textHeight));
        (void)Item(nid::kWidthFactor).SetText(host::Format(L"%g", m_widthFactor));
        return;
    }
    // Stays -1 when neither button is checked, as can happen after a frame kind of 3 or more.
    m_frameIndex = -1;
    for (const int id : {nid::kCircle, nid::kDiamond})
        if (host::Send(Item(id), host::msg::kButtonGetCheck, 0, 0) == host::kChecked)
            m_frameIndex = id - nid::kCircle;
    // Taken as typed: it may be empty or missing from the candidates.
    m_number = Item(nid::kNumber).Text();
    m_textHeight = *height;
    m_widthFactor = *width;
    kxbox::LastNumberTextSize() = {m_textHeight, m_widthFactor};
    End(host::kIdOk);
}
