// The preview pane's list: its report rows and their shortened texts.
#include "tarvo/app/preview/me_list_ctrl.h"

#include "kxcomn/ui/super_grid_ctrl.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/list_view.h"
#include "host/ui/messages.h"
#include "host/ui/window_handle.h"

namespace {

constexpr unsigned kRowTextFlags =
    host::text_flag::kVCenter | host::text_flag::kSingleLine | host::text_flag::kNoPrefix;
constexpr int kCellInsetPx = 6;
// The colours of a highlighted row, as the host's lists show a selection.
constexpr host::Rgb kHighlightBack{0, 0, 128};
constexpr host::Rgb kHighlightText = host::classic_color::kWindow;

unsigned AlignmentFlag(int format)
{
    switch (format) {
        case host::kListColumnRight:
            return host::text_flag::kRight;
        case host::kListColumnCenter:
            return host::text_flag::kCenter;
        default:
            return 0;
    }
}

}  // namespace

CMeListCtrl::CMeListCtrl() = default;
CMeListCtrl::~CMeListCtrl() = default;

std::wstring CMeListCtrl::FitText(const host::Canvas& canvas, std::wstring_view text,
                                  int width) const
{
    return kxcomn::FitText(canvas, text, width, 0);
}

void CMeListCtrl::DrawItem(const host::DrawItemRecord& record)
{
    if (record.canvas == nullptr || record.itemId < 0)
        return;
    host::Canvas& canvas = *record.canvas;
    const int item = record.itemId;
    host::RectPx row = ItemRect(item, host::kListRectBounds).value_or(record.rect);
    host::RectPx label = ItemRect(item, host::kListRectLabel).value_or(row);
    row.left = label.left;
    const int parentWidth = Handle().Parent().ClientRect().Width();
    if (row.right < parentWidth)
        row.right = parentWidth - 2;

    const unsigned state = ItemState(item, ~0u);
    const bool keepsSelection = (Handle().Style() & host::style::kListViewShowSelAlways) != 0;
    const bool highlighted = ((state & host::kListStateSelected) != 0 && keepsSelection) ||
                             (state & host::kListStateDropHilited) != 0;
    const int level = canvas.PushState();
    const host::Rgb back = highlighted ? kHighlightBack : host::classic_color::kWindow;
    canvas.SetTextRgb(highlighted ? kHighlightText : host::classic_color::kWindowText);
    canvas.FillSolid(row, back);
    canvas.SetBackTransparent(true);

    host::RectPx first = label;
    (void)canvas.DrawTextIn(first, FitText(canvas, ItemText(item, 0), label.Width()),
                            kRowTextFlags);
    label.left += 2;
    label.right -= 2;
    int right = label.right;
    for (int column = 1; column < ColumnCount(); ++column) {
        const std::optional<host::ListViewColumn> info = Column(column);
        if (!info)
            break;
        host::RectPx cell{right + kCellInsetPx, row.top, right + info->widthPx - kCellInsetPx,
                          row.bottom};
        (void)canvas.DrawTextIn(cell, FitText(canvas, ItemText(item, column), cell.Width()),
                                kRowTextFlags | AlignmentFlag(info->format));
        right += info->widthPx;
    }
    if ((state & host::kListStateFocused) != 0 && host::FocusedWindow() == Handle())
        canvas.DrawFocusBox(row);
    canvas.PopState(level);
}

bool CMeListCtrl::OnReflected(host::Message& m, host::LResult& result)
{
    if (m.id == host::msg::kDrawItem) {
        if (const auto* record = host::PointerFromParam<const host::DrawItemRecord>(m.lParam);
            record != nullptr && record->controlType == host::kOwnerDrawListView) {
            DrawItem(*record);
            result = 1;
            return true;
        }
    }
    return CListCtrlEx::OnReflected(m, result);
}
