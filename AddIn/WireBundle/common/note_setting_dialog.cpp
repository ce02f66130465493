/*
 * Runs the two settings dialogs, one for the note and one for the list table, from templates built
 * in memory. Both follow the same path: OnInit reads the stored values, ExchangeData moves them
 * between members and controls, and OnAccept transfers, validates, writes and closes. The build
 * kind selects the note dialog's control ids, height and centring, so template, exchange and
 * message handling must all take their ids from NoteSettingIdsOf. The file is optional; without it
 * accepted values are not stored.
 */
#include "AddIn/WireBundle/common/note_setting_dialog.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/message.h"

namespace wirebundle {

namespace {

using namespace host::style;

// The values are positional, so their order must follow the members of NoteSettingIds.
constexpr NoteSettingIds kGeneralNoteIds{204, 225, 235, 236, 237, 238, 239};
constexpr NoteSettingIds kCustomerNoteIds{208, 388, 390, 392, 393, 394, 395};

constexpr unsigned kEditStyle = kBorder | kTabStop | kEditAutoHScroll;

void Row(host::DialogTemplate& t, int id, const wchar_t* label, int left, int top)
{
    // The label is set 2 units lower than its edit box so that their texts line up, and its id of
    // -1 marks it as a control the code does not address.
    t.items.push_back({-1, L"Static", label, {left, top + 2, left + 50, top + 12}});
    t.items.push_back({id, L"Edit", L"", {left + 52, top, left + 82, top + 12}, kEditStyle});
}

}  // namespace

const NoteSettingIds& NoteSettingIdsOf(BuildKind build)
{
    // The reference is to a constant with static lifetime, so callers may keep it.
    return build == BuildKind::General ? kGeneralNoteIds : kCustomerNoteIds;
}

host::DialogTemplate NoteSettingTemplate(BuildKind build)
{
    const NoteSettingIds& ids = NoteSettingIdsOf(build);
    // Only the height differs between the builds; the controls have the same places in both.
    const int height = build == BuildKind::General ? 57 : 61;
    host::DialogTemplate t{.id = ids.resource,
                           .caption = L"複数配線注記の設定",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 179, height}};
    Row(t, ids.textHeight, L"文字高さ", 6, 4);
    Row(t, ids.textWidth, L"文字幅", 92, 4);
    Row(t, ids.lineSpacing, L"行間隔", 6, 18);
    t.items.push_back({-1, L"Static", L"文字開始位置オフセット", {6, 34, 110, 44}});
    t.items.push_back({ids.offset, L"Edit", L"", {112, 32, 142, 44}, kEditStyle});
    // An auto check box toggles itself, so OnMessage only has to read the new state.
    t.items.push_back({ids.correction,
                       L"Button",
                       L"引出線角度補正",
                       {6, 46, 84, 56},
                       kButtonAutoCheckBox | kTabStop});
    t.items.push_back({ids.angle, L"Edit", L"", {86, 45, 116, 57}, kEditStyle});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {92, 17, 130, 30}, kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {134, 17, 172, 30}, kTabStop});
    return t;
}

host::DialogTemplate ListDetailTemplate()
{
    host::DialogTemplate t{.id = list_ids::kResource,
                           .caption = L"リストの詳細",
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 99, 113}};
    const std::pair<int, const wchar_t*> rows[] = {
        {list_ids::kTextHeight, L"文字高さ"},          {list_ids::kTextWidth, L"文字幅"},
        {list_ids::kRowHeight, L"表の行高さ"},         {list_ids::kLeftMargin, L"各項目の左側余白"},
        {list_ids::kRightMargin, L"各項目の右側余白"},
    };
    // Five rows 16 units apart start at 6, so the last one starts at 70 and ends at 82, clear of
    // the buttons at 92. Another row needs the buttons and the dialog height moved.
    int top = 6;
    for (const auto& [id, label] : rows) {
        t.items.push_back({-1, L"Static", label, {6, top + 2, 62, top + 12}});
        t.items.push_back({id, L"Edit", L"", {64, top, 93, top + 12}, kEditStyle});
        top += 16;
    }
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {6, 92, 46, 106}, kTabStop | kButtonDefaultPush | kGroup});
    t.items.push_back({host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {52, 92, 93, 106}, kTabStop});
    return t;
}

}  // namespace wirebundle

// The template is built from the build parameter because the base class is constructed before
// m_build has a value.
CNoteSetting::CNoteSetting(wirebundle::BuildKind build, std::optional<std::filesystem::path> file,
                           host::Window* owner)
    : host::Dialog(wirebundle::NoteSettingTemplate(build), owner),
      m_build(build),
      m_file(std::move(file)),
      m_owner(owner)
{
}

CNoteSetting::~CNoteSetting() = default;

// Serves both directions. The check box goes through the integer m_correction, and the last line
// copies it into m_texts, so the flag that is validated and written matches the box after each
// transfer.
void CNoteSetting::ExchangeData(host::DataExchange& exchange)
{
    const wirebundle::NoteSettingIds& ids = wirebundle::NoteSettingIdsOf(m_build);
    exchange.Text(ids.textHeight, m_texts.textHeight, 128);
    exchange.Text(ids.textWidth, m_texts.textWidth, 128);
    exchange.Text(ids.lineSpacing, m_texts.lineSpacing, 128);
    exchange.Text(ids.offset, m_texts.offset, 128);
    exchange.Check(ids.correction, m_correction);
    exchange.Text(ids.angle, m_texts.correctionAngle, 128);
    m_texts.angleCorrection = m_correction == 1;
}

