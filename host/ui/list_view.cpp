// The "ListView" class: columns, items, sub-items, states, the report view's header bar, the
// icon, small-icon and list layouts, hit tests and label editing; its painting is in
// list_view_paint.cpp. Only the report view scrolls (TopIndex); the other views lay every item out
// from the top-left corner.
#include "host/ui/list_view.h"

#include "host/base/text.h"
#include "host/ui/detail/list_view_state.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace host {

namespace list_view_detail {

// Rebuilds the header bar from the columns, their order and the sort arrow, creating the bar as a
// child of the view when it is first needed. Callers change columns, order, sortColumn and
// sortArrow first and call this last, because all four are read here. It does nothing while the
// header has no height, or when there are neither columns nor a bar.
void ListViewState::SyncHeader(WindowHandle w)
{
    if (HeaderHeight(w) == 0 || (columns.empty() && !header.Exists()))
        return;
    if (!header.Exists())
        header = NewWindow({std::wstring(kHeaderBarClass),
                            L"",
                            style::kChild | style::kVisible,
                            0,
                            {0, 0, w.ClientRect().Width(), kHeaderPx},
                            w,
                            0,
                            0});
    // The bar is emptied and filled again rather than patched. Deleting item 0 until the count is
    // 0 needs no bookkeeping, as the items behind it move up.
    while (Send(header, msg::kHeaderGetItemCount) > 0)
        Send(header, msg::kHeaderDeleteItem, 0);
    // The header's items stand in display order; its positions map to columns through order.
    const bool dragDrop = (exStyle & style::kListViewExHeaderDragDrop) != 0;
    // The style is touched only when it differs from the extended style, which is the list's own
    // record of whether columns can be dragged.
    if (((header.Style() & style::kHeaderDragDrop) != 0) != dragDrop)
        (void)header.ModifyStyle(dragDrop ? 0 : style::kHeaderDragDrop,
                                 dragDrop ? style::kHeaderDragDrop : 0);
    // The loop walks display positions, not column numbers: with order {2, 0, 1} the bar's first
    // item is built from column 2. FromHeader relies on this when it turns an item's position back
    // into a column.
    for (std::size_t position = 0; position < columns.size(); ++position) {
        const int i = ColumnAt(static_cast<int>(position));
        const ListViewColumn& column = columns[static_cast<std::size_t>(i)];
        int format = kHeaderFormatLeft;
        if (i == sortColumn && sortArrow != kListSortNone)
            format |= sortArrow == kListSortAscending ? kHeaderFormatSortUp : kHeaderFormatSortDown;
        const HeaderItem item{column.text, column.widthPx, format};
        Send(header, msg::kHeaderInsertItem, static_cast<WParam>(-1), LParamFromPointer(&item));
    }
}

// Handles what the header bar tells the list. A click becomes the list's own column click; other
// codes go to the parent unchanged, and its answer decides whether the list follows a width change
// or a move. A non-zero answer keeps the columns as they were; without a parent the answer counts
// as 0.
std::optional<LResult> ListViewState::FromHeader(WindowHandle w, LParam lParam)
{
    const auto* n = PointerFromParam<const HeaderNotify>(lParam);
    // Notifications from other children are declined with nullopt. The IsNull test matters before
    // a bar exists, when a notification without a sender would otherwise compare equal to the
    // empty header handle.
    if (n == nullptr || n->header.from != header || header.IsNull())
        return std::nullopt;
    // Positions outside the columns are still reported to the parent, but they must not index
    // columns or order below.
    const bool known = n->item >= 0 && n->item < static_cast<int>(columns.size());
    if (n->header.code == notify::kHeaderItemClick) {
        ListViewNotify click;
        // The parent gets the column number, not the position on screen: with order {2, 0, 1} a
        // click on the first header item reports sub-item 2. Codes forwarded further down keep the
        // header's own position.
        click.subItem = known ? ColumnAt(n->item) : n->item;
        detail::NotifyParent(w, notify::kListColumnClick, click);
        return 0;
    }
    const WindowHandle parent = w.Parent();
    const LResult answer =
        parent.IsNull() ? 0 : Send(parent, msg::kNotify, static_cast<WParam>(w.Id()), lParam);
    const bool widthMoves =
        n->header.code == notify::kHeaderEndTrack || n->header.code == notify::kHeaderTrack;
    if (widthMoves && answer == 0 && known) {
        // The width is written straight to the column without SyncHeader, so the bar's items are
        // not torn down in the middle of the user's drag.
        columns[static_cast<std::size_t>(ColumnAt(n->item))].widthPx = n->value.widthPx;
        w.Invalidate();
    }
    // The header moved its item already; the columns follow it.
    if (n->header.code == notify::kHeaderEndDrag && answer == 0 && known && n->dropAt >= 0 &&
        n->dropAt < static_cast<int>(columns.size())) {
        MoveColumn(n->item, n->dropAt);
        w.Invalidate();
    }
    return answer;
}

// Moves one entry of order; the columns and the rows' texts stay where they are. Both positions
// must be inside order, which FromHeader checks. The target counts after the removal: moving 0 to
// 2 in {0, 1, 2} leaves {1, 2} and then gives {1, 2, 0}.
void ListViewState::MoveColumn(int from, int to)
{
    const int column = ColumnAt(from);
    order.erase(order.begin() + from);
    order.insert(order.begin() + to, column);
}

// The whole cell of an item in client coordinates, for whichever view the window shows. Hit tests,
// item rectangles and item positions go through here, so they agree on the layout. The item must
// exist: the icon view reads its row without a range check.
RectPx ListViewState::ItemBox(WindowHandle w, int item) const
{
    const RectPx client = w.ClientRect();
    switch (View(w)) {
        case style::kListViewIcon: {
            const SizePx cell = IconCell();
            const auto& placed = rows[static_cast<std::size_t>(item)].position;
            // An item given a position of its own leaves the grid, but the others do not close up,
            // since their cells come from their index alone.
            if (placed)
                return {placed->x, placed->y, placed->x + cell.cx, placed->y + cell.cy};
            // At least one item per row, or a client narrower than a cell would give 0 and the
            // divisions below would fail. With cells of 100 by 80 in a client 350 wide, 3 fit in a
            // row, so item 4 lands at x 100, y 80.
            const int perRow = std::max(1, client.Width() / cell.cx);
            const int x = (item % perRow) * cell.cx;
            const int y = (item / perRow) * cell.cy;
            return {x, y, x + cell.cx, y + cell.cy};
        }
        case style::kListViewSmallIcon: {
            const int perRow = std::max(1, client.Width() / kSmallIconCellWidthPx);
            const int x = (item % perRow) * kSmallIconCellWidthPx;
            const int y = (item / perRow) * detail::kRowHeightPx;
            return {x, y, x + kSmallIconCellWidthPx, y + detail::kRowHeightPx};
        }
        case style::kListViewList: {
            const int width = columns.empty() || columns[0].widthPx <= 0 ? kListColumnWidthPx
                                                                         : columns[0].widthPx;
            // This view fills downwards first and then to the right: with 10 rows to a column,
            // item 23 stands in the third column, 3 rows down. The minimum of 1 keeps a client
            // lower than one row from dividing by 0.
            const int perColumn = std::max(1, client.Height() / detail::kRowHeightPx);
            const int x = (item / perColumn) * width;
            const int y = (item % perColumn) * detail::kRowHeightPx;
            return {x, y, x + width, y + detail::kRowHeightPx};
        }
        default:
            return RowRect(w, item);
    }
}

// The spacing set by kListViewSetIconSpacing counts only when both sides are positive; otherwise
// the default cell applies. ItemBox divides by this width, so it must not become 0.
SizePx ListViewState::IconCell() const
{
    return iconSpacing.cx > 0 && iconSpacing.cy > 0 ? iconSpacing : kIconCellPx;
}

// Without a created image list for the normal size, a square of kLargeImagePx stands in, so that
// the label keeps its place below the icon.
SizePx ListViewState::LargeImageSize() const
{
    const ImageList* normal = images[kListImageNormal];
    return normal != nullptr && normal->IsCreated() ? normal->ImageSize()
                                                    : SizePx{kLargeImagePx, kLargeImagePx};
}

// Turns what a user names into a row: a number is taken as an index, anything else as label text
// compared without regard to case. The first of several equal labels wins. A null value, a number
// out of range or an unknown text gives -1.
int ListViewState::UserItem(const UserValue* value)
{
    if (value == nullptr)
        return -1;
    if (const int* i = std::get_if<int>(value))
        return Has(*i) ? *i : -1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (EqualCaseless(Text(i, 0), std::get<std::wstring>(*value)))
            return i;
    }
    return -1;
}

