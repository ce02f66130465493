// The state a list view keeps per window: columns, rows, layout and hit tests. Shared by its
// message handling (list_view.cpp) and its painting (list_view_paint.cpp); only those include it.
#pragma once

#include "host/ui/controls.h"
#include "host/ui/custom_draw.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"
#include "host/ui/detail/label_edit.h"
#include "host/ui/header_bar.h"
#include "host/ui/image_list.h"
#include "host/ui/list_view.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace host::list_view_detail {

constexpr int kHeaderPx = detail::kRowHeightPx + 4;
constexpr int kCheckBoxPx = 13;
constexpr int kImagePx = 16;
constexpr int kLargeImagePx = 32;
constexpr SizePx kIconCellPx{76, 64};  // icon view: a large image over a centred label
constexpr int kSmallIconCellWidthPx = 120;
constexpr int kListColumnWidthPx = 120;  // list view columns without a width set

// The colours an item or cell is drawn in.
struct Colours {
    Rgb text;
    Rgb back;
};

inline Colours DefaultColours(bool highlighted)
{
    return highlighted ? Colours{classic_color::kWindow, Rgb{0, 0, 128}}
                       : Colours{classic_color::kWindowText, classic_color::kWindow};
}

struct Row {
    std::vector<std::wstring> texts;  // column 0 first
    int image = -1;
    std::vector<int> subImages;  // images of columns 1.. (-1: none), with sub-item images
    LParam param = 0;
    unsigned state = 0;
    int indent = 0;
    std::optional<PointPx> position;  // icon view: where the owner placed the item
};

struct ListViewState {
    std::vector<ListViewColumn> columns;
    std::vector<int> order;  // report view: the column at each position, left to right
    int sortColumn = -1;  // the column whose header shows the sort arrow
    int sortArrow = 0;    // kListSortAscending or kListSortDescending
    std::vector<Row> rows;
    unsigned exStyle = 0;
    int top = 0;
    int editing = -1;
    int pressed = -1;  // the row the left button went down on, until a drag begins
    PointPx pressedAt{};
    int mark = -1;        // where a Shift selection starts
    WindowHandle header;  // report view's column titles
    const ImageList* images[2]{};  // normal and small image lists, not owned
    int scrollX = 0;               // report view: pixels scrolled to the right
    SizePx iconSpacing{};          // icon view cell; zero: the default cell

    static unsigned View(WindowHandle w) { return w.Style() & style::kListViewTypeMask; }
    static bool IsReport(WindowHandle w) { return View(w) == style::kListViewReport; }

    bool Has(int i) const { return i >= 0 && i < static_cast<int>(rows.size()); }
    Row& At(int i) { return rows[static_cast<std::size_t>(i)]; }
    int HeaderHeight(WindowHandle w) const
    {
        return !IsReport(w) || (w.Style() & style::kListViewNoColumnHeader) != 0 ? 0 : kHeaderPx;
    }
    int VisibleRows(WindowHandle w) const
    {
        return std::max(1, (w.ClientRect().Height() - HeaderHeight(w)) / detail::kRowHeightPx);
    }

    // The header bar mirrors the columns; made with the first column of a report view.
    void SyncHeader(WindowHandle w);

    // Header notifications: clicks become column clicks, width tracking goes to the parent
    // (which may refuse it) and moves the column's edge.
    std::optional<LResult> FromHeader(WindowHandle w, LParam lParam);

    // Where item sits in the icon, small-icon and list views.
    RectPx ItemBox(WindowHandle w, int item) const;

    // The image and label parts of an item in the icon, small-icon and list views.
    RectPx IconPart(WindowHandle w, const RectPx& box) const;
    RectPx LabelPart(WindowHandle w, const RectPx& box) const;
    // Icon view: the cell of one item (the spacing set, else the default cell) and the size of
    // its image (the normal image list's, else the default large image).
    SizePx IconCell() const;
    SizePx LargeImageSize() const;
    // The row a scripted action names: an index or a row's text; -1 when none.
    int UserItem(const UserValue* value);
    // Selects and focuses only item, as a click does (keepSelection: adds it, as a Ctrl+click in a
    // multi-selection view), and tells the parent of the click.
    void ClickItem(WindowHandle w, int item, bool keepSelection = false);

    // The column shown at a position (order kept with the columns as they come and go).
    int ColumnAt(int position) const { return order[static_cast<std::size_t>(position)]; }
    // Moves the column at position from to position to.
    void MoveColumn(int from, int to);

    std::wstring Text(int item, int sub);
    int Image(int item, int sub);
    int ColumnsWidth() const;
    // Report view: moves the horizontal scroll within the columns' width.
    void ScrollBy(WindowHandle w, int dxPx);
    // The user's default handling of a press and of the arrow keys in the report view: the row
    // pressed or stepped to becomes the focused row and the only selected one (Ctrl toggles the
    // row's selection, Shift selects from the selection mark).
    // Selects as a click at point does (Ctrl and Shift in keys) and answers the row hit, or -1.
    int Press(WindowHandle w, PointPx point, WParam keys);
    bool StepKey(WindowHandle w, int key);

    // Changes the states of one item and tells the parent when anything changed.
    void ChangeState(WindowHandle w, int item, unsigned state, unsigned mask);

    void SetState(WindowHandle w, int item, unsigned state, unsigned mask);

    RectPx RowRect(WindowHandle w, int item) const;

    int LabelLeft() const;

    LResult HitTest(WindowHandle w, ListViewHitTest* hit) const;

    LResult Insert(WindowHandle w, const ListViewItem* item);

    bool SetItem(WindowHandle w, const ListViewItem* item);

    bool GetItem(ListViewItem* item);

    LResult NextItem(int start, unsigned flags) const;

    void EndEdit(WindowHandle w, const std::wstring* text);

    // Asks the parent at one custom-draw stage; colours go in filled and come back as left.
    static LResult AskCustomDraw(WindowHandle w, Canvas& canvas, unsigned stage, const RectPx& rect,
                                 int item, int subItem, const Row* row, Colours& colours);

    // A custom-draw question inside its own canvas state: the parent's font stays only when it
    // answers kNewFont.
    static LResult AskKeepingFont(WindowHandle w, Canvas& canvas, int& level, unsigned stage,
                                  const RectPx& rect, int item, int subItem, const Row* row,
                                  Colours& colours);

    void DrawLabel(Canvas& canvas, RectPx cell, const std::wstring& text, const Colours& colours,
                   unsigned align = 0) const;

    void PaintReportRow(WindowHandle w, Canvas& canvas, int i, const RectPx& row,
                        LResult itemAnswer, const Colours* itemColours);

    void PaintIconItem(WindowHandle w, Canvas& canvas, int i, const RectPx& box,
                       const Colours& colours);

    void Paint(WindowHandle w, Canvas& canvas);

    void PaintItem(WindowHandle w, Canvas& canvas, int i, const RectPx& box, bool askItem);

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam);
};

}  // namespace host::list_view_detail