bool CNoteSetting::OnInit()
{
    // Texts and check state are loaded before the base OnInit, so they are ready when the controls
    // are filled; the angle box can be enabled or disabled only once the controls exist.
    m_texts = wirebundle::ReadNoteSettingTexts(m_build, m_file);
    m_correction = m_texts.angleCorrection ? 1 : 0;
    const bool result = host::Dialog::OnInit();
    (void)Item(wirebundle::NoteSettingIdsOf(m_build).angle).Enable(m_texts.angleCorrection);
    Centre();
    return result;
}

void CNoteSetting::Centre()
{
    // Without an existing owner window the dialog stays where it was created.
    if (m_owner == nullptr || !m_owner->Handle().Exists())
        return;
    // The general build centres over the owner's window rectangle, the customer build over its
    // client area; both in screen coordinates.
    const host::WindowHandle owner = m_owner->Handle();
    const host::RectPx area = m_build == wirebundle::BuildKind::General
                                  ? owner.ScreenRect()
                                  : host::MapRect(owner, host::WindowHandle{}, owner.ClientRect());
    const host::RectPx own = Handle().ScreenRect();
    const int width = own.right - own.left, height = own.bottom - own.top;
    // An area from 100 to 900 and a dialog 300 wide give a left edge of 350. A dialog larger than
    // the area sticks out equally on both sides.
    const int left = area.left + ((area.right - area.left) - width) / 2;
    const int top = area.top + ((area.bottom - area.top) - height) / 2;
    (void)Handle().Place({left, top, left + width, top + height});
}

void CNoteSetting::OnAccept()
{
    // A failed transfer or invalid values return before End, so the dialog stays open with the
    // user's input.
    if (!TransferData(true))
        return;
    if (!wirebundle::NoteSettingsValid(m_texts)) {
        (void)host::ShowMessageBox(Handle(), wirebundle::kInvalidInputText, L"");
        return;
    }
    // With no file the note is printed and the dialog still closes as accepted. The text goes
    // through %s, so a percent sign in it would not be read as a format.
    if (!m_file)
        host::PrintF(L"%s", std::wstring(wirebundle::kNoSystemFolderNote));
    else
        (void)wirebundle::WriteNoteSettings(m_build, *m_file,
                                            m_texts);  // as the product: unchecked
    End(host::kIdOk);
}

host::LResult CNoteSetting::OnMessage(host::Message& m)
{
    // Answered here, ahead of the base class, for both builds.
    if (m.id == host::msg::kKeepFocus)
        return 1;
    const wirebundle::NoteSettingIds& ids = wirebundle::NoteSettingIdsOf(m_build);
    // A click on the check box transfers all the controls, not just the box, because m_correction
    // is updated only through ExchangeData. The angle box then follows the new state.
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked &&
        static_cast<int>(host::LowWord(m.wParam)) == ids.correction) {
        (void)TransferData(true);
        (void)Item(ids.angle).Enable(m_correction == 1);
        return 0;
    }
    return host::Dialog::OnMessage(m);
}

// The dialog is given no owner, unlike the note dialog, and does no centring of its own.
CListDetailDlg::CListDetailDlg(std::optional<std::filesystem::path> file)
    : host::Dialog(wirebundle::ListDetailTemplate(), nullptr), m_file(std::move(file))
{
}

CListDetailDlg::~CListDetailDlg() = default;

void CListDetailDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Text(wirebundle::list_ids::kTextHeight, m_textHeight);
    exchange.Text(wirebundle::list_ids::kTextWidth, m_textWidth);
    exchange.Text(wirebundle::list_ids::kRowHeight, m_rowHeight);
    exchange.Text(wirebundle::list_ids::kLeftMargin, m_leftMargin);
    exchange.Text(wirebundle::list_ids::kRightMargin, m_rightMargin);
}

bool CListDetailDlg::OnInit()
{
    m_values = wirebundle::ReadListSettings(m_file);
    // The boxes show one decimal, so a stored 5 appears as 5.0. OnAccept parses these texts back,
    // which makes the shown text, not the number read, the value that is saved.
    const auto shown = [](double value) { return host::Format(L"%.1f", value); };
    m_textHeight = shown(m_values.textHeight);
    m_textWidth = shown(m_values.textWidth);
    m_rowHeight = shown(m_values.rowHeight);
    m_leftMargin = shown(m_values.leftMargin);
    m_rightMargin = shown(m_values.rightMargin);
    return host::Dialog::OnInit();
}

void CListDetailDlg::OnAccept()
{
    if (!TransferData(true))
        return;
    // The order is positional: text height, text width, row height, left margin, right margin. A
    // separate object is used so that m_values keeps its former contents when the input is
    // rejected.
    const wirebundle::ListSettings typed{host::WtoF(m_textHeight), host::WtoF(m_textWidth),
                                         host::WtoF(m_rowHeight), host::WtoF(m_leftMargin),
                                         host::WtoF(m_rightMargin)};
    if (!wirebundle::ListSettingsValid(typed)) {
        (void)host::ShowMessageBox(Handle(), wirebundle::kRowHeightText, L"",
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    m_values = typed;
    // As in the note dialog, neither a missing file nor the result of the write keeps the dialog
    // open; m_values already holds the accepted numbers.
    if (!m_file)
        host::PrintF(L"%s", std::wstring(wirebundle::kNoSystemFolderNote));
    else
        (void)wirebundle::WriteListSettings(*m_file, m_values);
    End(host::kIdOk);
}
