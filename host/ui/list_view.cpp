// The "ListView" class: columns, items, sub-items, states, the report view's header bar, the
// icon, small-icon and list layouts, custom-draw painting, hit tests and label editing. Only the
// report view scrolls (TopIndex); the other views lay every item out from the top-left corner.
#include "host/ui/list_view.h"

#include "host/base/text.h"
#include "host/ui/controls.h"
#include "host/ui/custom_draw.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"
#include "host/ui/detail/label_edit.h"
#include "host/ui/header_bar.h"
#include "host/ui/windows.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {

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

Colours DefaultColours(bool highlighted)
{
    return highlighted ? Colours{classic_color::kWindow, Rgb{0, 0, 128}}
                       : Colours{classic_color::kWindowText, classic_color::kWindow};
}

struct Row {
    std::vector<std::wstring> texts;  // column 0 first
    int image = -1;
    LParam param = 0;
    unsigned state = 0;
};

struct ListViewState {
    std::vector<ListViewColumn> columns;
    std::vector<Row> rows;
    unsigned exStyle = 0;
    int top = 0;
    int editing = -1;
    WindowHandle header;  // report view's column titles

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
    void SyncHeader(WindowHandle w)
    {
        if (HeaderHeight(w) == 0 || (columns.empty() && !header.Exists()))
            return;
        if (!header.Exists())
            header = NewWindow({std::wstring(kHeaderBarClass), L"", style::kChild | style::kVisible,
                                0, {0, 0, w.ClientRect().Width(), kHeaderPx}, w, 0, 0});
        while (Send(header, msg::kHeaderGetItemCount) > 0)
            Send(header, msg::kHeaderDeleteItem, 0);
        for (const ListViewColumn& column : columns) {
            const HeaderItem item{column.text, column.widthPx, kHeaderFormatLeft};
            Send(header, msg::kHeaderInsertItem, static_cast<WParam>(-1),
                 reinterpret_cast<LParam>(&item));
        }
    }

    // Header notifications: clicks become column clicks, width tracking goes to the parent
    // (which may refuse it) and moves the column's edge.
    std::optional<LResult> FromHeader(WindowHandle w, LParam lParam)
    {
        const auto* n = reinterpret_cast<const HeaderNotify*>(lParam);
        if (n == nullptr || n->header.from != header || header.IsNull())
            return std::nullopt;
        if (n->header.code == notify::kHeaderItemClick) {
            ListViewNotify click;
            click.subItem = n->item;
            detail::NotifyParent(w, notify::kListColumnClick, click);
            return 0;
        }
        const WindowHandle parent = w.Parent();
        const LResult answer =
            parent.IsNull() ? 0 : Send(parent, msg::kNotify, static_cast<WParam>(w.Id()), lParam);
        const bool widthMoves =
            n->header.code == notify::kHeaderEndTrack || n->header.code == notify::kHeaderTrack;
        if (widthMoves && answer == 0 && n->item >= 0 &&
            n->item < static_cast<int>(columns.size())) {
            columns[static_cast<std::size_t>(n->item)].widthPx = n->value.widthPx;
            w.Invalidate();
        }
        return answer;
    }

    // Where item sits in the icon, small-icon and list views.
    RectPx ItemBox(WindowHandle w, int item) const
    {
        const RectPx client = w.ClientRect();
        switch (View(w)) {
            case style::kListViewIcon: {
                const int perRow = std::max(1, client.Width() / kIconCellPx.cx);
                const int x = (item % perRow) * kIconCellPx.cx;
                const int y = (item / perRow) * kIconCellPx.cy;
                return {x, y, x + kIconCellPx.cx, y + kIconCellPx.cy};
            }
            case style::kListViewSmallIcon: {
                const int perRow = std::max(1, client.Width() / kSmallIconCellWidthPx);
                const int x = (item % perRow) * kSmallIconCellWidthPx;
                const int y = (item / perRow) * detail::kRowHeightPx;
                return {x, y, x + kSmallIconCellWidthPx, y + detail::kRowHeightPx};
            }
            case style::kListViewList: {
                const int width = columns.empty() || columns[0].widthPx <= 0
                                      ? kListColumnWidthPx
                                      : columns[0].widthPx;
                const int perColumn = std::max(1, client.Height() / detail::kRowHeightPx);
                const int x = (item / perColumn) * width;
                const int y = (item % perColumn) * detail::kRowHeightPx;
                return {x, y, x + width, y + detail::kRowHeightPx};
            }
            default: return RowRect(w, item);
        }
    }

