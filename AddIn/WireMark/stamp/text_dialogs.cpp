/*
 * Lets the user edit the stamp palette's ready texts: CCharDlg shows them as a list to add to,
 * delete from, reorder and change, and CCharDlg2 is the small prompt for one text. The texts are
 * held beside the list control with row i showing text i, and each operation has to leave both in
 * step. Mode and texts are set before RunModal, because OnInit puts them into the controls. The
 * caller takes the texts back after OK; until then its own list is unchanged.
 */
#include "AddIn/WireMark/stamp/text_dialogs.h"

#include "AddIn/WireMark/app/strings.h"

#include "host/ui/button.h"
#include "host/ui/controls.h"
#include "host/ui/dialogs.h"
#include "host/ui/edit_box.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace {

using namespace wiremark::text_dialogs;

// In pixels, unlike the template's dialog units.
constexpr int kTextColumnWidthPx = 143;
// Texts read back from the list are cut to one less, 259 characters.
constexpr int kCellRoom = 260;

// The caption here is a placeholder, as OnInit replaces it according to the mode.
host::DialogTemplate PromptTemplate()
{
    using namespace host::style;
    return {.id = kPromptResource,
            .caption = L"追加",
            .fontFace = L"MS Shell Dlg",
            .fontPt = 8,
            .style = kPopup | kCaption | kSysMenu,
            .rectDlu = {0, 0, 160, 46},
            .items = {
                {kPromptEdit, L"Edit", L"", {7, 7, 153, 21}, kBorder | kTabStop | kEditAutoHScroll},
                {host::kIdOk, L"Button", L"OK", {49, 26, 99, 40}, kTabStop | kButtonDefaultPush},
                {host::kIdCancel, L"Button", L"キャンセル", {103, 26, 153, 40}, kTabStop},
            }};
}

// One column of buttons beside a report list. The ListView keeps its selection visible while a
// button has the focus, so the user sees which row Up or Delete acts on.
host::DialogTemplate ListTemplate()
{
    using namespace host::style;
    const unsigned push = kButtonPush | kTabStop;
    return {.id = kListResource,
            .caption = L"文字登録",
            .fontFace = L"MS Shell Dlg",
            .fontPt = 8,
            .style = kPopup | kCaption | kSysMenu,
            .rectDlu = {0, 0, 160, 150},
            .items = {
                {kList, L"ListView", L"", {7, 7, 115, 143},
                 kTabStop | kBorder | kListViewReport | kListViewShowSelAlways},
                {kAdd, L"Button", L"追加", {120, 7, 153, 21}, push},
                {kDelete, L"Button", L"削除", {120, 25, 153, 39}, push},
                {kUp, L"Button", L"↑", {120, 47, 153, 61}, push},
                {kDown, L"Button", L"↓", {120, 65, 153, 79}, push},
                {host::kIdOk, L"Button", L"OK", {120, 111, 153, 125}, kTabStop | kButtonDefaultPush},
                {host::kIdCancel, L"Button", L"キャンセル", {120, 129, 153, 143}, push},
            }};
}

}  // namespace

CCharDlg2::CCharDlg2(host::Window* parent) : host::Dialog(PromptTemplate(), parent) {}

CCharDlg2::~CCharDlg2() = default;

// For editing, the old text is filled in and selected whole, so typing replaces it. For adding,
// the field starts empty.
bool CCharDlg2::OnInit()
{
    using namespace wiremark;
    (void)Handle().SetText(LoadText(m_mode == kEditText ? res::kEditCaption : res::kAddCaption));
    host::WindowHandle edit = Item(kPromptEdit);
    if (m_mode == kEditText) {
        (void)edit.SetText(m_text);
        (void)host::Send(edit, host::msg::kEditSetSel, 0, -1);
    }
    (void)edit.TakeFocus();
    return false;  // the focus is set
}