// Selects and focuses a row as a plain click does, and then notifies the parent. Other rows are
// cleared first, so the parent hears of the deselections before the new selection. keepSelection
// spares them, except in a single-selection view, where one selected row is the limit.
void ListViewState::ClickItem(WindowHandle w, int item, bool keepSelection)
{
    const bool single = (w.Style() & style::kListViewSingleSel) != 0;
    for (int i = 0; i < static_cast<int>(rows.size()) && (single || !keepSelection); ++i) {
        if (i != item && (At(i).state & kListStateSelected) != 0)
            ChangeState(w, i, 0, kListStateSelected);
    }
    SetState(w, item, kListStateSelected | kListStateFocused,
             kListStateSelected | kListStateFocused);
    mark = item;  // as a click with the mouse marks it
    ListViewNotify click;
    click.item = item;
    click.param = At(item).param;
    detail::NotifyParent(w, notify::kClick, click);
}

// The image's part of a box from ItemBox. In the icon view it is centred 2 px below the top: an
// image 32 wide in a box 100 wide starts 34 px in. The other views put it 2 px from the left edge
// over the full height.
RectPx ListViewState::IconPart(WindowHandle w, const RectPx& box) const
{
    if (View(w) == style::kListViewIcon) {
        const SizePx image = LargeImageSize();
        const int left = box.left + (box.Width() - image.cx) / 2;
        return {left, box.top + 2, left + image.cx, box.top + 2 + image.cy};
    }
    return {box.left + 2, box.top, box.left + 2 + kImagePx, box.bottom};
}

// The label's part of the same box, leaving 2 px between it and the image: below the image in the
// icon view, to its right in the others. Changing an offset here means changing IconPart too.
RectPx ListViewState::LabelPart(WindowHandle w, const RectPx& box) const
{
    if (View(w) == style::kListViewIcon)
        return {box.left, box.top + 4 + LargeImageSize().cy, box.right, box.bottom};
    return {box.left + 4 + kImagePx, box.top, box.right, box.bottom};
}

// Column 0 uses the row's own image; sub-item images are stored one place lower, so sub-item 1
// reads subImages[0]. The vector grows only as far as SetItem needed, and anything beyond it
// answers -1.
int ListViewState::Image(int item, int sub)
{
    const Row& row = At(item);
    if (sub == 0)
        return row.image;
    const auto at = static_cast<std::size_t>(sub - 1);
    return sub > 0 && at < row.subImages.size() ? row.subImages[at] : -1;
}

int ListViewState::ColumnsWidth() const
{
    int width = 0;
    for (const auto& c : columns)
        width += c.widthPx;
    return width;
}

// Moves the columns sideways, never past either end. With columns 500 px wide in a client of 300,
// at most 200 px are hidden, so a request for 250 stops at 200 and the header is then placed from
// -200 to 300.
void ListViewState::ScrollBy(WindowHandle w, int dxPx)
{
    const int most = std::max(0, ColumnsWidth() - w.ClientRect().Width());
    const int next = std::clamp(scrollX + dxPx, 0, most);
    // A scroll that hits the limit ends here, without placing the header again or repainting.
    if (next == scrollX)
        return;
    scrollX = next;
    if (header.Exists())
        header.Place(
            {-scrollX, 0, std::max(w.ClientRect().Width(), ColumnsWidth()) - scrollX, kHeaderPx});
    w.Invalidate();
}

// What a left button press does: take the focus, find the row, change the selection and tell the
// parent. It returns the row, or -1, which the caller keeps as the possible start of a drag. A
// press on no row still sends a click, and leaves the selection alone.
int ListViewState::Press(WindowHandle w, PointPx point, WParam keys)
{
    w.TakeFocus();
    ListViewHitTest hit{point};
    const int item = static_cast<int>(HitTest(w, &hit));
    ListViewNotify click;
    click.item = item;
    click.subItem = hit.subItem;
    if (item < 0) {
        detail::NotifyParent(w, notify::kClick, click);
        return item;
    }
    const bool single = (w.Style() & style::kListViewSingleSel) != 0;
    if (!single && (keys & 0x8) != 0) {  // Ctrl: toggles this row alone
        // The XOR flips the selected bit and the mask limits the change to it, so focus and check
        // box stay as they are. Focus is moved by a separate SetState, which leaves the other rows
        // selected.
        ChangeState(w, item, At(item).state ^ kListStateSelected, kListStateSelected);
        SetState(w, item, kListStateFocused, kListStateFocused);
        mark = item;
    } else if (!single && (keys & 0x4) != 0 && Has(mark)) {  // Shift: the range from the mark
        // The mark does not move in this branch, so further Shift clicks measure from the same
        // row: with the mark at 2, a click on 5 selects 2 to 5, and a click on 0 then selects 0 to
        // 2. Rows outside the range lose their selection. Without a valid mark the press counts as
        // a plain click.
        const int from = std::min(mark, item), to = std::max(mark, item);
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            ChangeState(w, i, i >= from && i <= to ? kListStateSelected : 0u, kListStateSelected);
        SetState(w, item, kListStateFocused, kListStateFocused);
    } else {
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            if (i != item)
                ChangeState(w, i, 0, kListStateSelected);
        }
        SetState(w, item, kListStateSelected | kListStateFocused,
                 kListStateSelected | kListStateFocused);
        // A plain click sets the start of a later Shift range.
        mark = item;
    }
    click.param = At(item).param;
    detail::NotifyParent(w, notify::kClick, click);
    return item;
}