    // The image and label parts of an item in the icon, small-icon and list views.
    static RectPx IconPart(WindowHandle w, const RectPx& box)
    {
        if (View(w) == style::kListViewIcon) {
            const int left = box.left + (box.Width() - kLargeImagePx) / 2;
            return {left, box.top + 2, left + kLargeImagePx, box.top + 2 + kLargeImagePx};
        }
        return {box.left + 2, box.top, box.left + 2 + kImagePx, box.bottom};
    }
    static RectPx LabelPart(WindowHandle w, const RectPx& box)
    {
        if (View(w) == style::kListViewIcon)
            return {box.left, box.top + 4 + kLargeImagePx, box.right, box.bottom};
        return {box.left + 4 + kImagePx, box.top, box.right, box.bottom};
    }

    std::wstring Text(int item, int sub)
    {
        const Row& row = At(item);
        return sub >= 0 && sub < static_cast<int>(row.texts.size())
                   ? row.texts[static_cast<std::size_t>(sub)]
                   : std::wstring();
    }

    // Changes the states of one item and tells the parent when anything changed.
    void ChangeState(WindowHandle w, int item, unsigned state, unsigned mask)
    {
        Row& row = At(item);
        const unsigned old = row.state;
        row.state = (row.state & ~mask) | (state & mask);
        if (row.state == old)
            return;
        w.Invalidate();
        ListViewNotify n;
        n.item = item;
        n.newState = row.state;
        n.oldState = old;
        n.changed = kListItemState;
        n.param = row.param;
        detail::NotifyParent(w, notify::kListItemChanged, n);
    }

    void SetState(WindowHandle w, int item, unsigned state, unsigned mask)
    {
        const bool single = (w.Style() & style::kListViewSingleSel) != 0;
        const bool selecting = (mask & state & kListStateSelected) != 0;
        const bool focusing = (mask & state & kListStateFocused) != 0;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            if (i == item || item < 0)
                continue;
            // One focused item; one selected item in a single-selection view.
            unsigned clear = (focusing ? kListStateFocused : 0u) |
                             (single && selecting ? kListStateSelected : 0u);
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

    RectPx RowRect(WindowHandle w, int item) const
    {
        int width = 0;
        for (const auto& c : columns)
            width += c.widthPx;
        const int topPx = HeaderHeight(w) + (item - top) * detail::kRowHeightPx;
        return {0, topPx, std::max(width, w.ClientRect().Width()), topPx + detail::kRowHeightPx};
    }

    int LabelLeft() const
    {
        return ((exStyle & style::kListViewExCheckBoxes) != 0 ? kCheckBoxPx + 4 : 0) + kImagePx + 2;
    }

    LResult HitTest(WindowHandle w, ListViewHitTest* hit) const
    {
        if (hit == nullptr)
            return -1;
        hit->item = hit->subItem = -1;
        if (!IsReport(w)) {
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
        const int item = top + y / detail::kRowHeightPx;
        if (!Has(item))
            return -1;
        int left = 0;
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            left += columns[static_cast<std::size_t>(c)].widthPx;
            if (hit->point.x < left) {
                hit->subItem = c;
                break;
            }
        }
        if (hit->subItem < 0)
            return -1;
        hit->item = item;
        return item;
    }

    LResult Insert(WindowHandle w, const ListViewItem* item)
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
        if ((exStyle & style::kListViewExCheckBoxes) != 0 && (row.state & kListStateImageMask) == 0)
            row.state |= ListStateImage(1);
        const int at = std::clamp(item->item, 0, static_cast<int>(rows.size()));
        rows.insert(rows.begin() + at, std::move(row));
        w.Invalidate();
        return at;
    }

