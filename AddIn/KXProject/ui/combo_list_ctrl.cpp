// The editable project list: rows and cells, colour entries, the in-place edits and the
// owner-drawn rows.
#include "AddIn/KXProject/ui/combo_list_ctrl.h"

#include "AddIn/KXProject/ui/cell_edit_notify.h"
#include "AddIn/KXProject/ui/in_place_editors.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/custom_draw.h"
#include "host/ui/font_object.h"
#include "host/ui/key_state.h"
#include "host/ui/messages.h"
#include "host/ui/system_colors.h"

#include <algorithm>

namespace {

constexpr int kNarrowestComboColumnPx = 10;
// Drop-down part below a combo cell, in cell heights: n + 10 for n < 10 choices, else 11.
constexpr int kFewChoices = 10;
constexpr int kDropRowsExtra = 10;
constexpr int kDropRowsMany = 11;
constexpr int kCellInsetPx = 6;
constexpr wchar_t kEllipsis[] = L"...";
constexpr unsigned kCellTextFlags =
    host::text_flag::kSingleLine | host::text_flag::kVCenter | host::text_flag::kNoPrefix;

unsigned ColumnAlignment(int format)
{
    if (format == host::kListColumnRight)
        return host::text_flag::kRight;
    if (format == host::kListColumnCenter)
        return host::text_flag::kCenter;
    return host::text_flag::kLeft;
}

// Keeps a column in the list at most once. Switching on a column already present, or off one that
// is absent, changes nothing.
void SetMember(std::vector<int>& columns, int column, bool on)
{
    const auto at = std::find(columns.begin(), columns.end(), column);
    if (on && at == columns.end())
        columns.push_back(column);
    else if (!on && at != columns.end())
        columns.erase(at);
}

void SetStyleBit(unsigned& style, unsigned bit, bool on)
{
    style = on ? (style | bit) : (style & ~bit);
}

}  // namespace

CComboListCtrl::CComboListCtrl() = default;

CComboListCtrl::~CComboListCtrl()
{
    kxproject::CInPlaceCombo::DeleteInstance();
    kxproject::CInPlaceEdit::DeleteInstance();
}

void CComboListCtrl::SetComboColumn(int column, bool on)
{
    SetMember(m_comboColumns, column, on);
}

void CComboListCtrl::SetReadOnlyColumn(int column, bool on)
{
    SetMember(m_readOnlyColumns, column, on);
}

bool CComboListCtrl::IsComboColumn(int column) const
{
    return std::find(m_comboColumns.begin(), m_comboColumns.end(), column) != m_comboColumns.end();
}

bool CComboListCtrl::IsReadOnlyColumn(int column) const
{
    return std::find(m_readOnlyColumns.begin(), m_readOnlyColumns.end(), column) !=
           m_readOnlyColumns.end();
}

// The style is handed to the drop-down list when it opens, so a change here shows from the next
// StartComboEdit on.
void CComboListCtrl::SetComboHScroll(bool on)
{
    SetStyleBit(m_comboStyle, host::style::kHScroll, on);
}

void CComboListCtrl::SetComboVScroll(bool on)
{
    SetStyleBit(m_comboStyle, host::style::kVScroll, on);
}

// Before the window exists the colour entries are still stored, and there is nothing to paint.
// Afterwards the repaint happens within the call, so setting many colours in a loop paints the
// list as many times.
void CComboListCtrl::RepaintNow()
{
    if (!Handle().Exists())
        return;
    Handle().Invalidate(nullptr, true);
    Handle().PaintNow();
}

void CComboListCtrl::AddCellColor(int row, int column, host::Rgb text, host::Rgb back)
{
    m_cellColors.AddCellColor(row, column, text, back);
    RepaintNow();
}

void CComboListCtrl::RemoveCellColor(int row, int column)
{
    m_cellColors.RemoveCellColor(row, column);
    RepaintNow();
}

void CComboListCtrl::SwapRowColors(int rowA, int rowB)
{
    m_cellColors.SwapRowColors(rowA, rowB);
    RepaintNow();
}