// Moves focus and selection for an arrow, page, home or end key, and answers whether the key was
// one of these. The reached row becomes the only selected one and the new mark.
bool ListViewState::StepKey(WindowHandle w, int key)
{
    if (rows.empty())
        return false;
    // No focused row gives -1, which the clamp below turns into a useful start: down goes to row
    // 0, and so does up.
    int focused = static_cast<int>(NextItem(-1, kListNextFocused));
    const int page = VisibleRows(w);
    int to = focused;
    switch (key) {
        case 0x26:
            to = focused - 1;
            break;  // up
        case 0x28:
            to = focused + 1;
            break;  // down
        case 0x21:
            to = focused - page;
            break;  // page up
        case 0x22:
            to = focused + page;
            break;  // page down
        case 0x24:
            to = 0;
            break;  // home
        case 0x23:
            to = static_cast<int>(rows.size()) - 1;
            break;  // end
        default:
            return false;
    }
    // Steps past either end stop at the first or last row. With 5 rows, page down from row 3 ends
    // on row 4 however large the page is.
    to = std::clamp(to, 0, static_cast<int>(rows.size()) - 1);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (i != to)
            ChangeState(w, i, 0, kListStateSelected);
    }
    SetState(w, to, kListStateSelected | kListStateFocused, kListStateSelected | kListStateFocused);
    mark = to;
    // Calls the handler directly to scroll the row into view, with 0 so that a row cut by the
    // bottom edge is not enough.
    OnMessage(w, msg::kListViewEnsureVisible, static_cast<WParam>(to), 0);
    return true;
}

// A row's texts may be fewer than the columns, as they grow only when a sub-item is set. A
// sub-item without one reads as empty.
std::wstring ListViewState::Text(int item, int sub)
{
    const Row& row = At(item);
    return sub >= 0 && sub < static_cast<int>(row.texts.size())
               ? row.texts[static_cast<std::size_t>(sub)]
               : std::wstring();
}

// Changes the bits of one row that mask names and tells the parent, without regard to other rows;
// SetState adds the rules between rows. With state 0 and only the selected bit in mask, a focused
// and selected row stays focused.
void ListViewState::ChangeState(WindowHandle w, int item, unsigned state, unsigned mask)
{
    Row& row = At(item);
    const unsigned old = row.state;
    row.state = (row.state & ~mask) | (state & mask);
    // A call that alters nothing neither repaints nor notifies, so loops may call this for every
    // row and the parent still hears only of real changes.
    if (row.state == old)
        return;
    w.Invalidate();
    ListViewNotify n;
    // The notification is filled completely before it is sent, because the parent may change the
    // rows while it handles it and row could then refer to storage that has moved.
    n.item = item;
    n.newState = row.state;
    n.oldState = old;
    n.changed = kListItemState;
    n.param = row.param;
    detail::NotifyParent(w, notify::kListItemChanged, n);
}

// Changes state and keeps the rules between rows: giving one row the focus takes it from the
// others, and in a single-selection view the same holds for selection. A negative item applies the
// change to all rows.
void ListViewState::SetState(WindowHandle w, int item, unsigned state, unsigned mask)
{
    const bool single = (w.Style() & style::kListViewSingleSel) != 0;
    // Only bits that are both named in mask and switched on count. Taking focus or selection away
    // from a row therefore leaves the other rows alone.
    const bool selecting = (mask & state & kListStateSelected) != 0;
    const bool focusing = (mask & state & kListStateFocused) != 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        if (i == item || item < 0)
            continue;
        // One focused item; one selected item in a single-selection view.
        unsigned clear =
            (focusing ? kListStateFocused : 0u) | (single && selecting ? kListStateSelected : 0u);
        if ((At(i).state & clear) != 0)
            ChangeState(w, i, 0, clear);
    }
    if (item < 0) {
        for (int i = 0; i < static_cast<int>(rows.size()); ++i)
            ChangeState(w, i, state, mask);
    } else {
        ChangeState(w, item, state, mask);
    }
}

// A report row's rectangle, measured from the first row shown: with top at 3, row 5 starts two row
// heights below the header. Rows above top get positions over the first row's place, so callers
// must not assume the rectangle is in view. The width covers the columns or the client, whichever
// is wider, shifted by scrollX.
RectPx ListViewState::RowRect(WindowHandle w, int item) const
{
    int width = 0;
    for (const auto& c : columns)
        width += c.widthPx;
    const int topPx = HeaderHeight(w) + (item - top) * detail::kRowHeightPx;
    return {-scrollX, topPx, std::max(width, w.ClientRect().Width()) - scrollX,
            topPx + detail::kRowHeightPx};
}

// Where the label starts in a report row: after the check box with its 4 px, when the style shows
// one, and after the image with 2 px.
int ListViewState::LabelLeft() const
{
    return ((exStyle & style::kListViewExCheckBoxes) != 0 ? kCheckBoxPx + 4 : 0) + kImagePx + 2;
}

// Finds the item under hit->point and writes the item and sub-item back into hit. A miss, or a
// null hit, answers -1. In the report view a point over the header, left of the client or right of
// the last column is a miss.
LResult ListViewState::HitTest(WindowHandle w, ListViewHitTest* hit) const
{
    if (hit == nullptr)
        return -1;
    // Both results are reset first, so a miss does not leave what the caller had there before.
    hit->item = hit->subItem = -1;
    if (!IsReport(w)) {
        // The first box that contains the point wins, so where placed icons overlap the lower
        // index is hit.
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            const RectPx box = ItemBox(w, i);
            if (box.Contains(hit->point)) {
                hit->item = i;
                hit->subItem = 0;
                return i;
            }
        }
        return -1;
    }
    const int y = hit->point.y - HeaderHeight(w);
    if (y < 0 || hit->point.x < 0)
        return -1;
    // Whole row heights below the header are counted from top: with top at 4, a point two and a
    // half rows down is row 6.
    const int item = top + y / detail::kRowHeightPx;
    if (!Has(item))
        return -1;
    int left = -scrollX;
    for (int p = 0; p < static_cast<int>(columns.size()); ++p) {
        // After the addition left holds the right edge of the column at position p. With widths
        // 100 and 50 and scrollX 20 the edges are 80 and 130, so x 79 hits the first column shown
        // and x 90 the second. The sub-item stored is the column number, whatever its position.
        left += columns[static_cast<std::size_t>(ColumnAt(p))].widthPx;
        if (hit->point.x < left) {
            hit->subItem = ColumnAt(p);
            break;
        }
    }
    if (hit->subItem < 0)
        return -1;
    hit->item = item;
    return item;
}

// Adds a row from the fields that mask names and answers its index. Only whole items can be
// inserted; texts of sub-items come later through SetItem. The row's starting state is stored
// without notifying the parent.
LResult ListViewState::Insert(WindowHandle w, const ListViewItem* item)
{
    if (item == nullptr || item->subItem != 0)
        return kControlError;
    Row row;
    row.texts.push_back((item->mask & kListItemText) != 0 ? item->text : std::wstring());
    if ((item->mask & kListItemImage) != 0)
        row.image = item->image;
    if ((item->mask & kListItemParam) != 0)
        row.param = item->param;
    if ((item->mask & kListItemState) != 0)
        row.state = item->state & item->stateMask;
    if ((item->mask & kListItemIndent) != 0)
        row.indent = item->indent;
    // With check boxes on, a row that brings no state image starts unticked: state image 1 is
    // unticked and 2 is ticked, as IsChecked reads them.
    if ((exStyle & style::kListViewExCheckBoxes) != 0 && (row.state & kListStateImageMask) == 0)
        row.state |= ListStateImage(1);
    // An index past the end appends and a negative one inserts at the front. Index 99 in a list of
    // 3 rows gives 3, so callers should use the answer, not the index they passed.
    const int at = std::clamp(item->item, 0, static_cast<int>(rows.size()));
    rows.insert(rows.begin() + at, std::move(row));
    w.Invalidate();
    return at;
}