// An empty text is refused and the prompt stays open. Blanks are not trimmed, so a text of spaces
// passes. m_text changes just here, which leaves it as it was after a cancel.
void CCharDlg2::OnAccept()
{
    using namespace wiremark;
    const std::wstring typed = Item(kPromptEdit).Text();
    if (typed.empty()) {
        (void)host::ShowMessageBox(Handle(), LoadText(res::kEnterText), LoadText(res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return;
    }
    m_text = typed;
    End(host::kIdOk);
}

CCharDlg::CCharDlg(host::Window* parent) : host::Dialog(ListTemplate(), parent) {}

CCharDlg::~CCharDlg() = default;

bool CCharDlg::OnInit()
{
    // Without its list the dialog ends as cancelled, and the caller then keeps its texts.
    if (!m_list.Bind(Item(kList))) {
        End(host::kIdCancel);
        return true;
    }
    (void)m_list.SetExtendedStyle(host::style::kListViewExFullRowSelect |
                                  host::style::kListViewExGridLines);
    m_list.SetModeFlags(kxcomn::kListDeleteRows | kxcomn::kListPaintOffScreen);
    (void)m_list.InsertColumn(0, wiremark::LoadText(wiremark::res::kTextColumn),
                              host::kListColumnLeft, kTextColumnWidthPx);
    // The column must exist before rows are put in.
    ShowTexts();
    return host::Dialog::OnInit();
}

// Rebuilds all rows from m_texts, which restores the match of row and index but drops the
// selection.
void CCharDlg::ShowTexts()
{
    (void)m_list.DeleteAllItems();
    for (std::size_t i = 0; i < m_texts.size(); ++i)
        (void)m_list.AddItem(static_cast<int>(i), 0, m_texts[i]);
}

// Row -1 addresses all rows, so the old selection is cleared before the one row is selected. The
// focus goes back to the list, since a clicked button may hold it.
void CCharDlg::SelectRow(int row)
{
    const unsigned both = host::kListStateSelected | host::kListStateFocused;
    (void)m_list.SetItemState(-1, 0, host::kListStateSelected);
    (void)m_list.SetItemState(row, both, both);
    (void)m_list.EnsureVisible(row, false);
    (void)m_list.Handle().TakeFocus();
}

void CCharDlg::AddText()
{
    CCharDlg2 prompt(this);
    prompt.SetMode(CCharDlg2::kAddText);
    if (prompt.RunModal() != host::kIdOk)
        return;
    // Appended at the end of both: Count() before the insertion is the new row's index.
    m_texts.push_back(prompt.Text());
    (void)m_list.AddItem(m_list.Count(), 0, prompt.Text());
}

void CCharDlg::DeleteSelected()
{
    std::vector<int> rows;
    if (m_list.GetSelected(rows) == 0)
        return;
    // GetSelected gives the highest row first: removing in that order keeps the others' places.
    for (const int row : rows)
        if (row >= 0 && static_cast<std::size_t>(row) < m_texts.size())
            m_texts.erase(m_texts.begin() + row);
    ShowTexts();
}

// No row and several rows are both answered with the message and -1, so callers just return on a
// negative value.
int CCharDlg::OnlySelectedRow()
{
    std::vector<int> rows;
    if (m_list.GetSelected(rows) != 1) {
        (void)host::ShowMessageBox(Handle(), wiremark::LoadText(wiremark::res::kSelectOneRow),
                                   wiremark::LoadText(wiremark::res::kCaption),
                                   host::MessageBoxButtons::Ok, host::MessageBoxIcon::Warning);
        return -1;
    }
    return rows.front();
}

void CCharDlg::Move(int step)
{
    const int row = OnlySelectedRow();
    if (row < 0)
        return;
    // Moving the first row up or the last one down ends here without a message.
    const int to = row + step;
    if (to < 0 || to >= static_cast<int>(m_texts.size()))
        return;
    // With A, B, C and row 1 moved up, the texts become B, A, C; the list drops row 1, leaving A,
    // C, and gets B at 0. Deleting before inserting makes the target index right in both
    // directions.
    std::swap(m_texts[static_cast<std::size_t>(row)], m_texts[static_cast<std::size_t>(to)]);
    // The moved row is put in at its new place and its old row taken out.
    (void)m_list.DeleteItem(row);
    (void)m_list.AddItem(to, 0, m_texts[static_cast<std::size_t>(to)]);
    SelectRow(to);
}

void CCharDlg::EditSelected()
{
    const int row = OnlySelectedRow();
    if (row < 0 || static_cast<std::size_t>(row) >= m_texts.size())
        return;
    CCharDlg2 prompt(this);
    prompt.SetMode(CCharDlg2::kEditText);
    // Must come before RunModal, because the prompt's OnInit copies the text into its field.
    prompt.SetText(m_texts[static_cast<std::size_t>(row)]);
    if (prompt.RunModal() != host::kIdOk)
        return;
    m_texts[static_cast<std::size_t>(row)] = prompt.Text();
    (void)m_list.SetItemText(row, 0, prompt.Text());
    SelectRow(row);
}

// The list's own messages are answered with 1, handled buttons with 0. OK, Cancel and everything
// else go to the base dialog.
host::LResult CCharDlg::OnMessage(host::Message& m)
{
    if (m.id == kxcomn::kListDoubleClickMessage) {
        EditSelected();
        return 1;
    }
    if (m.id == kxcomn::kListRowsDeletedMessage) {
        // The list removed the rows itself: the texts are what it still shows.
        m_texts.clear();
        // Rows are read from the top, so the rebuilt texts keep the order shown.
        for (int row = 0; row < m_list.Count(); ++row)
            m_texts.push_back(m_list.ItemText(row, 0).substr(0, kCellRoom - 1));
        return 1;
    }
    if (m.id == host::msg::kCommand && host::HighWord(m.wParam) == host::notify::kButtonClicked) {
        switch (static_cast<int>(host::LowWord(m.wParam))) {
            case kAdd:
                AddText();
                return 0;
            case kDelete:
                DeleteSelected();
                return 0;
            case kUp:
                Move(-1);
                return 0;
            case kDown:
                Move(1);
                return 0;
            default:
                break;
        }
    }
    return host::Dialog::OnMessage(m);
}