void CComboListCtrl::SetRowBackColor(int row, host::Rgb back)
{
    m_cellColors.SetRowBackColor(row, back);
    RepaintNow();
}

void CComboListCtrl::ClearCellColors()
{
    m_cellColors.Clear();
    RepaintNow();
}

void CComboListCtrl::GetCellBackColor(int row, int column, host::Rgb& back) const
{
    m_cellColors.GetCellBackColor(row, column, back);
}

int CComboListCtrl::FindCellColors(int row, int column, std::vector<int>& indices) const
{
    return m_cellColors.FindCellColors(row, column, indices);
}

// Both results are -1 on a miss, since column is reset before the first test. A point below the
// last row or to the right of the last column counts as a miss.
int CComboListCtrl::HitTestCell(host::PointPx point, int& column) const
{
    column = -1;
    if ((Handle().Style() & host::style::kListViewReport) == 0)
        return -1;
    const int row = HitTest(point);
    if (row < 0)
        return -1;
    const std::optional<host::RectPx> bounds = ItemRect(row);
    if (!bounds || point.x < bounds->left || point.x >= bounds->right || point.y < bounds->top ||
        point.y >= bounds->bottom)
        return -1;
    // Columns are measured from the row's own left edge, which turns negative when the list is
    // scrolled sideways, so no separate scroll offset is needed. Both edges of a column count as
    // inside and the first match wins: with widths 90 and 80 from 0, x = 90 belongs to column 0.
    int left = bounds->left;
    for (int c = 0; c < ColumnCount(); ++c) {
        const int width = ColumnWidth(c);
        if (point.x >= left && point.x <= left + width) {
            column = c;
            return row;
        }
        left += width;
    }
    return -1;
}

// Scrolls just far enough to show the column and returns its left edge after the scroll, with
// right set to match. With a client width of 300, a 100 pixel column at x = 250 scrolls by 50 and
// ends up at 200 to 300. A column starting at x = -40 or x = 350 lies outside, so it scrolls by x
// and lands at 0.
int CComboListCtrl::ScrollToColumn(int row, int column, int& right)
{
    const int width = ColumnWidth(column);
    int x = ItemRect(row).value_or(host::RectPx{}).left;
    for (int c = 0; c < column; ++c)
        x += ColumnWidth(c);
    const int clientRight = Handle().ClientRect().right;
    int scroll = x;
    if (x >= 0 && x <= clientRight)
        scroll = x + width > clientRight ? x + width - clientRight : 0;
    if (scroll != 0)
        (void)Scroll(scroll);
    right = x - scroll + width;
    return x - scroll;
}

host::RectPx CComboListCtrl::GetCellRect(int row, int column)
{
    // The row is read before the horizontal scroll, but just its top and bottom are used
    // afterwards. The left and right edges come from ScrollToColumn, which allows for the scroll.
    const host::RectPx bounds = ItemRect(row).value_or(host::RectPx{});
    int right = 0;
    const int left = ScrollToColumn(row, column, right);
    return {left, bounds.top, right, bounds.bottom};
}

bool CComboListCtrl::StartComboEdit(int row, int column, const host::StringList& choices,
                                    const std::wstring& text)
{
    // The row has to be scrolled into view before the cell is measured, because the editor is
    // placed at the rectangle taken next.
    if (!EnsureVisible(row, true) || column >= ColumnCount() ||
        ColumnWidth(column) < kNarrowestComboColumnPx)
        return false;
    host::RectPx rect = GetCellRect(row, column);
    const int count = static_cast<int>(choices.size());
    // The rectangle covers the cell and the open list together. For an 18 pixel cell with 3
    // choices, 13 further heights are added, 234 pixels; with 12 choices it is 11 heights, 198
    // pixels.
    rect.bottom += rect.Height() * (count < kFewChoices ? count + kDropRowsExtra : kDropRowsMany);
    return kxproject::CInPlaceCombo::GetInstance()->Open(m_comboStyle, rect, Handle(), 0, row,
                                                         column, choices, text, -1);
}

bool CComboListCtrl::StartTextEdit(int row, int column, const std::wstring& text)
{
    const host::RectPx rect = GetCellRect(row, column);
    return kxproject::CInPlaceEdit::GetInstance()->Open(m_editStyle, rect, Handle(), 0, row, column,
                                                        m_validEditChars, text);
}

