// The owner drawing of CExListCtrl (lists created with the owner-draw style): each row's
// background in the selection, drop-highlight, window or parent's colours, its check box, and
// each cell's text in one line, aligned as its column, shortened with "..." when too wide.
#include "AddIn/KXPlant/ui/ex_list_ctrl.h"
#include "AddIn/KXPlant/ui/ex_list_messages.h"
#include "kxcomn/ui/in_place_editors.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/font_metrics.h"
#include "host/ui/list_view.h"
#include "host/ui/painting.h"
#include "host/ui/system_colors.h"

#include <algorithm>

namespace kxplant {

namespace {

constexpr std::size_t kLongestDrawnText = 1023;
constexpr int kFirstColumnInsetPx = 2, kOtherColumnInsetPx = 6;
constexpr int kCheckBoxPx = 13;
constexpr wchar_t kEllipsis[] = L"...";
constexpr unsigned kCellTextFlags =
    host::text_flag::kSingleLine | host::text_flag::kVCenter | host::text_flag::kNoPrefix;

unsigned AlignmentOf(int format)
{
    if (format == host::kListColumnRight)
        return host::text_flag::kRight;
    if (format == host::kListColumnCenter)
        return host::text_flag::kCenter;
    return host::text_flag::kLeft;
}

}  // namespace

std::wstring CExListCtrl::FittedText(const host::Font& font, std::wstring text, int widthPx)
{
    if (text.size() > kLongestDrawnText)
        text.resize(kLongestDrawnText);
    if (host::MeasureTextWidth(font, text) <= widthPx)
        return text;
    // Cut from the end until the rest and "..." fit, or one character is left.
    while (text.size() > 1 && host::MeasureTextWidth(font, text + kEllipsis) > widthPx)
        text.pop_back();
    return text + kEllipsis;
}

ExListRowColors CExListCtrl::RowColors(int row) const
{
    const unsigned state = ItemState(row, host::kListStateSelected | host::kListStateDropHilited);
    const bool highlighted = (state & host::kListStateDropHilited) != 0 ||
                             ((state & host::kListStateSelected) != 0 &&
                              (Handle().Style() & host::style::kListViewShowSelAlways) != 0);
    if (highlighted)
        return {host::SystemColor(host::sys_color::kHighlightText),
                host::SystemColor(host::sys_color::kHighlight)};
    ExListRowColors colors{host::SystemColor(host::sys_color::kWindowText),
                           host::SystemColor(host::sys_color::kWindow)};
    if (m_colorQuery) {
        ExListCellRef ref{Handle().Id(), row, -1};
        (void)host::Send(Handle().Parent(), kListRowColorsMessage, host::WParamFromPointer(&ref),
                         host::LParamFromPointer(&colors));
    }
    return colors;
}

void CExListCtrl::DrawRow(const host::DrawItemRecord& record)
{
    if (record.canvas == nullptr || record.itemId < 0)
        return;
    host::Canvas& canvas = *record.canvas;
    const int row = record.itemId;
    const host::RectPx label = ItemRect(row, host::kListRectLabel).value_or(record.rect);
    host::RectPx back = ItemRect(row).value_or(record.rect);
    back.left = label.left;
    back.right = std::max(back.right, Handle().ClientRect().right);
    const ExListRowColors colors = RowColors(row);

    const int level = canvas.PushState();
    const host::Font font{kxcomn::FontOfWindow(Handle())};
    (void)canvas.Use(font);
    canvas.FillSolid(back, colors.back);
    if ((ExtendedStyle() & host::style::kListViewExCheckBoxes) != 0) {
        const host::RectPx item = ItemRect(row).value_or(record.rect);
        const int top = item.top + (item.Height() - kCheckBoxPx) / 2;
        const host::RectPx box{item.left + 2, top, item.left + 2 + kCheckBoxPx, top + kCheckBoxPx};
        canvas.FillSolid(box, host::SystemColor(host::sys_color::kWindow));
        const host::Rgb frame = host::SystemColor(host::sys_color::kWindowText);
        canvas.Draw3dFrame(box, frame, frame);
        if (IsChecked(row)) {
            canvas.DrawLine({box.left + 3, box.top + 6}, {box.left + 5, box.bottom - 3});
            canvas.DrawLine({box.left + 5, box.bottom - 3}, {box.right - 3, box.top + 3});
        }
    }
    (void)canvas.SetTextRgb(colors.text);
    (void)canvas.SetBackTransparent(true);
    int left = ItemRect(row).value_or(record.rect).left;
    for (int column = 0; column < ColumnCount(); ++column) {
        const std::optional<host::ListViewColumn> info = Column(column);
        if (!info)
            break;
        host::RectPx cell =
            column == 0 ? host::RectPx{label.left + kFirstColumnInsetPx, back.top,
                                       label.right - kFirstColumnInsetPx, back.bottom}
                        : host::RectPx{left + kOtherColumnInsetPx, back.top,
                                       left + info->widthPx - kOtherColumnInsetPx, back.bottom};
        (void)canvas.DrawTextIn(cell, FittedText(font, ItemText(row, column), cell.Width()),
                                kCellTextFlags | AlignmentOf(info->format));
        left += info->widthPx;
    }
    canvas.PopState(level);
}

}  // namespace kxplant