// Changes only what mask names. Text and image go to the given sub-item, while data, indent and
// state belong to the row whatever the sub-item is. The sub-item is not compared with the number
// of columns.
bool ListViewState::SetItem(WindowHandle w, const ListViewItem* item)
{
    if (item == nullptr || !Has(item->item) || item->subItem < 0)
        return false;
    Row& row = At(item->item);
    if ((item->mask & kListItemText) != 0) {
        // The texts grow just far enough: setting sub-item 3 on a row with one text adds empty
        // ones for 1 and 2.
        if (row.texts.size() <= static_cast<std::size_t>(item->subItem))
            row.texts.resize(static_cast<std::size_t>(item->subItem) + 1);
        row.texts[static_cast<std::size_t>(item->subItem)] = item->text;
    }
    if ((item->mask & kListItemImage) != 0) {
        if (item->subItem == 0) {
            row.image = item->image;
        } else {
            const auto at = static_cast<std::size_t>(item->subItem - 1);
            // New places are filled with -1, which Image also gives for a sub-item without an
            // image; 0 would be a valid image index.
            if (row.subImages.size() <= at)
                row.subImages.resize(at + 1, -1);
            row.subImages[at] = item->image;
        }
    }
    if ((item->mask & kListItemParam) != 0)
        row.param = item->param;
    if ((item->mask & kListItemIndent) != 0)
        row.indent = item->indent;
    // State comes after the other fields because SetState notifies the parent, which then sees the
    // new data. The row reference is not used after this call.
    if ((item->mask & kListItemState) != 0)
        SetState(w, item->item, item->state, item->stateMask);
    w.Invalidate();
    return true;
}

// Fills in the text, image, data, indent and state of the row without looking at mask. On a null
// pointer or an unknown row the caller's item is left as it was.
bool ListViewState::GetItem(ListViewItem* item)
{
    if (item == nullptr || !Has(item->item))
        return false;
    const Row& row = At(item->item);
    item->text = Text(item->item, item->subItem);
    item->image = Image(item->item, item->subItem);
    item->param = row.param;
    item->indent = row.indent;
    // A stateMask of 0 asks for all bits, so a query that sets only the index gets the complete
    // state.
    item->state = row.state & (item->stateMask ? item->stateMask : ~0u);
    return true;
}

// Searches from the row after start, so passing the last answer back walks through all matches and
// -1 begins at row 0.
LResult ListViewState::NextItem(int start, unsigned flags) const
{
    for (int i = std::max(0, start + 1); i < static_cast<int>(rows.size()); ++i) {
        const unsigned state = rows[static_cast<std::size_t>(i)].state;
        // A row must carry every requested bit of focus and selection: asking for both skips a row
        // that is only selected. With neither bit requested the next row matches whatever its
        // state.
        if ((state & flags & (kListStateFocused | kListStateSelected)) == (flags & 3u))
            return i;
    }
    return -1;
}

// Closes a label edit. The parent is asked about the text, and the label changes only if it keeps
// it; a null text ends the edit as cancelled. Without an edit in progress nothing happens.
void ListViewState::EndEdit(WindowHandle w, const std::wstring* text)
{
    if (!Has(editing))
        return;
    // The edit is over before the parent is asked, so a message it sends back that ends editing
    // finds nothing to end and cannot run this twice.
    const int item = std::exchange(editing, -1);
    if (detail::ParentKeepsLabel<ListViewLabelNotify>(w, notify::kListEndLabelEdit, item, text)) {
        At(item).texts[0] = *text;
        w.Invalidate();
    }
}

