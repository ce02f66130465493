/*
 * Paints a report list whose rows are owner-drawn. Two messages lead in: a paint message first
 * widens the update region and then goes to the list's own painting, while a reflected draw-item
 * message paints one row straight onto the canvas in its record. Rectangles, states, texts and
 * column formats are asked of the control for each row, so the class keeps no state of its own
 * between messages.
 */
#include "AddIn/KXOStdInfo/ui/list_ctrl2.h"

#include "host/db/class_info.h"
#include "host/db/system_registry.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/system_colors.h"
#include "host/ui/windows.h"

#include <algorithm>

namespace {

constexpr wchar_t kEllipsis[] = L"...";
constexpr int kCellInset = 6;  // pixels left and right of every sub-item text

// Any format other than right or centre is drawn left-aligned.
unsigned ColumnAlignment(int format)
{
    if (format == host::kListColumnRight)
        return host::text_flag::kRight;
    if (format == host::kListColumnCenter)
        return host::text_flag::kCenter;
    return host::text_flag::kLeft;
}

constexpr unsigned kCellTextFlags =
    host::text_flag::kSingleLine | host::text_flag::kVCenter | host::text_flag::kNoPrefix;

}  // namespace

CListCtrl2::CListCtrl2() = default;

CListCtrl2::~CListCtrl2() = default;

host::RectPx CListCtrl2::InvalidateRightEdge()
{
    const host::RectPx update = Handle().InvalidRect();
    // With nothing waiting to be painted there is no edge to extend, and invalidating a strip
    // anyway would cause a needless repaint.
    if (update.Width() <= 0 || update.Height() <= 0)
        return {};
    // An update spanning 10 to 50 gives a strip from 50 to 51, just past the part already due.
    const host::RectPx strip{update.right, update.top, update.right + 1, update.bottom};
    Handle().Invalidate(&strip, false);
    return strip;
}

// The strip must join the update region before the default handler runs, because that handler
// paints the region as it then stands.
void CListCtrl2::OnPaint(const host::Message& paint)
{
    (void)InvalidateRightEdge();
    (void)Default(paint);
}

std::wstring CListCtrl2::MakeShortString(host::Canvas& canvas, const std::wstring& text, int width)
{
    // Text that fits returns unchanged, so the search below starts from a whole text known to be
    // too long.
    if (text.empty() || canvas.MeasureText(text).cx <= width)
        return text;
    const int dots = canvas.MeasureText(kEllipsis).cx;
    // Widths grow with the length kept: the longest fitting beginning by halving, no buffer.
    std::size_t fits = 1;
    // The answer lies from fits up to, but not including, tooLong. With 8 characters of which 3
    // fit beside the dots, middle is 4 (too long), 2 (fits), 3 (fits), and the loop ends at 3
    // against 4. A single character skips the loop and is kept even if it is too wide.
    std::size_t tooLong = text.size();
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        if (canvas.MeasureText(std::wstring_view(text).substr(0, middle)).cx + dots <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    return text.substr(0, fits) + kEllipsis;
}

void CListCtrl2::DrawItem(const host::DrawItemRecord& record)
{
    if (record.canvas == nullptr || record.itemId < 0)
        return;
    host::Canvas& canvas = *record.canvas;
    const int row = record.itemId;
    // If the control gives no rectangle for the row, the record's own rectangle stands in.
    const host::RectPx label = ItemRect(row, host::kListRectLabel).value_or(record.rect);
    host::RectPx back = ItemRect(row, host::kListRectBounds).value_or(record.rect);
    back.left = label.left - 2;
    back.right = Handle().ScreenRect().right;
    const int parentWidth = Handle().Parent().Exists() ? Handle().Parent().ClientRect().Width() : 0;
    if (back.right < parentWidth)
        back.right = parentWidth - 2;
    back.top -= 1;

    const bool dropped = ItemState(row, host::kListStateDropHilited) != 0;
    const bool selected = ItemState(row, host::kListStateSelected) != 0 &&
                          (Handle().Style() & host::style::kListViewShowSelAlways) != 0;
    const bool highlight = dropped || selected;
    // The colours and the background mode set below are undone by the PopState to this level, so
    // they do not carry over to whatever is drawn next.
    const int level = canvas.PushState();
    canvas.FillSolid(back, host::SystemColor(highlight ? host::sys_color::kHighlight
                                                       : host::sys_color::kWindow));
    canvas.SetBackTransparent(true);
    canvas.SetTextRgb(host::SystemColor(highlight ? host::sys_color::kHighlightText
                                                  : host::sys_color::kWindowText));
    // The text is measured on the canvas it is drawn on, so the cut matches the font in use. A
    // column that cannot be read falls back to the default column's format.
    auto drawCell = [&](int column, host::RectPx cell) {
        const std::wstring shown = MakeShortString(canvas, ItemText(row, column), cell.Width());
        if (shown.empty())
            return;
        const auto format = Column(column).value_or(host::ListViewColumn{}).format;
        (void)canvas.DrawTextIn(cell, shown, kCellTextFlags | ColumnAlignment(format));
    };
    drawCell(0, label);
    // Cells are placed by adding up column widths from just inside the label's right edge. With
    // label.right 100 and widths 60 and 40, the texts span 104 to 152 and 164 to 192.
    int edge = label.right - 2;
    for (int column = 1; column < ColumnCount(); ++column) {
        const int width = ColumnWidth(column);
        drawCell(column, {edge + kCellInset, back.top, edge + width - kCellInset, back.bottom});
        edge += width;
    }
    // Drawn last, since the background fill covers the same rectangle and would hide an earlier
    // box.
    if (ItemState(row, host::kListStateFocused) != 0 && host::FocusedWindow() == Handle())
        canvas.DrawFocusBox(back);
    (void)canvas.PopState(level);
}

const host::ClassInfo* CListCtrl2::isA() const
{
    const auto* classes =
        host::Cast<host::ClassDictionary>(host::SystemRegistryEntry(L"ClassDictionary"));
    return classes != nullptr ? classes->At(L"CListCtrl2") : nullptr;
}

host::LResult CListCtrl2::OnMessage(host::Message& m)
{
    // OnPaint has already passed the message to Default; falling through would hand it over a
    // second time.
    if (m.id == host::msg::kPaint) {
        OnPaint(m);
        return 0;
    }
    return Default(m);
}

bool CListCtrl2::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id != host::msg::kDrawItem)
        return false;
    const auto* record = reinterpret_cast<const host::DrawItemRecord*>(m.lParam);
    if (record == nullptr || record->controlType != host::kOwnerDrawListView)
        return false;
    DrawItem(*record);
    // The result is set only for a row that was drawn; the false returns above leave it untouched.
    result = 1;
    return true;
}