    bool SetItem(WindowHandle w, const ListViewItem* item)
    {
        if (item == nullptr || !Has(item->item) || item->subItem < 0)
            return false;
        Row& row = At(item->item);
        if ((item->mask & kListItemText) != 0) {
            if (row.texts.size() <= static_cast<std::size_t>(item->subItem))
                row.texts.resize(static_cast<std::size_t>(item->subItem) + 1);
            row.texts[static_cast<std::size_t>(item->subItem)] = item->text;
        }
        if ((item->mask & kListItemImage) != 0)
            row.image = item->image;
        if ((item->mask & kListItemParam) != 0)
            row.param = item->param;
        if ((item->mask & kListItemState) != 0)
            SetState(w, item->item, item->state, item->stateMask);
        w.Invalidate();
        return true;
    }

    bool GetItem(ListViewItem* item)
    {
        if (item == nullptr || !Has(item->item))
            return false;
        const Row& row = At(item->item);
        item->text = Text(item->item, item->subItem);
        item->image = row.image;
        item->param = row.param;
        item->state = row.state & (item->stateMask ? item->stateMask : ~0u);
        return true;
    }

    LResult NextItem(int start, unsigned flags) const
    {
        for (int i = std::max(0, start + 1); i < static_cast<int>(rows.size()); ++i) {
            const unsigned state = rows[static_cast<std::size_t>(i)].state;
            if ((state & flags & (kListStateFocused | kListStateSelected)) == (flags & 3u))
                return i;
        }
        return -1;
    }

    void EndEdit(WindowHandle w, const std::wstring* text)
    {
        if (!Has(editing))
            return;
        const int item = std::exchange(editing, -1);
        if (detail::ParentKeepsLabel<ListViewLabelNotify>(w, notify::kListEndLabelEdit, item,
                                                          text)) {
            At(item).texts[0] = *text;
            w.Invalidate();
        }
    }

    // Asks the parent at one custom-draw stage; colours go in filled and come back as left.
    static LResult AskCustomDraw(WindowHandle w, Canvas& canvas, unsigned stage, const RectPx& rect,
                                 int item, int subItem, const Row* row, Colours& colours)
    {
        NotifyCustomDraw n;
        n.drawStage = stage;
        n.canvas = &canvas;
        n.rect = rect;
        n.item = item;
        n.subItem = subItem;
        n.itemState = row != nullptr ? row->state : 0u;
        n.itemParam = row != nullptr ? row->param : 0;
        n.textRgb = colours.text;
        n.backRgb = colours.back;
        const LResult answer = detail::NotifyParent(w, notify::kCustomDraw, n);
        colours = {n.textRgb, n.backRgb};
        return answer;
    }

    // A custom-draw question inside its own canvas state: the parent's font stays only when it
    // answers kNewFont.
    static LResult AskKeepingFont(WindowHandle w, Canvas& canvas, int& level, unsigned stage,
                                  const RectPx& rect, int item, int subItem, const Row* row,
                                  Colours& colours)
    {
        const LResult answer = AskCustomDraw(w, canvas, stage, rect, item, subItem, row, colours);
        if ((answer & custom_draw::kNewFont) == 0) {
            canvas.PopState(level);
            level = canvas.PushState();
        }
        return answer;
    }

    void DrawLabel(Canvas& canvas, RectPx cell, const std::wstring& text, const Colours& colours,
                  unsigned align = 0) const
    {
        if (colours.back != classic_color::kWindow)
            canvas.FillSolid(cell, colours.back);
        canvas.SetTextRgb(colours.text);
        cell.Inflate(-2, 0);
        canvas.DrawTextIn(cell, text,
                          align | text_flag::kSingleLine | text_flag::kVCenter |
                              text_flag::kNoPrefix | text_flag::kEndEllipsis);
    }