// The single entry point for the view's messages: ListView's methods send them, and this object
// holds the state they change. An empty result means the message was not answered here, which some
// cases return even after doing their own part.
std::optional<LResult> ListViewState::OnMessage(WindowHandle w, MessageId id, WParam wParam,
                                                LParam lParam)
{
    // The cast through the signed type keeps -1 intact as an index, the counterpart of ItemParam.
    // Each case must check index itself, since nothing is ruled out here.
    const int index = static_cast<int>(static_cast<LParam>(wParam));
    switch (id) {
        case msg::kListViewGetItemCount:
            return static_cast<LResult>(rows.size());
        case msg::kListViewDeleteItem:
            if (!Has(index))
                return 0;
            rows.erase(rows.begin() + index);
            // The mark stays with its row: with the mark at 5, deleting row 2 makes it 4. Deleting
            // the marked row clears it, and a Shift click then acts as a plain one.
            if (mark == index)
                mark = -1;
            else if (mark > index)
                --mark;
            w.Invalidate();
            return 1;
        case msg::kListViewDeleteAllItems:
            rows.clear();
            top = 0;
            mark = -1;
            w.Invalidate();
            return 1;
        case msg::kListViewGetNextItem:
            return NextItem(index, static_cast<unsigned>(lParam));
        case msg::kListViewGetItemRect: {
            auto* rect = PointerFromParam<RectPx>(lParam);
            if (rect == nullptr || !Has(index))
                return 0;
            // The caller passes the wanted part in rect->left, so it has to be read before the
            // answer overwrites the rectangle.
            const int kind = rect->left;
            if (!IsReport(w)) {
                const RectPx box = ItemBox(w, index);
                *rect = kind == kListRectIcon    ? IconPart(w, box)
                        : kind == kListRectLabel ? LabelPart(w, box)
                                                 : box;
                return 1;
            }
            RectPx r = RowRect(w, index);
            const int labelLeft = LabelLeft();
            if (kind == kListRectIcon)
                r = {labelLeft - kImagePx - 2, r.top, labelLeft, r.bottom};
            else if (kind == kListRectLabel)
                r = {labelLeft, r.top, columns.empty() ? r.right : columns[0].widthPx, r.bottom};
            *rect = r;
            return 1;
        }
        case msg::kListViewHitTest:
            return HitTest(w, PointerFromParam<ListViewHitTest>(lParam));
        case msg::kListViewEnsureVisible: {
            if (!Has(index))
                return 0;
            const int visible = VisibleRows(w);
            // A row cut by the bottom edge starts where the whole rows end.
            const bool cutShows = lParam != 0 && IsReport(w) &&
                                  RowRect(w, top + visible).top < w.ClientRect().bottom;
            // Scrolls no further than needed. With 10 rows visible and top at 0, row 12 gives top
            // 3, which shows rows 3 to 12; a row above the view becomes the first. A row already
            // in view leaves top alone.
            if (index < top)
                top = index;
            else if (index >= top + visible && !(cutShows && index == top + visible))
                top = index - visible + 1;
            w.Invalidate();
            return 1;
        }
        case msg::kListViewRedrawItems: {
            if (!IsReport(w) || rows.empty())
                return 1;
            // Both ends are pulled into the existing rows, and a last row before the first counts
            // as the first, so the rectangle covers at least one row.
            const int first = std::clamp(index, 0, static_cast<int>(rows.size()) - 1);
            const int last = std::clamp(static_cast<int>(lParam), first,
                                        static_cast<int>(rows.size()) - 1);
            RectPx box = RowRect(w, first);
            box.bottom = RowRect(w, last).bottom;
            w.Invalidate(&box);
            return 1;
        }
        case msg::kLeftButtonDown: {
            // The list selects and focuses the row under the button (Ctrl and Shift extend the
            // selection), tells its parent, and remembers the row in case a drag begins.
            pressedAt = PointFromLParam(lParam);
            // A press beside the rows leaves -1 here, and a later move then starts no drag.
            pressed = Press(w, pressedAt, wParam);
            return 0;
        }
        case msg::kLeftButtonDoubleClick: {
            ListViewHitTest hit{PointFromLParam(lParam)};
            HitTest(w, &hit);
            // Forgets the press, so that moving during a double click does not begin a drag.
            pressed = -1;
            ListViewNotify click;
            click.item = hit.item;
            click.subItem = hit.subItem;
            click.param = Has(hit.item) ? At(hit.item).param : 0;
            detail::NotifyParent(w, notify::kDoubleClick, click);
            return 0;
        }
        case msg::kMouseMove: {
            // Moving more than the drag distance with the left button down on a row begins a
            // drag of that row.
            constexpr int kDragDistancePx = 4;
            const PointPx at = PointFromLParam(lParam);
            if ((wParam & 0x1) == 0 || !Has(pressed)) {
                pressed = -1;
                return std::nullopt;
            }
            // The distance is taken per axis and must be exceeded: after a press at (10, 10), a
            // move to (14, 14) is still a click, while (15, 10) begins the drag.
            if (std::abs(at.x - pressedAt.x) <= kDragDistancePx &&
                std::abs(at.y - pressedAt.y) <= kDragDistancePx)
                return std::nullopt;
            ListViewDragNotify drag;
            // Clearing pressed while reading it makes one press begin at most one drag. The point
            // reported is where the button went down, not where the mouse is now.
            drag.item = std::exchange(pressed, -1);
            drag.point = pressedAt;
            detail::NotifyParent(w, notify::kListBeginDrag, drag);
            return std::nullopt;
        }
        case msg::kLeftButtonUp:
            pressed = -1;
            return std::nullopt;
        case msg::kKeyDown: {
            ListViewKeyNotify key;
            key.key = static_cast<int>(wParam);
            // The parent hears of the key before the list acts on it, and the focused row is
            // looked up afterwards, so a change the parent makes in between counts.
            detail::NotifyParent(w, notify::kListKeyDown, key);
            // Space turns the focused row's check box over.
            const int focused = static_cast<int>(NextItem(-1, kListStateFocused));
            // A row not shown as ticked becomes ticked, including one without any state image.
            // Space is no key for StepKey, so it still ends as unanswered below.
            if (key.key == 0x20 && (exStyle & style::kListViewExCheckBoxes) != 0 && Has(focused))
                SetState(w, focused,
                         (At(focused).state & kListStateImageMask) == ListStateImage(2)
                             ? ListStateImage(1)
                             : ListStateImage(2),
                         kListStateImageMask);
            if (IsReport(w) && StepKey(w, key.key))
                return 0;
            return std::nullopt;
        }
        case msg::kListViewGetTopIndex:
            return top;
        case msg::kListViewGetCountPerPage:
            return VisibleRows(w);
        case msg::kListViewGetOrigin:
            // Only the report view keeps a horizontal offset to report; the vertical part is
            // always 0.
            if (auto* origin = PointerFromParam<PointPx>(lParam)) {
                *origin = {IsReport(w) ? scrollX : 0, 0};
                return 1;
            }
            return 0;
        case msg::kListViewScroll:
            if (IsReport(w)) {
                ScrollBy(w, static_cast<int>(static_cast<LParam>(wParam)));
                // The vertical distance comes in pixels but the view moves by whole rows, and the
                // division drops the rest: less than one row height moves nothing.
                const int rowsBy = static_cast<int>(lParam) / detail::kRowHeightPx;
                const int last = std::max(0, static_cast<int>(rows.size()) - VisibleRows(w));
                // Scrolling down stops when the last row is at the bottom: 30 rows with 10 visible
                // end at top 20. If top already lies beyond that, its own value is the limit, so a
                // purely horizontal scroll does not make the rows jump.
                const int next = std::clamp(top + rowsBy, 0, std::max(last, top));
                if (next != top) {
                    top = next;
                    w.Invalidate();
                }
            }
            return 1;
        case msg::kListViewGetImageList:
            // The parameter is unsigned, so a negative kind arrives as a huge number and is
            // refused by the same test as 2 or more.
            return wParam <= 1 ? LParamFromPointer(const_cast<ImageList*>(images[wParam])) : 0;
        case msg::kListViewSetImageList: {
            if (wParam > 1)
                return 0;
            // Only the pointer is stored and it is used again at layout, so the image list must
            // outlive its use here. The caller gets the previous list back.
            const ImageList* old =
                std::exchange(images[wParam], PointerFromParam<ImageList>(lParam));
            w.Invalidate();
            return LParamFromPointer(const_cast<ImageList*>(old));
        }
        case msg::kRightButtonDown: {
            ListViewHitTest hit{PointFromLParam(lParam)};
            ListViewNotify click;
            // A right click reports the row, or -1, but changes neither selection nor focus.
            click.item = static_cast<int>(HitTest(w, &hit));
            click.subItem = hit.subItem;
            detail::NotifyParent(w, notify::kRightClick, click);
            return 0;
        }
        case msg::kListViewInsertColumn: {
            const auto* column = PointerFromParam<const ListViewColumn>(lParam);
            if (column == nullptr)
                return kControlError;
            // The index is clamped, so -1 inserts at the front and any number past the end
            // appends.
            const int at = std::clamp(index, 0, static_cast<int>(columns.size()));
            columns.insert(columns.begin() + at, *column);
            // The columns after it take the next numbers; the new one shows at its index.
            for (int& shown : order)
                if (shown >= at)
                    ++shown;
            // Stored numbers are shifted before the new one goes in, or it would be counted twice.
            // Inserting column 1 with order {1, 0} first gives {2, 0} and then {2, 1, 0}. order
            // has to stay a permutation of all column numbers.
            order.insert(order.begin() + std::min(at, static_cast<int>(order.size())), at);
            // The sort arrow stays with its column. This must happen before SyncHeader, which
            // draws the arrow by this number.
            if (sortColumn >= at)
                ++sortColumn;
            SyncHeader(w);
            if (at > 0) {  // sub-item texts move with their columns; column 0 stays the label
                for (Row& row : rows) {
                    // Rows with fewer texts need no gap, because a missing text reads as empty
                    // anyway.
                    if (row.texts.size() > static_cast<std::size_t>(at))
                        row.texts.insert(row.texts.begin() + at, std::wstring());
                }
            }
            w.Invalidate();
            return at;
        }
        case msg::kListViewDeleteColumn:
            if (index < 0 || index >= static_cast<int>(columns.size()))
                return 0;
            columns.erase(columns.begin() + index);
            // The number is always found because order holds each column once. The higher ones
            // then close the gap: deleting column 0 with order {2, 0, 1} leaves {2, 1} and then
            // {1, 0}.
            order.erase(std::find(order.begin(), order.end(), index));
            for (int& shown : order)
                if (shown > index)
                    --shown;
            // Deleting the sorted column leaves no column with an arrow; deleting one before it
            // moves the number down.
            if (sortColumn == index)
                sortColumn = -1;
            else if (sortColumn > index)
                --sortColumn;
            SyncHeader(w);
            for (Row& row : rows) {
                // Texts move down with their columns, so a sub-item keeps its number equal to its
                // column's.
                if (row.texts.size() > static_cast<std::size_t>(index))
                    row.texts.erase(row.texts.begin() + index);
            }
            return 1;
        case msg::kListViewGetColumn: {
            auto* column = PointerFromParam<ListViewColumn>(lParam);
            if (column == nullptr || index < 0 || index >= static_cast<int>(columns.size()))
                return 0;
            *column = columns[static_cast<std::size_t>(index)];
            return 1;
        }
        case msg::kListViewSetSortArrow: {
            if (index < 0 || index >= static_cast<int>(columns.size()))
                return 0;
            const int arrow = static_cast<int>(lParam);
            // One column at most carries the arrow, so setting it on another moves it, and
            // kListSortNone removes it whichever valid column is named.
            sortColumn = arrow == kListSortNone ? -1 : index;
            // Only the sign of the arrow counts, so any negative value is stored as descending and
            // any positive one as ascending.
            sortArrow = arrow < 0 ? kListSortDescending : arrow > 0 ? kListSortAscending : 0;
            SyncHeader(w);
            return 1;
        }
        case msg::kListViewGetSortArrow:
            // Without a sorted column sortColumn is -1, so a query for column -1 would match it if
            // the sign were not tested first.
            return index >= 0 && index == sortColumn ? sortArrow : kListSortNone;
        case msg::kListViewSetColumnOrderArray: {
            const auto* wanted = PointerFromParam<const int>(lParam);
            // The count must equal the number of columns, since that many numbers are read from
            // the caller's array.
            if (wanted == nullptr || wParam != columns.size())
                return 0;
            std::vector<int> next(wanted, wanted + columns.size());
            std::vector<int> sorted = next;
            std::sort(sorted.begin(), sorted.end());
            // Sorted, a valid order reads 0, 1, 2 and so on. {2, 0, 1} passes, while {0, 0, 2}
            // fails at the second place. The current order is replaced only after the whole check,
            // so a refused array changes nothing.
            for (std::size_t i = 0; i < sorted.size(); ++i)
                if (sorted[i] != static_cast<int>(i))
                    return 0;
            order = std::move(next);
            SyncHeader(w);
            w.Invalidate();
            return 1;
        }
        case msg::kListViewGetColumnOrderArray: {
            auto* out = PointerFromParam<int>(lParam);
            if (out == nullptr || wParam != columns.size())
                return 0;
            // The caller's array needs room for one int per column; the count in wParam is its
            // promise of that.
            std::copy(order.begin(), order.end(), out);
            return 1;
        }
        case msg::kListViewGetColumnWidth:
            return index >= 0 && index < static_cast<int>(columns.size())
                       ? columns[static_cast<std::size_t>(index)].widthPx
                       : 0;
        case msg::kListViewSetColumnWidth:
            if (index < 0 || index >= static_cast<int>(columns.size()))
                return 0;
            columns[static_cast<std::size_t>(index)].widthPx =
                std::max(0, static_cast<int>(lParam));
            SyncHeader(w);
            w.Invalidate();
            return 1;
        case msg::kListViewSetItemState: {
            const auto* item = PointerFromParam<const ListViewItem>(lParam);
            // A negative index means all rows and is let through; only an index past the end is
            // refused.
            if (item == nullptr || (index >= 0 && !Has(index)))
                return 0;
            SetState(w, index, item->state, item->stateMask);
            return 1;
        }
        case msg::kListViewGetItemState:
            return Has(index)
                       ? static_cast<LResult>(At(index).state & static_cast<unsigned>(lParam))
                       : 0;
        case msg::kListViewGetSelectionMark:
            return mark;
        case msg::kListViewSetSelectionMark:
            // The new mark is stored unchecked. Press tests it with Has before using it, so a bad
            // one only turns a Shift click into a plain click.
            return std::exchange(mark, static_cast<int>(lParam));
        case msg::kListViewGetSelectedCount:
            return std::count_if(rows.begin(), rows.end(),
                                 [](const Row& r) { return (r.state & kListStateSelected) != 0; });
        case msg::kListViewSetExtendedStyle: {
            // A mask of 0 replaces the whole style; otherwise only the masked bits change and the
            // others keep their value.
            const unsigned mask = wParam == 0 ? ~0u : static_cast<unsigned>(wParam);
            const unsigned old = exStyle;
            exStyle = (exStyle & ~mask) | (static_cast<unsigned>(lParam) & mask);
            if ((exStyle & style::kListViewExCheckBoxes) != 0 &&
                (old & style::kListViewExCheckBoxes) == 0) {
                // When check boxes are switched on, rows without a state image become unticked.
                // Rows that already have one keep it, so ticks survive switching the style off and
                // on again.
                for (Row& row : rows) {
                    if ((row.state & kListStateImageMask) == 0)
                        row.state |= ListStateImage(1);
                }
            }
            if (((old ^ exStyle) & style::kListViewExHeaderDragDrop) != 0)
                SyncHeader(w);
            w.Invalidate();
            return old;
        }
        case msg::kListViewGetExtendedStyle:
            return exStyle;
        case msg::kListViewGetItem:
            return GetItem(PointerFromParam<ListViewItem>(lParam)) ? 1 : 0;
        case msg::kListViewSetItem:
            return SetItem(w, PointerFromParam<const ListViewItem>(lParam)) ? 1 : 0;
        case msg::kListViewInsertItem:
            return Insert(w, PointerFromParam<const ListViewItem>(lParam));
        case msg::kListViewEditLabel: {
            // An edit still open is cancelled first, as only one row can be edited at a time. The
            // new edit begins only after the parent has allowed it.
            EndEdit(w, nullptr);
            if (!Has(index) || !detail::ParentAllowsLabelEdit<ListViewLabelNotify>(
                                   w, notify::kListBeginLabelEdit, index, Text(index, 0)))
                return 0;
            editing = index;
            w.Invalidate();
            return 1;
        }
        case msg::kListViewCancelEditLabel:
            EndEdit(w, nullptr);
            return 0;
        case msg::kUserSetValue:
            return detail::TypeLabel(lParam, Has(editing),
                                     [&](const std::wstring* text) { EndEdit(w, text); });
        case msg::kUserCheck: {
            // A user ticks the check box of the focused row, as a click on its box does.
            int focused = -1;
            // Stops at the first focused row. A disabled window, a list without check boxes or one
            // without a focused row answers 0, as a user could not tick anything there.
            for (int i = 0; i < static_cast<int>(rows.size()) && focused < 0; ++i)
                if ((rows[static_cast<std::size_t>(i)].state & kListStateFocused) != 0)
                    focused = i;
            if (!w.IsEnabled() || (exStyle & style::kListViewExCheckBoxes) == 0 || focused < 0)
                return 0;
            // Going through SetState notifies the parent, just as the space key does.
            SetState(w, focused, ListStateImage(wParam == 0 ? 1 : 2),
                     kListStateImageMask);  // 0: unticked
            return 1;
        }
        case msg::kUserSelect:
        case msg::kUserDoubleClick: {
            // A disabled window takes no clicks, so it is treated like a name that matches no row.
            const int item = w.IsEnabled() ? UserItem(PointerFromParam<const UserValue>(lParam)) : -1;
            if (item < 0)
                return 0;
            // A click selects only this item and focuses it (a Ctrl+click adds it to the
            // selection); a double click's second press then tells the parent of the double click.
            const bool add = id == msg::kUserSelect && KeyState(kVirtualKeyControl) < 0;
            ClickItem(w, item, add);
            // The row is checked again because ClickItem notified the parent, which may have
            // deleted rows in the meantime.
            if (id == msg::kUserDoubleClick && Has(item)) {
                ListViewNotify click;
                click.item = item;
                click.param = At(item).param;
                detail::NotifyParent(w, notify::kDoubleClick, click);
            }
            return 1;
        }
        case msg::kListViewSetItemPosition: {
            const auto* at = PointerFromParam<const PointPx>(lParam);
            if (at == nullptr || !Has(index))
                return 0;
            // The position is kept with the row in every view, but only the icon view's layout
            // reads it.
            At(index).position = *at;
            w.Invalidate();
            return 1;
        }
        case msg::kListViewGetItemPosition: {
            auto* at = PointerFromParam<PointPx>(lParam);
            if (at == nullptr || !Has(index))
                return 0;
            // Answers the top-left corner of the item's box in the current view, whether it was
            // placed by hand or by the layout.
            const RectPx box = ItemBox(w, index);
            *at = {box.left, box.top};
            return 1;
        }
        case msg::kListViewSetIconSpacing: {
            const SizePx before = IconCell();
            // The words are read back as signed numbers, so a negative spacing is recognised as
            // such. If either side is 0 or less, both are reset and IconCell returns to the
            // default.
            const int cx = static_cast<std::int16_t>(LowWord(lParam));
            const int cy = static_cast<std::int16_t>(HighWord(lParam));
            iconSpacing = cx > 0 && cy > 0 ? SizePx{cx, cy} : SizePx{};
            w.Invalidate();
            // Answers the spacing that was in effect before, which is the default when none had
            // been set.
            return MakeLParam(before.cx, before.cy);
        }
        case msg::kNotify:
            return FromHeader(w, lParam);
        case msg::kSize:
            if (header.Exists())
                header.Place({0, 0, w.ClientRect().Width(), kHeaderPx});
            return std::nullopt;
        case msg::kPaint:
            if (Canvas* canvas = detail::PaintTarget(wParam))
                Paint(w, *canvas);
            // The window is validated even when there is no canvas to paint on.
            w.Validate();
            return 0;
        default:
            return std::nullopt;
    }
}

}  // namespace list_view_detail

