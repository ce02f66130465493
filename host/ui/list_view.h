// List views: columns with widths and titles, items with sub-item texts, a number, an image index
// and selected / focused / check-box states. Every state change notifies the parent with kNotify
// (notify::kListItemChanged, ListViewNotify); label edits ask the parent (ListViewLabelNotify)
// before and after. The report view shows its columns in a HeaderBar child (header_bar.h): a
// click on a title notifies notify::kListColumnClick (ListViewNotify::subItem the column), and
// its width tracking reaches the parent and moves the column. Painting asks the parent through
// custom draw (custom_draw.h): pre-paint, item and sub-item pre-paint, post-paint. The icon,
// small-icon and list views lay items out (the icon view at positions the owner sets, in cells
// of the spacing it sets) and paint each item's image from the image list of the view, else a
// box, with its label.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

namespace msg {
// Image lists: wParam the kind (kListImageNormal, kListImageSmall), lParam the list (ImageList*,
// not owned; null removes it); set answers the previous list.
constexpr MessageId kListViewGetImageList = 0x1002;
constexpr MessageId kListViewSetImageList = 0x1003;
constexpr MessageId kListViewGetItemCount = 0x1004;
constexpr MessageId kListViewDeleteItem = 0x1008;
constexpr MessageId kListViewDeleteAllItems = 0x1009;
constexpr MessageId kListViewGetNextItem =
    0x100C;  // wParam: start (-1: from the top), lParam: flags
constexpr MessageId kListViewGetItemRect = 0x100E;  // wParam: item, lParam: RectPx* (left: kind)
// Icon view: the top-left corner of an item's cell (wParam: item, lParam: PointPx*).
constexpr MessageId kListViewGetItemPosition = 0x1010;
constexpr MessageId kListViewHitTest = 0x1012;      // lParam: ListViewHitTest*; answers the item
constexpr MessageId kListViewEnsureVisible = 0x1013;  // wParam: item, lParam: 1 partly visible is enough
constexpr MessageId kListViewRedrawItems = 0x1015;    // wParam: first, lParam: last
// Report view: scrolls by wParam pixels horizontally (rows by lParam / row height), within the
// columns' width; answers 1.
constexpr MessageId kListViewScroll = 0x1014;
constexpr MessageId kListViewDeleteColumn = 0x101C;
constexpr MessageId kListViewGetColumnWidth = 0x101D;
constexpr MessageId kListViewSetColumnWidth = 0x101E;  // wParam: column, lParam: width
constexpr MessageId kListViewGetTopIndex = 0x1027;
constexpr MessageId kListViewGetCountPerPage = 0x1028;
constexpr MessageId kListViewGetOrigin = 0x1029;     // lParam: PointPx* (x: the horizontal scroll)
constexpr MessageId kListViewSetItemState = 0x102B;  // wParam: item (-1 all), lParam: ListViewItem*
constexpr MessageId kListViewGetItemState = 0x102C;  // wParam: item, lParam: mask
// Icon view: places an item's cell at a point (wParam: item, lParam: const PointPx*, 32-bit).
constexpr MessageId kListViewSetItemPosition = 0x1031;
constexpr MessageId kListViewGetSelectedCount = 0x1032;
// Icon view: the cell of each item, lParam MakeLParam(width, height) (0, 0: the default);
// answers the previous cell packed alike.
constexpr MessageId kListViewSetIconSpacing = 0x1035;
// Report view: the column shown at each position, left to right (wParam: count, lParam: int*
// with count entries). Set answers 1, or 0 (nothing changed) unless the entries are each column
// once; get fills the entries when count is the column count and answers 1, else 0.
constexpr MessageId kListViewSetColumnOrderArray = 0x103A;
constexpr MessageId kListViewGetColumnOrderArray = 0x103B;
constexpr MessageId kListViewSetExtendedStyle = 0x1036;  // wParam: mask (0 all), lParam: bits
constexpr MessageId kListViewGetExtendedStyle = 0x1037;
// The selection mark: the item a multiple selection extends from (-1 none); set answers the
// previous mark.
constexpr MessageId kListViewGetSelectionMark = 0x1042;
constexpr MessageId kListViewSetSelectionMark = 0x1043;  // lParam: item
constexpr MessageId kListViewGetItem = 0x104B;  // lParam: ListViewItem* (item, subItem, mask in)
constexpr MessageId kListViewSetItem = 0x104C;
constexpr MessageId kListViewInsertItem = 0x104D;    // answers the index or kControlError
constexpr MessageId kListViewGetColumn = 0x105F;     // wParam: column, lParam: ListViewColumn*
constexpr MessageId kListViewInsertColumn = 0x1061;  // wParam: index, lParam: const ListViewColumn*
constexpr MessageId kListViewEditLabel = 0x1076;     // wParam: item; answers 1 when editing began
constexpr MessageId kListViewCancelEditLabel = 0x10B3;
// Report view: the sort arrow of the header (wParam: column, lParam: kListSortAscending,
// kListSortDescending or kListSortNone); one column at a time carries it, so setting one clears
// the others. Get answers the column's arrow.
constexpr MessageId kListViewSetSortArrow = 0x10F0;
constexpr MessageId kListViewGetSortArrow = 0x10F1;
}  // namespace msg