    void PaintReportRow(WindowHandle w, Canvas& canvas, int i, const RectPx& row,
                        LResult itemAnswer, const Colours* itemColours)
    {
        const Row& r = At(i);
        const bool selected = (r.state & kListStateSelected) != 0;
        const bool checkBoxes = (exStyle & style::kListViewExCheckBoxes) != 0;
        int left = 0;
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            RectPx cell{left, row.top, left + columns[static_cast<std::size_t>(c)].widthPx,
                        row.bottom};
            left = cell.right;
            Colours colours = itemColours != nullptr
                                  ? *itemColours
                                  : DefaultColours(selected && (c == 0 || (exStyle &
                                                   style::kListViewExFullRowSelect) != 0));
            int level = canvas.PushState();
            if ((itemAnswer & custom_draw::kNotifySubItemDraw) != 0) {
                const LResult answer = AskKeepingFont(w, canvas, level, custom_draw::kSubItemPrePaint,
                                                      cell, i, c, &r, colours);
                if ((answer & custom_draw::kSkipDefault) != 0) {
                    canvas.PopState(level);
                    continue;
                }
            }
            if (c == 0) {
                if (checkBoxes) {
                    const int y = cell.top + (cell.Height() - kCheckBoxPx) / 2;
                    const bool checked = (r.state & kListStateImageMask) == ListStateImage(2);
                    canvas.DrawControlPart(
                        {cell.left + 2, y, cell.left + 2 + kCheckBoxPx, y + kCheckBoxPx},
                        part::kButton, part::kButtonCheck | (checked ? part::kChecked : 0u));
                }
                cell.left += LabelLeft();
                if (r.image >= 0)  // images are shown as numbered boxes
                    canvas.FrameBox(
                        {cell.left - kImagePx, cell.top + 1, cell.left - 2, cell.bottom - 1},
                        SolidBrush(classic_color::kShadow));
            }
            DrawLabel(canvas, cell, Text(i, c), colours);
            canvas.PopState(level);
        }
        if ((exStyle & style::kListViewExGridLines) != 0)
            canvas.DrawLine({0, row.bottom - 1}, {left, row.bottom - 1});
    }

    void PaintIconItem(WindowHandle w, Canvas& canvas, int i, const RectPx& box,
                       const Colours& colours)
    {
        const Row& r = At(i);
        if (r.image >= 0)
            canvas.FrameBox(IconPart(w, box), SolidBrush(classic_color::kShadow));
        const bool icons = View(w) == style::kListViewIcon;
        DrawLabel(canvas, LabelPart(w, box), Text(i, 0), colours,
                 icons ? text_flag::kCenter : 0u);
    }

    void Paint(WindowHandle w, Canvas& canvas)
    {
        const RectPx client = w.ClientRect();
        canvas.FillSolid(client, classic_color::kWindow);
        Colours none = DefaultColours(false);
        int paintLevel = canvas.PushState();
        const LResult pre = AskKeepingFont(w, canvas, paintLevel, custom_draw::kPrePaint, client,
                                           -1, 0, nullptr, none);
        if ((pre & custom_draw::kSkipDefault) != 0) {
            canvas.PopState(paintLevel);
            return;
        }
        canvas.SetBackTransparent(true);
        const bool report = IsReport(w);
        if (report && HeaderHeight(w) > 0 && header.Exists()) {
            // The header bar sits at the client's top-left corner: it paints there.
            const int level = canvas.PushState();
            Send(header, msg::kPaint, reinterpret_cast<WParam>(&canvas));
            canvas.PopState(level);
        }
        for (int i = report ? top : 0; i < static_cast<int>(rows.size()); ++i) {
            const RectPx box = ItemBox(w, i);
            if (report && box.top >= client.bottom)
                break;
            if (!IntersectRects(box, client).IsEmpty())
                PaintItem(w, canvas, i, box, (pre & custom_draw::kNotifyItemDraw) != 0);
        }
        if (Has(editing))
            canvas.FrameBox(ItemBox(w, editing), SolidBrush(classic_color::kDarkShadow));
        if ((pre & custom_draw::kNotifyPostPaint) != 0)
            AskCustomDraw(w, canvas, custom_draw::kPostPaint, client, -1, 0, nullptr, none);
        canvas.PopState(paintLevel);
    }

    void PaintItem(WindowHandle w, Canvas& canvas, int i, const RectPx& box, bool askItem)
    {
        const Row& r = At(i);
        const Colours defaults = DefaultColours((r.state & kListStateSelected) != 0);
        Colours colours = defaults;
        int level = canvas.PushState();
        LResult answer = custom_draw::kDoDefault;
        if (askItem)
            answer = AskKeepingFont(w, canvas, level, custom_draw::kItemPrePaint, box, i, 0, &r,
                                    colours);
        if ((answer & custom_draw::kSkipDefault) == 0) {
            if (IsReport(w)) {
                // Colours the parent changed hold for the whole row; else each cell has its own.
                const bool changed = colours.text != defaults.text || colours.back != defaults.back;
                PaintReportRow(w, canvas, i, box, answer, changed ? &colours : nullptr);
            } else {
                PaintIconItem(w, canvas, i, box, colours);
            }
        }
        if ((answer & custom_draw::kNotifyPostPaint) != 0)
            AskCustomDraw(w, canvas, custom_draw::kItemPostPaint, box, i, 0, &r, colours);
        canvas.PopState(level);
    }

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        const int index = static_cast<int>(static_cast<LParam>(wParam));
        switch (id) {
            case msg::kListViewGetItemCount:
                return static_cast<LResult>(rows.size());
            case msg::kListViewDeleteItem:
                if (!Has(index))
                    return 0;
                rows.erase(rows.begin() + index);
                w.Invalidate();
                return 1;
            case msg::kListViewDeleteAllItems:
                rows.clear();
                top = 0;
                w.Invalidate();
                return 1;
            case msg::kListViewGetNextItem:
                return NextItem(index, static_cast<unsigned>(lParam));
            case msg::kListViewGetItemRect: {
                auto* rect = reinterpret_cast<RectPx*>(lParam);
                if (rect == nullptr || !Has(index))
                    return 0;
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
                    r = {labelLeft, r.top, columns.empty() ? r.right : columns[0].widthPx,
                         r.bottom};
                *rect = r;
                return 1;
            }
            case msg::kListViewHitTest:
                return HitTest(w, reinterpret_cast<ListViewHitTest*>(lParam));
            case msg::kListViewEnsureVisible: {
                if (!Has(index))
                    return 0;
                const int visible = VisibleRows(w);
                if (index < top)
                    top = index;
                else if (index >= top + visible)
                    top = index - visible + 1;
                w.Invalidate();
                return 1;
            }
            case msg::kListViewGetTopIndex:
                return top;
            case msg::kListViewInsertColumn: {
                const auto* column = reinterpret_cast<const ListViewColumn*>(lParam);
                if (column == nullptr)
                    return kControlError;
                const int at = std::clamp(index, 0, static_cast<int>(columns.size()));
                columns.insert(columns.begin() + at, *column);
                SyncHeader(w);
                if (at > 0) {  // sub-item texts move with their columns; column 0 stays the label
                    for (Row& row : rows) {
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
                SyncHeader(w);
                for (Row& row : rows) {
                    if (row.texts.size() > static_cast<std::size_t>(index))
                        row.texts.erase(row.texts.begin() + index);
                }
                return 1;
            case msg::kListViewGetColumn: {
                auto* column = reinterpret_cast<ListViewColumn*>(lParam);
                if (column == nullptr || index < 0 || index >= static_cast<int>(columns.size()))
                    return 0;
                *column = columns[static_cast<std::size_t>(index)];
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
                const auto* item = reinterpret_cast<const ListViewItem*>(lParam);
                if (item == nullptr || (index >= 0 && !Has(index)))
                    return 0;
                SetState(w, index, item->state, item->stateMask);
                return 1;
            }
            case msg::kListViewGetItemState:
                return Has(index)
                           ? static_cast<LResult>(At(index).state & static_cast<unsigned>(lParam))
                           : 0;
            case msg::kListViewGetSelectedCount:
                return std::count_if(rows.begin(), rows.end(), [](const Row& r) {
                    return (r.state & kListStateSelected) != 0;
                });
            case msg::kListViewSetExtendedStyle: {
                const unsigned mask = wParam == 0 ? ~0u : static_cast<unsigned>(wParam);
                const unsigned old = exStyle;
                exStyle = (exStyle & ~mask) | (static_cast<unsigned>(lParam) & mask);
                if ((exStyle & style::kListViewExCheckBoxes) != 0 &&
                    (old & style::kListViewExCheckBoxes) == 0) {
                    for (Row& row : rows) {
                        if ((row.state & kListStateImageMask) == 0)
                            row.state |= ListStateImage(1);
                    }
                }
                w.Invalidate();
                return old;
            }
            case msg::kListViewGetExtendedStyle:
                return exStyle;
            case msg::kListViewGetItem:
                return GetItem(reinterpret_cast<ListViewItem*>(lParam)) ? 1 : 0;
            case msg::kListViewSetItem:
                return SetItem(w, reinterpret_cast<const ListViewItem*>(lParam)) ? 1 : 0;
            case msg::kListViewInsertItem:
                return Insert(w, reinterpret_cast<const ListViewItem*>(lParam));
            case msg::kListViewEditLabel: {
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
            case msg::kUserSelect: {
                const auto* value = reinterpret_cast<const UserValue*>(lParam);
                if (value == nullptr || !w.IsEnabled())
                    return 0;
                int item = -1;
                if (const int* i = std::get_if<int>(value)) {
                    item = Has(*i) ? *i : -1;
                } else {
                    for (int i = 0; i < static_cast<int>(rows.size()) && item < 0; ++i) {
                        if (EqualCaseless(Text(i, 0), std::get<std::wstring>(*value)))
                            item = i;
                    }
                }
                if (item < 0)
                    return 0;
                // A click selects only this item and focuses it.
                for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
                    if (i != item && (At(i).state & kListStateSelected) != 0)
                        ChangeState(w, i, 0, kListStateSelected);
                }
                SetState(w, item, kListStateSelected | kListStateFocused,
                         kListStateSelected | kListStateFocused);
                ListViewNotify click;
                click.item = item;
                click.param = At(item).param;
                detail::NotifyParent(w, notify::kClick, click);
                return 1;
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
                w.Validate();
                return 0;
            default:
                return std::nullopt;
        }
    }
};

WParam ItemParam(int index)
{
    return static_cast<WParam>(static_cast<LParam>(index));
}

}  // namespace

LResult ListViewProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<ListViewState>(window, id, wParam, lParam);
}

