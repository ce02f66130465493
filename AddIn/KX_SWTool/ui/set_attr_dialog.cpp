/*
 * Fills two combo boxes from list files, checks the choice and passes it on to a second command.
 * CreateModeless makes the window and OnInit fills it, with m_initialised carrying the outcome
 * between them. OnAccept stores an unknown value through AppendValueToFile and then queues the
 * command, which reads the live controls through CodeText, ValueText and RangeMode. Nothing is
 * copied for that command, so the dialog must stay alive until it has read them.
 */
#include "AddIn/KX_SWTool/ui/set_attr_dialog.h"

#include "AddIn/KX_SWTool/app/swtool_services.h"
#include "AddIn/shared/dialog_item_at.h"
#include "AddIn/shared/view_corner.h"
#include "hostutil/commands.h"
#include "hostutil/commands_core.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/editor/document_view.h"
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/label.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace kxswtool {

namespace {

constexpr wchar_t kCodeFile[] = L"SWIDタイトル.CSV";
constexpr wchar_t kValueFile[] = L"SWAttrValue.CSV";

constexpr auto Item = kxaddin::DialogItemAt;

// True for an empty text as well. AppendValueToFile asks this because pure ASCII text has the same
// bytes in UTF-8 and CP932, so its detected encoding decides nothing.
bool IsAscii(const std::wstring& text)
{
    for (wchar_t c : text)
        if (c > 0x7F)
            return false;
    return true;
}

}  // namespace

host::DialogTemplate SetAttrDialogTemplate()
{
    using namespace host::style;
    host::DialogTemplate t{.id = set_attr_ids::kResource,
                           .caption = L"属性設定",
                           .fontFace = L"MS Shell Dlg",
                           .fontPt = 8,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 342, 89}};
    t.items = {
        Item(host::kIdOk, L"Button", L"設定", 81, 68, 50, 14, kButtonDefaultPush | kTabStop),
        Item(host::kIdCancel, L"Button", L"キャンセル", 203, 68, 50, 14, kButtonPush | kTabStop),
        Item(-1, L"Static", L"属性コード", 7, 7, 104, 18, kLabelLeft),
        Item(set_attr_ids::kCodes, L"ComboBox", L"", 7, 23, 150, 102,
             kComboDropList | kVScroll | kTabStop),
        Item(-1, L"Static", L"属性値", 167, 7, 104, 18, kLabelLeft),
        Item(set_attr_ids::kValues, L"ComboBox", L"", 167, 23, 168, 102,
             kComboDropDown | kVScroll | kTabStop),
        Item(set_attr_ids::kRange, L"Button", L"区間指定", 170, 42, 65, 15,
             kButtonAutoRadio | kGroup | kTabStop),
        Item(set_attr_ids::kSingle, L"Button", L"単独指定", 250, 42, 65, 15, kButtonAutoRadio),
    };
    return t;
}

}  // namespace kxswtool

cKX_SW_InpCombo::~cKX_SW_InpCombo() = default;

// The scan also selects what it finds, which OnAccept relies on: a typed value that equals an item
// becomes the selected item, and only a result below 0 leads to a new entry. ABC and abc are
// different values here.
int cKX_SW_InpCombo::FindStringExactCase(int start, std::wstring_view text)
{
    const int count = Count();
    for (int i = start < 0 ? 0 : start; i < count; ++i) {
        if (ItemText(i) == text) {
            (void)SetSelection(i);
            return i;
        }
    }
    return -1;
}

cKX_SW_SetAttrDlg::cKX_SW_SetAttrDlg(host::Window* parent)
    : host::Dialog(kxswtool::SetAttrDialogTemplate(), parent), m_parent(parent)
{
}

cKX_SW_SetAttrDlg::~cKX_SW_SetAttrDlg() = default;

bool cKX_SW_SetAttrDlg::CreateModeless()
{
    // OnInit answers true even when a data file fails, so this flag carries the result; it is
    // cleared before the window is created and read after.
    m_initialised = false;
    if (!host::Dialog::CreateModeless(m_parent))
        return false;
    if (!m_initialised) {
        (void)Handle().Destroy();
        return false;
    }
    return true;
}

void cKX_SW_SetAttrDlg::ExchangeData(host::DataExchange& exchange)
{
    exchange.Control(kxswtool::set_attr_ids::kCodes, m_codes);
    exchange.Control(kxswtool::set_attr_ids::kValues, m_values);
}

bool cKX_SW_SetAttrDlg::OnInit()
{
    (void)host::Dialog::OnInit();
    kxaddin::MoveToViewCorner(Handle());
    // The fills stop at the first failure, and returning here leaves m_initialised false, which
    // makes CreateModeless destroy the window.
    if (!FillCodes() || !FillValues())
        return true;
    (void)host::Send(Item(kxswtool::set_attr_ids::kRange), host::msg::kButtonSetCheck, 1);
    (void)host::Send(Item(kxswtool::set_attr_ids::kSingle), host::msg::kButtonSetCheck, 0);
    m_initialised = true;
    return true;
}

