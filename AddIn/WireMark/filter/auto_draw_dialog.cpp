/*
 * Runs a modal dialog that sorts work items into a target and a non-target list box and stores the
 * target codes in the configuration file. The lists live in m_lists; the boxes are only a display,
 * refilled from it after a move. On opening, the item table and the stored codes are combined into
 * the two lists; a move button reads the selected rows, moves entries between the vectors and
 * shows both again. Row numbers serve as vector indexes, so box and vector must keep the same
 * order.
 */
#include "AddIn/WireMark/filter/auto_draw_dialog.h"

#include "kxcomn/data/settings.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/list_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

constexpr wchar_t kFilterCaption[] = L"自動記入の設定";

host::DialogTemplate AutoDrawTemplate()
{
    using namespace host::style;
    using namespace wiremark::auto_draw;
    // Extended selection lets several rows be picked for one move, which is why
    // SelectedWorkItemRows returns a vector. No sort style is set: a sorted box would break the
    // match between row number and vector index.
    const unsigned list = kBorder | kTabStop | kVScroll | kListBoxNotify | kListBoxExtendedSel |
                          kListBoxHasStrings | kListBoxNoIntegralHeight;
    host::DialogTemplate t{.id = kResource,
                           .caption = kFilterCaption,
                           .fontFace = L"ＭＳ Ｐゴシック",
                           .fontPt = 9,
                           .style = kPopup | kCaption | kSysMenu,
                           .rectDlu = {0, 0, 262, 170}};
    // Rectangles give left, top, right and bottom in dialog units: the right-hand list ends at
    // 255, leaving 7 of the 262 width as margin. Labels carry -1 because no code addresses them.
    t.items.push_back({-1, L"Static", L"対象とする工事細目を選択して下さい。", {7, 7, 200, 15}});
    t.items.push_back({-1, L"Static", L"非対象", {7, 20, 60, 28}});
    t.items.push_back({kOtherList, L"ListBox", L"", {7, 30, 112, 145}, list});
    t.items.push_back({-1, L"Static", L"対象", {150, 20, 200, 28}});
    t.items.push_back({kTargetList, L"ListBox", L"", {150, 30, 255, 145}, list});
    t.items.push_back({kToTarget, L"Button", L">", {117, 45, 145, 58}, kButtonPush | kTabStop});
    t.items.push_back({kAllToTarget, L"Button", L">>", {117, 62, 145, 75}, kButtonPush | kTabStop});
    t.items.push_back({kToOther, L"Button", L"<", {117, 90, 145, 103}, kButtonPush | kTabStop});
    t.items.push_back(
        {kAllToOther, L"Button", L"<<", {117, 107, 145, 120}, kButtonPush | kTabStop});
    t.items.push_back(
        {host::kIdOk, L"Button", L"OK", {150, 150, 200, 163}, kButtonDefaultPush | kTabStop});
    t.items.push_back(
        {host::kIdCancel, L"Button", L"ｷｬﾝｾﾙ", {205, 150, 255, 163}, kButtonPush | kTabStop});
    return t;
}

void FillWorkItemBox(host::WindowHandle box, const std::vector<wiremark::WorkItem>& items)
{
    (void)host::Send(box, host::msg::kListBoxResetContent);
    for (const wiremark::WorkItem& item : items)
        (void)host::Send(box, host::msg::kListBoxAddString, 0,
                         host::LParamFromPointer(item.name.c_str()));
}

std::vector<int> SelectedWorkItemRows(host::WindowHandle box)
{
    const auto count = static_cast<int>(host::Send(box, host::msg::kListBoxGetCount));
    std::vector<int> rows;
    // Going upwards yields the rows in ascending order. The test is for more than 0 because the
    // list box answers an error with a negative number.
    for (int i = 0; i < count; ++i)
        if (host::Send(box, host::msg::kListBoxGetSel, static_cast<host::WParam>(i)) > 0)
            rows.push_back(i);
    return rows;
}

}  // namespace

CAutoDrawDlg::CAutoDrawDlg(host::Window* parent) : host::Dialog(AutoDrawTemplate(), parent) {}

CAutoDrawDlg::~CAutoDrawDlg() = default;

bool CAutoDrawDlg::OnInit()
{
    m_items = wiremark::ReadWorkItems();
    const std::wstring file = kxcomn::ConfigFilePath();
    m_lists = wiremark::MakeFilterLists(
        m_items, file.empty() ? host::StringList() : wiremark::ReadFilterCodes(file));
    ShowLists();
    // The dialog opens at the top-left corner of the window it belongs to.
    if (const host::WindowHandle owner = Handle().Owner(); owner.Exists()) {
        const host::RectPx frame = owner.ScreenRect();
        (void)Handle().PlaceEx({}, {frame.left, frame.top, 0, 0},
                               host::place::kNoSize | host::place::kNoZOrder);
    }
    return host::Dialog::OnInit();
}

void CAutoDrawDlg::ShowLists()
{
    FillWorkItemBox(Item(wiremark::auto_draw::kTargetList), m_lists.target);
    FillWorkItemBox(Item(wiremark::auto_draw::kOtherList), m_lists.other);
}

void CAutoDrawDlg::OnAccept()
{
    // Both failure branches return before End, so the dialog stays open with the lists as the user
    // left them.
    if (m_lists.target.empty()) {
        (void)host::ShowMessageBox(Handle(), L"記入対象となる工事細目が設定されていません。",
                                   kFilterCaption, host::MessageBoxButtons::Ok,
                                   host::MessageBoxIcon::Error);
        return;
    }
    host::StringList codes;
    for (const wiremark::WorkItem& item : m_lists.target)
        codes.push_back(item.code);
    const std::wstring file = kxcomn::ConfigFilePath();
    // The size of the whole table goes along so that keys left by a longer choice are emptied:
    // with 2 targets out of 10 items, 003 to 010 are cleared.
    if (file.empty() ||
        !wiremark::WriteFilterCodes(file, codes, static_cast<int>(m_items.size()))) {
        (void)host::ShowMessageBox(Handle(), L"設定を保存できませんでした。", kFilterCaption,
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Error);
        return;
    }
    End(host::kIdOk);
}

host::LResult CAutoDrawDlg::OnMessage(host::Message& m)
{
    using namespace wiremark::auto_draw;
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            // The rows must come from the box that shows the source vector, and are read before
            // the vectors change.
            case kToTarget:
                wiremark::MoveSelected(m_lists.other, m_lists.target,
                                       SelectedWorkItemRows(Item(kOtherList)));
                break;
            case kToOther:
                wiremark::MoveSelected(m_lists.target, m_lists.other,
                                       SelectedWorkItemRows(Item(kTargetList)));
                break;
            // m_items supplies the full list in table order, so a stored code that the table lacks
            // disappears from the lists here.
            case kAllToTarget:
                wiremark::MoveAll(m_items, m_lists.other, m_lists.target);
                break;
            case kAllToOther:
                wiremark::MoveAll(m_items, m_lists.target, m_lists.other);
                break;
            default:
                return host::Dialog::OnMessage(m);
        }
        ShowLists();
        return 0;
    }
    return host::Dialog::OnMessage(m);
}