namespace style {
// Views: large icons over their labels in rows, small icons in rows, a list in columns, and
// the report with a header bar.
constexpr unsigned kListViewIcon = 0x0;
constexpr unsigned kListViewReport = 0x1;
constexpr unsigned kListViewSmallIcon = 0x2;
constexpr unsigned kListViewList = 0x3;
constexpr unsigned kListViewTypeMask = 0x3;
constexpr unsigned kListViewSingleSel = 0x4;
constexpr unsigned kListViewShowSelAlways = 0x8;
constexpr unsigned kListViewShareImageLists = 0x40;
constexpr unsigned kListViewEditLabels = 0x200;
// Rows painted by the owner: kDrawItem (control type kOwnerDrawListView) for each row in view,
// asked of the bound control object first, then the parent.
constexpr unsigned kListViewOwnerDrawFixed = 0x400;
constexpr unsigned kListViewNoColumnHeader = 0x4000;
// Extended list view styles.
constexpr unsigned kListViewExGridLines = 0x1;
constexpr unsigned kListViewExSubItemImages = 0x2;  // sub-items show their own images
constexpr unsigned kListViewExCheckBoxes = 0x4;
// The header's titles can be dragged to another position; the columns follow in the view.
constexpr unsigned kListViewExHeaderDragDrop = 0x10;
constexpr unsigned kListViewExFullRowSelect = 0x20;
}  // namespace style

// ListViewItem::mask bits.
constexpr unsigned kListItemText = 0x1;
constexpr unsigned kListItemImage = 0x2;
constexpr unsigned kListItemParam = 0x4;
constexpr unsigned kListItemState = 0x8;
constexpr unsigned kListItemIndent = 0x10;
// Item states; the state image (bits 12-15) is the check box: 1 unchecked, 2 checked.
constexpr unsigned kListStateFocused = 0x1;
constexpr unsigned kListStateSelected = 0x2;
constexpr unsigned kListStateDropHilited = 0x8;
constexpr unsigned kListStateImageMask = 0xF000;
constexpr unsigned ListStateImage(unsigned index)
{
    return index << 12;
}
// Image list kinds.
constexpr int kListImageNormal = 0;
constexpr int kListImageSmall = 1;
// Column formats (text alignment).
constexpr int kListColumnLeft = 0;
constexpr int kListColumnRight = 1;
constexpr int kListColumnCenter = 2;
// Sort arrows of the report view's header.
constexpr int kListSortNone = 0;
constexpr int kListSortAscending = 1;
constexpr int kListSortDescending = -1;
// GetNextItem flags.
constexpr unsigned kListNextAll = 0x0;
constexpr unsigned kListNextFocused = 0x1;
constexpr unsigned kListNextSelected = 0x2;
// GetItemRect kinds.
constexpr int kListRectBounds = 0;
constexpr int kListRectIcon = 1;
constexpr int kListRectLabel = 2;

struct ListViewColumn {
    std::wstring text{};
    int widthPx = 100;
    int format = kListColumnLeft;
};

struct ListViewItem {
    unsigned mask = kListItemText;
    int item = 0;
    int subItem = 0;
    std::wstring text{};
    int image = -1;
    LParam param = 0;
    unsigned state = 0;
    unsigned stateMask = 0;
    int indent = 0;  // in image widths; kListItemIndent
};

// kListItemChanged, kClick, kDoubleClick: the item (-1: none) and its states before and after.
struct ListViewNotify {
    NotifyHeader header{};
    int item = -1;
    int subItem = 0;
    unsigned newState = 0;
    unsigned oldState = 0;
    unsigned changed = 0;  // kListItemState when states changed
    LParam param = 0;
};