namespace {

// Carries a signed index in the unsigned parameter; OnMessage casts it back the same way, so -1
// arrives as -1.
WParam ItemParam(int index)
{
    return static_cast<WParam>(static_cast<LParam>(index));
}

}  // namespace

LResult ListViewProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<list_view_detail::ListViewState>(window, id, wParam, lParam);
}

ListView::~ListView() = default;

// The handler copies the column while Send runs, so a local object is enough. A window that is
// gone answers kControlError instead of the 0 that could pass for an index.
int ListView::InsertColumn(int index, std::wstring_view title, int widthPx)
{
    const ListViewColumn column{std::wstring(title), widthPx};
    if (!Handle().Exists())
        return static_cast<int>(kControlError);
    return static_cast<int>(
        Send(Handle(), msg::kListViewInsertColumn, ItemParam(index), LParamFromPointer(&column)));
}

bool ListView::DeleteColumn(int index)
{
    return Send(Handle(), msg::kListViewDeleteColumn, ItemParam(index)) != 0;
}

bool ListView::SetSortArrow(int column, int arrow)
{
    return Send(Handle(), msg::kListViewSetSortArrow, ItemParam(column),
                static_cast<LParam>(arrow)) != 0;
}

int ListView::SortArrow(int column) const
{
    return static_cast<int>(Send(Handle(), msg::kListViewGetSortArrow, ItemParam(column)));
}