ListView::~ListView() = default;

int ListView::InsertColumn(int index, std::wstring_view title, int widthPx)
{
    const ListViewColumn column{std::wstring(title), widthPx};
    if (!Handle().Exists())
        return static_cast<int>(kControlError);
    return static_cast<int>(Send(Handle(), msg::kListViewInsertColumn, ItemParam(index),
                                 reinterpret_cast<LParam>(&column)));
}

bool ListView::DeleteColumn(int index)
{
    return Send(Handle(), msg::kListViewDeleteColumn, ItemParam(index)) != 0;
}

int ListView::ColumnCount() const
{
    int count = 0;
    ListViewColumn column;
    while (Send(Handle(), msg::kListViewGetColumn, ItemParam(count),
                reinterpret_cast<LParam>(&column)) != 0)
        ++count;
    return count;
}

std::optional<ListViewColumn> ListView::Column(int index) const
{
    ListViewColumn column;
    if (Send(Handle(), msg::kListViewGetColumn, ItemParam(index),
             reinterpret_cast<LParam>(&column)) == 0)
        return std::nullopt;
    return column;
}

int ListView::ColumnWidth(int index) const
{
    return static_cast<int>(Send(Handle(), msg::kListViewGetColumnWidth, ItemParam(index)));
}

bool ListView::SetColumnWidth(int index, int widthPx)
{
    return Send(Handle(), msg::kListViewSetColumnWidth, ItemParam(index), widthPx) != 0;
}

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
    return static_cast<int>(
        Send(Handle(), msg::kListViewInsertItem, 0, reinterpret_cast<LParam>(&item)));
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