// The default handling runs before the focus test, so the click has already moved selection and
// focus to the row when its state is read. A click with Shift or Ctrl held goes no further than
// selecting, which keeps extending a selection from opening an editor.
void CComboListCtrl::OnLeftButtonDown(host::Message& m)
{
    int column = -1;
    const int row = HitTestCell(host::PointFromLParam(m.lParam), column);
    if (row < 0)
        return;  // outside every cell: not even the selection moves
    (void)Default(m);
    // A negative key state means the key is down.
    if (host::KeyState(host::kVirtualKeyShift) < 0 || host::KeyState(host::kVirtualKeyControl) < 0)
        return;
    const std::wstring text = ItemText(row, column);
    if (ItemState(row, host::kListStateFocused) == 0)
        return;
    if (IsComboColumn(column)) {
        // The parent fills this local list during the send, so it must add its choices before
        // returning and must not keep the pointer.
        host::StringList choices;
        (void)host::Send(Handle().Parent(), UM_CELL_COMBO_ITEMS, static_cast<host::WParam>(column),
                         host::LParamFromPointer(&choices));
        if (!StartComboEdit(row, column, choices, text))
            return;
        // The choice is matched after the list has opened, so that it starts on the cell's present
        // text.
        auto* combo = kxproject::CInPlaceCombo::GetInstance();
        (void)combo->SetSelection(combo->FindString(-1, text));
    } else if (!IsReadOnlyColumn(column)) {
        (void)StartTextEdit(row, column, text);
    }
}

// The list asks in stages. The first two answers request the next, finer stage, and the colours go
// into the record at the sub-item stage. Returning kNewFont makes the list use the changed record;
// with no entries at all the default drawing stands.
host::LResult CComboListCtrl::OnCustomDraw(host::LParam record) const
{
    auto* draw = host::PointerFromParam<host::NotifyCustomDraw>(record);
    using namespace host::custom_draw;
    if (draw->drawStage == kPrePaint || draw->drawStage == kItemPrePaint)
        return kNotifyItemDraw;
    if (draw->drawStage != kSubItemPrePaint || m_cellColors.Empty())
        return kDoDefault;
    m_cellColors.CellPaintColors(draw->item, draw->subItem, draw->textRgb, draw->backRgb);
    return kNewFont;
}

std::wstring CComboListCtrl::MakeShortString(host::Canvas& canvas, const std::wstring& text,
                                             int width)
{
    if (text.empty() || canvas.MeasureText(text).cx <= width)
        return text;
    const int ellipsis = canvas.MeasureText(kEllipsis).cx;
    std::wstring kept = text;
    // Characters are dropped from the end one at a time until the rest and the dots fit. With 8
    // pixel characters, 12 pixel dots and a width of 50, four characters remain (32 + 12 = 44).
    // One character is kept even when the width is too small for it.
    while (kept.size() > 1 && canvas.MeasureText(kept).cx + ellipsis > width)
        kept.pop_back();
    return kept + kEllipsis;
}