// No message answers the count, so columns are fetched by rising index until one is refused. The
// cost grows with the number of columns, which matters to callers in loops.
int ListView::ColumnCount() const
{
    int count = 0;
    ListViewColumn column;
    while (Send(Handle(), msg::kListViewGetColumn, ItemParam(count), LParamFromPointer(&column)) !=
           0)
        ++count;
    return count;
}

std::optional<ListViewColumn> ListView::Column(int index) const
{
    ListViewColumn column;
    if (Send(Handle(), msg::kListViewGetColumn, ItemParam(index), LParamFromPointer(&column)) == 0)
        return std::nullopt;
    return column;
}

// Answers 0 both for a column of no width and for one that does not exist; Column tells them
// apart.
int ListView::ColumnWidth(int index) const
{
    return static_cast<int>(Send(Handle(), msg::kListViewGetColumnWidth, ItemParam(index)));
}

bool ListView::SetColumnWidth(int index, int widthPx)
{
    return Send(Handle(), msg::kListViewSetColumnWidth, ItemParam(index), widthPx) != 0;
}

// Sets text, image and data together and answers the index the row really got, which is clamped to
// the list.
int ListView::InsertItem(int index, std::wstring_view text, int image, LParam data)
{
    ListViewItem item;
    item.mask = kListItemText | kListItemImage | kListItemParam;
    item.item = index;
    item.text = text;
    item.image = image;
    item.param = data;
    if (!Handle().Exists())
        return static_cast<int>(kControlError);
    return static_cast<int>(Send(Handle(), msg::kListViewInsertItem, 0, LParamFromPointer(&item)));
}

bool ListView::DeleteItem(int index)
{
    return Send(Handle(), msg::kListViewDeleteItem, ItemParam(index)) != 0;
}

bool ListView::DeleteAllItems()
{
    return Send(Handle(), msg::kListViewDeleteAllItems) != 0;
}

int ListView::Count() const
{
    return static_cast<int>(Send(Handle(), msg::kListViewGetItemCount));
}

// The result is empty for an unknown row as well as for an empty text, since the answer to the
// message is not looked at.
std::wstring ListView::ItemText(int item, int subItem) const
{
    ListViewItem query;
    query.item = item;
    query.subItem = subItem;
    Send(Handle(), msg::kListViewGetItem, 0, LParamFromPointer(&query));
    return query.text;
}

bool ListView::SetItemText(int item, int subItem, std::wstring_view text)
{
    ListViewItem change;
    change.mask = kListItemText;
    change.item = item;
    change.subItem = subItem;
    change.text = text;
    return Send(Handle(), msg::kListViewSetItem, 0, LParamFromPointer(&change)) != 0;
}

// An unknown row answers 0, which is also the value of a row whose data is 0.
LParam ListView::ItemData(int item) const
{
    ListViewItem query;
    query.item = item;
    return Send(Handle(), msg::kListViewGetItem, 0, LParamFromPointer(&query)) != 0 ? query.param
                                                                                    : 0;
}

bool ListView::SetItemData(int item, LParam data)
{
    ListViewItem change;
    change.mask = kListItemParam;
    change.item = item;
    change.param = data;
    return Send(Handle(), msg::kListViewSetItem, 0, LParamFromPointer(&change)) != 0;
}

int ListView::ItemImage(int item) const
{
    ListViewItem query;
    query.item = item;
    return Send(Handle(), msg::kListViewGetItem, 0, LParamFromPointer(&query)) != 0 ? query.image
                                                                                    : -1;
}