std::wstring ListView::ItemText(int item, int subItem) const
{
    ListViewItem query;
    query.item = item;
    query.subItem = subItem;
    Send(Handle(), msg::kListViewGetItem, 0, reinterpret_cast<LParam>(&query));
    return query.text;
}

bool ListView::SetItemText(int item, int subItem, std::wstring_view text)
{
    ListViewItem change;
    change.mask = kListItemText;
    change.item = item;
    change.subItem = subItem;
    change.text = text;
    return Send(Handle(), msg::kListViewSetItem, 0, reinterpret_cast<LParam>(&change)) != 0;
}

LParam ListView::ItemData(int item) const
{
    ListViewItem query;
    query.item = item;
    return Send(Handle(), msg::kListViewGetItem, 0, reinterpret_cast<LParam>(&query)) != 0
               ? query.param
               : 0;
}

bool ListView::SetItemData(int item, LParam data)
{
    ListViewItem change;
    change.mask = kListItemParam;
    change.item = item;
    change.param = data;
    return Send(Handle(), msg::kListViewSetItem, 0, reinterpret_cast<LParam>(&change)) != 0;
}

int ListView::ItemImage(int item) const
{
    ListViewItem query;
    query.item = item;
    return Send(Handle(), msg::kListViewGetItem, 0, reinterpret_cast<LParam>(&query)) != 0
               ? query.image
               : -1;
}