bool cKX_SW_SetAttrDlg::FillCodes()
{
    m_codes.ResetContent();
    const std::wstring path = SWTool_FindSystemFile(
        kxswtool::kCodeFile, L"属性コード情報ファイルが検索できませんでした。\n（");
    if (path.empty())
        return false;
    host::StringList lines;
    if (!SWTool_ReadListFile(path, lines, L"属性コードファイル（"))
        return false;
    const std::wstring separator = SWTool_Delimiter();
    for (const std::wstring& line : lines) {
        host::StringList fields;
        (void)SWTool_SplitFields(line, separator, fields);
        // With a bar as delimiter, the line S401 | Length | x becomes the entry S401:Length.
        // Fields after the second are dropped, and a line with one field gives its code and a
        // colon with no title.
        const std::wstring code = fields.empty() ? std::wstring() : host::Trim(fields[0]);
        const std::wstring title = fields.size() < 2 ? std::wstring() : host::Trim(fields[1]);
        (void)m_codes.AddString(code + L":" + title);
    }
    (void)m_codes.SetSelection(m_codes.Count() > 0 ? 0 : -1);
    return true;
}

bool cKX_SW_SetAttrDlg::FillValues()
{
    m_values.ResetContent();
    // The value file is optional: without it the box starts empty and 設定 makes it.
    const std::wstring path = SWTool_FindSystemFile(kxswtool::kValueFile, nullptr);
    if (!path.empty()) {
        host::StringList lines;
        if (!SWTool_ReadListFile(path, lines, L"属性値ファイル（"))
            return false;
        // Each line is one value and is not split, so a delimiter inside it is kept.
        for (const std::wstring& line : lines)
            (void)m_values.AddString(line);
    }
    (void)m_values.SetSelection(m_values.Count() > 0 ? 0 : -1);
    return true;
}

void cKX_SW_SetAttrDlg::OnAccept()
{
    if (host::Trim(m_codes.Handle().Text()).empty()) {
        SWTool_ErrorBox(L"属性コードが未指定です");
        return;
    }
    const std::wstring value = host::Trim(m_values.Handle().Text());
    if (value.empty()) {
        SWTool_ErrorBox(L"属性値が未指定です");
        return;
    }
    // Only a value the box does not hold yet is added and written, so pressing 設定 again with the
    // same value does not grow the file. A failed write ends here and no command is sent.
    if (m_values.FindStringExactCase(-1, value) < 0) {
        (void)m_values.SetSelection(m_values.AddString(value));
        if (!AppendValueToFile(value))
            return;
    }
    (void)hostutil::SendCommandLine(L"CANCELCMD", false, false, false);
    // The drawing, not the dialog, takes the input of the command.
    const auto views = host::MdiChildWindows();
    if (!views.empty())
        (void)host::Post(views.front(), host::msg::kActivate, 1, 0);
    (void)ApiComn_sendCommand(L"SW_SETATTRENT", true, false, true);
}

bool cKX_SW_SetAttrDlg::AppendValueToFile(const std::wstring& value)
{
    const std::wstring path = SWTool_SystemFilePath(kxswtool::kValueFile);
    if (path.empty())
        return false;
    // The file is rewritten whole beside itself and put in place, so a failed write keeps the
    // values it held. A new file, or one of plain ASCII, is written in CP932 like its peers.
    std::wstring text;
    host::TextEncoding encoding = host::TextEncoding::Cp932;
    if (host::FindCaseless(path)) {
        auto read = host::ReadTextFile(path);
        if (!read) {
            SWTool_ErrorBox(L"出力ファイル（" + path + L"）のOpenが失敗しました");
            return false;
        }
        text = std::move(read->text);
        // UTF-8 text that is all ASCII falls back to CP932; UTF-8 with other characters stays
        // UTF-8, and a file in another encoding is written back in that encoding.
        if (read->encoding != host::TextEncoding::Utf8 || !kxswtool::IsAscii(text))
            encoding = read->encoding;
    }
    // A last line without its line end keeps its value apart from the new one.
    if (!text.empty() && text.back() != L'\n')
        text += L"\r\n";
    // Old text of A, a line end and B without one becomes A, B and C on three lines when C is
    // added.
    text += value + L"\r\n";
    if (host::WriteTextFile(path, text, encoding) != host::Status::Ok) {
        SWTool_ErrorBox(L"出力ファイル（" + path + L"）のOpenが失敗しました");
        return false;
    }
    return true;
}

void cKX_SW_SetAttrDlg::OnDismiss()
{
    (void)Handle().Show(host::ShowCommand::Hide);
}

host::LResult cKX_SW_SetAttrDlg::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kKeepFocus)
        return 1;
    return host::Dialog::OnMessage(m);
}

std::wstring cKX_SW_SetAttrDlg::CodeText() const
{
    // This is the whole entry as FillCodes built it, such as S401:Length, so a reader that needs
    // the code alone must cut it at the colon.
    return m_codes.Handle().Text();
}

std::wstring cKX_SW_SetAttrDlg::ValueText() const
{
    return m_values.Handle().Text();
}

bool cKX_SW_SetAttrDlg::RangeMode() const
{
    // The two auto radio buttons form one group starting at 区間指定, so this check alone tells the
    // mode; false means 単独指定.
    return host::Send(Item(kxswtool::set_attr_ids::kRange), host::msg::kButtonGetCheck) == 1;
}

void cKX_SW_SetAttrDlg::EnableBoxes(bool enable)
{
    (void)m_codes.Handle().Enable(enable);
    (void)m_values.Handle().Enable(enable);
}