// Paints a whole row: background, the label of column 0, the other columns from left to right,
// then the focus box. The colour entries play no part here; they reach the cells through
// OnCustomDraw.
void CComboListCtrl::DrawItem(const host::DrawItemRecord& record)
{
    if (record.canvas == nullptr || record.itemId < 0)
        return;
    host::Canvas& canvas = *record.canvas;
    const int row = record.itemId;
    const host::RectPx bounds = ItemRect(row, host::kListRectBounds).value_or(record.rect);
    host::RectPx label = ItemRect(row, host::kListRectLabel).value_or(bounds);
    int right = Handle().ToScreen(host::PointPx{Handle().ClientRect().right, 0}).x;
    const int parentWidth = Handle().Parent().ClientRect().Width();
    if (right < parentWidth)
        right = parentWidth - 2;
    const host::RectPx fill{label.left - 2, bounds.top - 1, right, bounds.bottom};
    const unsigned state = ItemState(row, ~0u);
    // A drop target is highlighted regardless of style, while a selected row is highlighted just
    // when the list has the show-selection style.
    const bool highlighted = (state & host::kListStateDropHilited) != 0 ||
                             ((state & host::kListStateSelected) != 0 &&
                              (Handle().Style() & host::style::kListViewShowSelAlways) != 0);

    // Font, text colour and background mode change below; the matching PopState brings them back,
    // so a return added in between would have to restore them too.
    const int level = canvas.PushState();
    (void)host::UseWindowFont(Handle(), canvas);
    canvas.FillSolid(fill, host::SystemColor(highlighted ? host::sys_color::kHighlight
                                                         : host::sys_color::kWindow));
    (void)canvas.SetTextRgb(host::SystemColor(highlighted ? host::sys_color::kHighlightText
                                                          : host::sys_color::kWindowText));
    (void)canvas.SetBackTransparent(true);
    const auto format = [&](int column) {
        return ColumnAlignment(Column(column).value_or(host::ListViewColumn{}).format);
    };
    (void)canvas.DrawTextIn(label, MakeShortString(canvas, ItemText(row, 0), label.Width()),
                            kCellTextFlags | format(0));
    // The cells follow on from the label's right edge by adding up widths. With that edge at 90
    // and a column 80 wide, edge is 88 and the text runs from 94 to 162. Those 68 pixels are the
    // same 80 - 2 * 6 that MakeShortString is given.
    int edge = label.right - 2;
    for (int column = 1; column < ColumnCount(); ++column) {
        const int width = ColumnWidth(column);
        host::RectPx cell{edge + kCellInsetPx, bounds.top, edge + width - kCellInsetPx,
                          bounds.bottom};
        (void)canvas.DrawTextIn(
            cell, MakeShortString(canvas, ItemText(row, column), width - 2 * kCellInsetPx),
            kCellTextFlags | format(column));
        edge += width;
    }
    // The box needs the keyboard focus on the list itself, so it is not drawn while another
    // window, such as an in-place editor, holds the focus.
    if ((state & host::kListStateFocused) != 0 && host::FocusedWindow() == Handle())
        canvas.DrawFocusBox(fill);
    canvas.PopState(level);
}

host::LResult CComboListCtrl::OnMessage(host::Message& m)
{
    if (m.id == host::msg::kLeftButtonDown) {
        OnLeftButtonDown(m);
        return 0;
    }
    if (m.id == host::msg::kNotify && m.lParam != 0) {
        // An in-place editor's end of edit, sent to the list as its own notification.
        const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
        // Sender and code are both tested before the cast, since other notifications do not carry
        // a CellEditNotify. The cell is updated before the parent is told, so the parent can
        // already read the new text from the list. A null text leaves the cell as it was, and the
        // parent still gets the message.
        if (header->from == Handle() && header->code == host::notify::kListEndLabelEdit) {
            const auto* record = host::PointerFromParam<const kxproject::CellEditNotify>(m.lParam);
            if (record->text != nullptr)
                (void)SetItemText(record->item, record->subItem, record->text);
            (void)host::Send(Handle().Parent(), UM_CELL_EDIT_END,
                             static_cast<host::WParam>(Handle().Id()), m.lParam);
            return 0;
        }
    }
    return CListCtrlEx::OnMessage(m);
}

bool CComboListCtrl::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kDrawItem && m.lParam != 0) {
        const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
        if (record->controlType == host::kOwnerDrawListView) {
            DrawItem(*record);
            result = 1;
            return true;
        }
    }
    if (m.id != host::msg::kNotify || m.lParam == 0)
        return CListCtrlEx::OnReflected(m, result);
    const int code = host::PointerFromParam<const host::NotifyHeader>(m.lParam)->code;
    if (code == host::notify::kCustomDraw) {
        result = OnCustomDraw(m.lParam);
        return true;
    }
    if (code == host::notify::kListBeginLabelEdit) {
        // A result of 1 refuses the list view's own label editing, which works on column 0; 0 lets
        // it start.
        result = IsReadOnlyColumn(0) ? 1 : 0;
        return true;
    }
    return CListCtrlEx::OnReflected(m, result);
}