bool ListView::SetItemImage(int item, int image)
{
    ListViewItem change;
    change.mask = kListItemImage;
    change.item = item;
    change.image = image;
    return Send(Handle(), msg::kListViewSetItem, 0, LParamFromPointer(&change)) != 0;
}

unsigned ListView::ItemState(int item, unsigned mask) const
{
    return static_cast<unsigned>(
        Send(Handle(), msg::kListViewGetItemState, ItemParam(item), mask));
}

// Sends the state by its own message rather than as a masked field, which lets an index of -1
// change all rows at once.
bool ListView::SetItemState(int item, unsigned state, unsigned mask)
{
    ListViewItem change;
    change.state = state;
    change.stateMask = mask;
    return Send(Handle(), msg::kListViewSetItemState, ItemParam(item),
                LParamFromPointer(&change)) != 0;
}

// A row without a state image, as in a list that never had check boxes, counts as not checked.
bool ListView::IsChecked(int item) const
{
    return ItemState(item, kListStateImageMask) == ListStateImage(2);
}

bool ListView::SetCheck(int item, bool checked)
{
    return SetItemState(item, ListStateImage(checked ? 2 : 1), kListStateImageMask);
}

int ListView::GetNextItem(int start, unsigned flags) const
{
    return static_cast<int>(Send(Handle(), msg::kListViewGetNextItem, ItemParam(start), flags));
}

int ListView::SelectedCount() const
{
    return static_cast<int>(Send(Handle(), msg::kListViewGetSelectedCount));
}

int ListView::SelectionMark() const
{
    return static_cast<int>(Send(Handle(), msg::kListViewGetSelectionMark));
}

// The row travels in lParam and wParam is unused; the answer is the previous mark.
int ListView::SetSelectionMark(int item)
{
    return static_cast<int>(Send(Handle(), msg::kListViewSetSelectionMark, 0, item));
}

unsigned ListView::ExtendedStyle() const
{
    return static_cast<unsigned>(Send(Handle(), msg::kListViewGetExtendedStyle));
}

// Sends no mask, so bits replaces the whole extended style. To add one style, pass ExtendedStyle()
// with the bit set; passing the bit alone drops the others. The old style is returned.
unsigned ListView::SetExtendedStyle(unsigned bits)
{
    return static_cast<unsigned>(Send(Handle(), msg::kListViewSetExtendedStyle, 0, bits));
}

// Column numbers from left to right as shown. The array is sized by ColumnCount first because the
// handler accepts only a request for exactly that many; a failure gives an empty vector.
std::vector<int> ListView::ColumnOrder() const
{
    std::vector<int> order(static_cast<std::size_t>(ColumnCount()));
    if (order.empty() || Send(Handle(), msg::kListViewGetColumnOrderArray, order.size(),
                              LParamFromPointer(order.data())) == 0)
        return {};
    return order;
}

// Needs each column number exactly once; a wrong length, a duplicate or a gap answers false and
// keeps the present order.
bool ListView::SetColumnOrder(const std::vector<int>& order)
{
    return Send(Handle(), msg::kListViewSetColumnOrderArray, order.size(),
                LParamFromPointer(order.data())) != 0;
}

int ListView::TopIndex() const
{
    return static_cast<int>(Send(Handle(), msg::kListViewGetTopIndex));
}

int ListView::CountPerPage() const
{
    return static_cast<int>(Send(Handle(), msg::kListViewGetCountPerPage));
}

int ListView::ScrollX() const
{
    PointPx origin{};
    Send(Handle(), msg::kListViewGetOrigin, 0, LParamFromPointer(&origin));
    return origin.x;
}

// Horizontal only, as the row distance sent is 0. It answers true even when the view is already at
// its limit.
bool ListView::Scroll(int dxPx)
{
    return Send(Handle(), msg::kListViewScroll, ItemParam(dxPx), 0) != 0;
}

const ImageList* ListView::GetImageList(int kind) const
{
    return PointerFromParam<const ImageList>(
        Send(Handle(), msg::kListViewGetImageList, ItemParam(kind), 0));
}

// The const_cast serves only to pass the pointer through the message; both here and in the handler
// the list is held as const. Ownership stays with the caller.
const ImageList* ListView::SetImageList(int kind, const ImageList* list)
{
    return PointerFromParam<const ImageList>(Send(Handle(), msg::kListViewSetImageList,
                                                  ItemParam(kind),
                                                  LParamFromPointer(const_cast<ImageList*>(list))));
}

bool ListView::EnsureVisible(int item, bool partialOk)
{
    return Send(Handle(), msg::kListViewEnsureVisible, ItemParam(item), partialOk ? 1 : 0) != 0;
}

bool ListView::RedrawItems(int first, int last)
{
    return Send(Handle(), msg::kListViewRedrawItems, ItemParam(first), last) != 0;
}

int ListView::ItemIndent(int item) const
{
    ListViewItem query;
    query.item = item;
    return Send(Handle(), msg::kListViewGetItem, 0, LParamFromPointer(&query)) != 0 ? query.indent
                                                                                    : 0;
}

// Indent belongs to the whole row, so no sub-item is named.
bool ListView::SetItemIndent(int item, int indent)
{
    ListViewItem change;
    change.mask = kListItemIndent;
    change.item = item;
    change.indent = indent;
    return Send(Handle(), msg::kListViewSetItem, 0, LParamFromPointer(&change)) != 0;
}

bool ListView::SetItemPosition(int item, PointPx at)
{
    return Handle().Exists() &&
           Send(Handle(), msg::kListViewSetItemPosition, static_cast<WParam>(item),
                LParamFromPointer(&at)) != 0;
}

std::optional<PointPx> ListView::ItemPosition(int item) const
{
    PointPx at{};
    if (!Handle().Exists() || Send(Handle(), msg::kListViewGetItemPosition,
                                   static_cast<WParam>(item), LParamFromPointer(&at)) == 0)
        return std::nullopt;
    return at;
}

// A width or height of 0 or less restores the default spacing. The handler reads each as a signed
// 16-bit number, so values above 32767 do not arrive as given.
void ListView::SetIconSpacing(int widthPx, int heightPx)
{
    if (Handle().Exists())
        (void)Send(Handle(), msg::kListViewSetIconSpacing, 0, MakeLParam(widthPx, heightPx));
}

// subItem may be null when the column is of no interest; otherwise it is written on a miss too.
int ListView::HitTest(PointPx client, int* subItem) const
{
    ListViewHitTest hit;
    hit.point = client;
    const int item =
        Handle().Exists()
            ? static_cast<int>(Send(Handle(), msg::kListViewHitTest, 0, LParamFromPointer(&hit)))
            : -1;
    if (subItem != nullptr)
        *subItem = hit.subItem;
    return item;
}

// The wanted part goes out in the rectangle's left field and the same rectangle comes back with
// the answer.
std::optional<RectPx> ListView::ItemRect(int item, int kind) const
{
    RectPx rect{kind, 0, 0, 0};
    if (Send(Handle(), msg::kListViewGetItemRect, ItemParam(item), LParamFromPointer(&rect)) == 0)
        return std::nullopt;
    return rect;
}

bool ListView::EditLabel(int item)
{
    return Send(Handle(), msg::kListViewEditLabel, ItemParam(item)) != 0;
}

void ListView::CancelEditLabel()
{
    Send(Handle(), msg::kListViewCancelEditLabel);
}

}  // namespace host