// Label editing: kListBeginLabelEdit (answer non-zero to refuse), kListEndLabelEdit with the
// typed text (cancelled: none; answer non-zero to accept the text).
struct ListViewLabelNotify {
    NotifyHeader header{};
    int item = -1;
    std::wstring text{};
    bool cancelled = false;
};

// kListKeyDown: a key pressed while the list has the focus, before the list acts on it.
struct ListViewKeyNotify {
    NotifyHeader header{};
    int key = 0;
    unsigned flags = 0;
};

// kListBeginDrag: the row the left button was pressed on and where it was pressed; sent when the
// mouse moves more than 4 pixels away with the button still down.
struct ListViewDragNotify {
    NotifyHeader header{};
    int item = -1;
    PointPx point{};
};

struct ListViewHitTest {
    PointPx point{};
    int item = -1;
    int subItem = -1;
};

namespace notify {
constexpr int kListBeginLabelEdit = -175;
}

// The procedure of the "ListView" class.
HOST_API LResult ListViewProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);

class ImageList;

class HOST_API ListView : public Window {
public:
    ~ListView() override;
    int InsertColumn(int index, std::wstring_view title, int widthPx);  // index or kControlError
    bool DeleteColumn(int index);
    int ColumnCount() const;
    std::optional<ListViewColumn> Column(int index) const;
    int ColumnWidth(int index) const;  // 0 for a missing column
    bool SetColumnWidth(int index, int widthPx);
    // The header's sort arrow on the column (kListSortAscending / Descending), cleared from every
    // other column; kListSortNone clears it. False for a missing column.
    bool SetSortArrow(int column, int arrow);
    int SortArrow(int column) const;  // kListSortNone for a missing column
    // The column shown at each position, left to right (each column once; at first in index
    // order). SetColumnOrder is false, with nothing changed, for anything but each column once.
    std::vector<int> ColumnOrder() const;
    bool SetColumnOrder(const std::vector<int>& order);

    int InsertItem(int index, std::wstring_view text, int image = -1, LParam data = 0);
    bool DeleteItem(int index);
    bool DeleteAllItems();
    int Count() const;
    std::wstring ItemText(int item, int subItem = 0) const;
    bool SetItemText(int item, int subItem, std::wstring_view text);
    LParam ItemData(int item) const;  // 0 for a missing item
    bool SetItemData(int item, LParam data);
    int ItemImage(int item) const;
    bool SetItemImage(int item, int image);
    unsigned ItemState(int item, unsigned mask) const;
    bool SetItemState(int item, unsigned state, unsigned mask);  // item -1: every item
    bool IsChecked(int item) const;
    bool SetCheck(int item, bool checked);
    // The next item after start (-1: from the top) with all the flags' states; -1 when none.
    int GetNextItem(int start, unsigned flags) const;
    int SelectedCount() const;
    int SelectionMark() const;
    int SetSelectionMark(int item);  // returns the previous mark
    unsigned ExtendedStyle() const;
    unsigned SetExtendedStyle(unsigned bits);  // returns the previous bits

    // Geometry: a header row, then rows of kRowHeightPx from TopIndex down.
    int TopIndex() const;
    // Scrolls item into view; with partialOk a row cut by the bottom edge counts as visible.
    bool EnsureVisible(int item, bool partialOk = false);
    // Marks the rows first to last for painting.
    bool RedrawItems(int first, int last);
    int ItemIndent(int item) const;  // 0 for a missing item
    bool SetItemIndent(int item, int indent);
    int CountPerPage() const;  // whole rows that fit below the header
    // The report view's horizontal scroll position (pixels) and a scroll by dxPx.
    int ScrollX() const;
    bool Scroll(int dxPx);

    // The image list of a kind (not owned; null when none). SetImageList returns the previous one.
    const ImageList* GetImageList(int kind) const;
    const ImageList* SetImageList(int kind, const ImageList* list);
    int HitTest(PointPx client, int* subItem = nullptr) const;  // -1: no item there
    // Icon view: an item's cell at a point of the owner's choosing, and where the cell is; the
    // cell's size (the default when either edge is 0). False for a missing item.
    bool SetItemPosition(int item, PointPx at);
    std::optional<PointPx> ItemPosition(int item) const;
    void SetIconSpacing(int widthPx, int heightPx);
    std::optional<RectPx> ItemRect(int item, int kind = kListRectBounds) const;

    // Starts editing a label (asks the parent first); the next kUserSetValue ends it with the
    // typed text.
    bool EditLabel(int item);
    void CancelEditLabel();
};

}  // namespace host