bool ListView::SetItemImage(int item, int image)
{
    ListViewItem change;
    change.mask = kListItemImage;
    change.item = item;
    change.image = image;
    return Send(Handle(), msg::kListViewSetItem, 0, reinterpret_cast<LParam>(&change)) != 0;
}

unsigned ListView::ItemState(int item, unsigned mask) const
{
    return static_cast<unsigned>(
        Send(Handle(), msg::kListViewGetItemState, ItemParam(item), mask));
}

bool ListView::SetItemState(int item, unsigned state, unsigned mask)
{
    ListViewItem change;
    change.state = state;
    change.stateMask = mask;
    return Send(Handle(), msg::kListViewSetItemState, ItemParam(item),
                reinterpret_cast<LParam>(&change)) != 0;
}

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

unsigned ListView::ExtendedStyle() const
{
    return static_cast<unsigned>(Send(Handle(), msg::kListViewGetExtendedStyle));
}

unsigned ListView::SetExtendedStyle(unsigned bits)
{
    return static_cast<unsigned>(Send(Handle(), msg::kListViewSetExtendedStyle, 0, bits));
}

int ListView::TopIndex() const
{
    return static_cast<int>(Send(Handle(), msg::kListViewGetTopIndex));
}

bool ListView::EnsureVisible(int item)
{
    return Send(Handle(), msg::kListViewEnsureVisible, ItemParam(item)) != 0;
}

int ListView::HitTest(PointPx client, int* subItem) const
{
    ListViewHitTest hit;
    hit.point = client;
    const int item = Handle().Exists() ? static_cast<int>(Send(Handle(), msg::kListViewHitTest, 0,
                                                               reinterpret_cast<LParam>(&hit)))
                                       : -1;
    if (subItem != nullptr)
        *subItem = hit.subItem;
    return item;
}

std::optional<RectPx> ListView::ItemRect(int item, int kind) const
{
    RectPx rect{kind, 0, 0, 0};
    if (Send(Handle(), msg::kListViewGetItemRect, ItemParam(item),
             reinterpret_cast<LParam>(&rect)) == 0)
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
