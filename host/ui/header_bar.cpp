// The "HeaderBar" class: items side by side from the left, clicks and width tracking.
#include "host/ui/header_bar.h"

#include "host/ui/controls.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"
#include "host/ui/detail/string_list_calls.h"

#include <algorithm>
#include <vector>

namespace host {

namespace {

// Keeps a header bar's items, lays them out from x = 0 by their widths, and turns mouse input into
// notifications for the parent, some of which it can refuse. Messages enter through
// HeaderBarProcedure and are handled in OnMessage, which edits the items or passes the mouse to
// Press, Move and Release. A press sets either tracking or pressed, or neither, and Release
// decides from them between the end of a width drag, a drop and a click. The HeaderBar methods
// work on the same items from outside, by sending messages and translating the answers.
struct HeaderBarState {
    std::vector<HeaderItem> items;
    int pressed = -1;   // the item a press began on
    int tracking = -1;  // the item whose width is being dragged
    int trackStartX = 0;
    int trackStartWidth = 0;

    // False for -1, which stands for no item, and for an index past the end, as a remembered one
    // can be after a deletion.
    bool Has(int i) const { return i >= 0 && i < static_cast<int>(items.size()); }

    // Positions are not stored: the left edge is the sum of the widths before index, so widths
    // 100, 50 and 80 put item 2 at 150 to 230. The caller has to pass a valid index.
    RectPx ItemRect(WindowHandle w, int index) const
    {
        int left = 0;
        for (int i = 0; i < index; ++i)
            left += items[static_cast<std::size_t>(i)].widthPx;
        return {left, 0, left + items[static_cast<std::size_t>(index)].widthPx,
                w.ClientRect().Height()};
    }

    // The item under x, and whether x is on its right divider.
    int ItemAt(WindowHandle w, int x, bool* onDivider) const
    {
        *onDivider = false;
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const RectPx r = ItemRect(w, i);
            // The divider test comes before the inside test and reaches into the next item: with
            // two items of 100, x = 102 is still the divider of item 0, while x = 104 is inside
            // item 1. Where two dividers are in reach, the left one wins.
            if (std::abs(x - r.right) <= kHeaderDividerGripPx) {
                *onDivider = true;
                return i;
            }
            if (x >= r.left && x < r.right)
                return i;
        }
        return -1;
    }

    // Answers what the parent answered; callers that ask for consent take 0 as agreement. value
    // travels separately from the stored item, so a width can be proposed before it is applied.
    LResult Notify(WindowHandle w, int code, int item, const HeaderItem& value, int dropAt = -1)
    {
        HeaderNotify n;
        n.item = item;
        n.value = value;
        n.dropAt = dropAt;
        return detail::NotifyParent(w, code, n);
    }

    // A drag-drop release over another item: the pressed item moves to its position unless the
    // parent keeps the order. True when the release was such a drop.
    bool Drop(WindowHandle w, int pressedItem, int item)
    {
        // Without the drag-drop style, or when either end is no item, the release is left to the
        // click test in Release.
        if ((w.Style() & style::kHeaderDragDrop) == 0 || !Has(pressedItem) || !Has(item) ||
            item == pressedItem)
            return false;
        const HeaderItem moved = items[static_cast<std::size_t>(pressedItem)];
        if (Notify(w, notify::kHeaderEndDrag, pressedItem, moved, item) == 0) {
            // item counts in the order before the removal. Moving A from 0 to 2 in A, B, C leaves
            // B, C after the erase, and inserting at 2 gives B, C, A.
            items.erase(items.begin() + pressedItem);
            items.insert(items.begin() + item, moved);
            w.Invalidate();
        }
        // True even when the parent refused the move: the release has still been used up as a
        // drop.
        return true;
    }

    void Press(WindowHandle w, int x)
    {
        bool onDivider = false;
        const int item = ItemAt(w, x, &onDivider);
        if (item < 0)
            return;
        // The capture keeps moves and the release coming here when the mouse leaves the window;
        // Release gives it back.
        w.CaptureMouse();
        // The parent is asked before tracking is set. If it refuses, the press counts for nothing,
        // and letting go sends neither an end of tracking nor a click.
        if (onDivider && Notify(w, notify::kHeaderBeginTrack, item,
                                items[static_cast<std::size_t>(item)]) == 0) {
            tracking = item;
            trackStartX = x;
            trackStartWidth = items[static_cast<std::size_t>(item)].widthPx;
            return;
        }
        if (!onDivider)
            pressed = item;
    }

    void Move(WindowHandle w, int x)
    {
        if (!Has(tracking))
            return;
        HeaderItem proposed = items[static_cast<std::size_t>(tracking)];
        // The width is counted from the press, not from the last move, so refused moves leave no
        // drift. A press at 98 on a width of 100, moved to 58, proposes 60; moved to -10 it comes
        // to -8 and is held at 0.
        proposed.widthPx = std::max(0, trackStartWidth + x - trackStartX);
        if (Notify(w, notify::kHeaderTrack, tracking, proposed) == 0) {
            items[static_cast<std::size_t>(tracking)] = proposed;
            w.Invalidate();
        }
    }

    void Release(WindowHandle w, int x)
    {
        // Releasing the capture tells this window (kCaptureChanged), which forgets the press.
        const int tracked = std::exchange(tracking, -1);
        const int pressedItem = std::exchange(pressed, -1);
        // Another window may hold the capture by now, and that one is left alone.
        if (MouseCaptureWindow() == w)
            ReleaseMouse();
        // A width drag ends here wherever the mouse is, so it can't also count as a drop or a
        // click. The width sent is the one the item has now, after the moves the parent accepted.
        if (Has(tracked)) {
            Notify(w, notify::kHeaderEndTrack, tracked, items[static_cast<std::size_t>(tracked)]);
            return;
        }
        bool onDivider = false;
        const int item = ItemAt(w, x, &onDivider);
        if (Drop(w, pressedItem, item))
            return;
        // A click needs press and release on the same item, and a release off the divider. Has
        // turns away the case of -1 on both sides, which would compare equal.
        if (pressedItem == item && !onDivider && Has(item))
            Notify(w, notify::kHeaderItemClick, item, items[static_cast<std::size_t>(item)]);
    }

    // A solid triangle at the right end of the cell, pointing up or down; the width it takes.
    static int PaintSortArrow(Canvas& canvas, const RectPx& cell, bool up)
    {
        constexpr int kRows = 4;  // the triangle's height; its base is twice as wide, less one
        const int right = cell.right;
        const int left = right - (2 * kRows - 1);
        const int top = (cell.top + cell.bottom) / 2 - kRows / 2;
        for (int row = 0; row < kRows; ++row) {
            // Pointing up, the inset runs 3, 2, 1, 0 and the rows are 1, 3, 5 and 7 pixels wide;
            // pointing down it runs the other way.
            const int inset = up ? kRows - 1 - row : row;
            canvas.FillSolid({left + inset, top + row, right - inset, top + row + 1},
                             classic_color::kWindowText);
        }
        // 10 for four rows: the 7 pixels of the base and 3 of space beside the text.
        return 2 * kRows + 2;
    }

    void Paint(WindowHandle w, Canvas& canvas)
    {
        // The whole client area is filled first, as the items may end before its right edge.
        canvas.FillSolid(w.ClientRect(), classic_color::kFace);
        canvas.SetBackTransparent(true);
        canvas.SetTextRgb(classic_color::kWindowText);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const HeaderItem& item = items[static_cast<std::size_t>(i)];
            RectPx cell = ItemRect(w, i);
            // pressed is set by a press on an item's body, so an item whose width is being dragged
            // is not drawn pushed in.
            canvas.DrawControlPart(cell, part::kButton,
                                   part::kButtonPush | (i == pressed ? part::kPushed : 0u));
            cell.Inflate(-4, 0);
            // The arrow comes before the text, because the width it takes shortens the cell the
            // text is fitted into. With both sort bits set it points up.
            if ((item.format & (kHeaderFormatSortUp | kHeaderFormatSortDown)) != 0)
                cell.right -= PaintSortArrow(canvas, cell, (item.format & kHeaderFormatSortUp) != 0);
            unsigned align = 0;
            const int alignment = item.format & kHeaderFormatAlignMask;
            if (alignment == kHeaderFormatRight)
                align = text_flag::kRight;
            else if (alignment == kHeaderFormatCenter)
                align = text_flag::kCenter;
            canvas.DrawTextIn(cell, item.text,
                              align | text_flag::kSingleLine | text_flag::kVCenter |
                                  text_flag::kNoPrefix | text_flag::kEndEllipsis);
        }
    }

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        // wParam is unsigned; the cast through LParam brings a sent -1 back as -1.
        const int index = static_cast<int>(static_cast<LParam>(wParam));
        switch (id) {
            case msg::kHeaderGetItemCount:
                return static_cast<LResult>(items.size());
            case msg::kHeaderInsertItem: {
                const auto* item = PointerFromParam<const HeaderItem>(lParam);
                if (item == nullptr)
                    return kControlError;
                const int count = static_cast<int>(items.size());
                // An index outside 0 to count appends: with 3 items, -1 and 7 both insert at 3,
                // and the answer tells the place used.
                const int at = index < 0 || index > count ? count : index;
                items.insert(items.begin() + at, *item);
                w.Invalidate();
                return at;
            }
            case msg::kHeaderDeleteItem:
                if (!Has(index))
                    return 0;
                items.erase(items.begin() + index);
                w.Invalidate();
                return 1;
            case msg::kHeaderGetItem: {
                auto* item = PointerFromParam<HeaderItem>(lParam);
                if (item == nullptr || !Has(index))
                    return 0;
                *item = items[static_cast<std::size_t>(index)];
                return 1;
            }
            case msg::kHeaderSetItem: {
                const auto* item = PointerFromParam<const HeaderItem>(lParam);
                if (item == nullptr || !Has(index))
                    return 0;
                items[static_cast<std::size_t>(index)] = *item;
                w.Invalidate();
                return 1;
            }
            case msg::kHeaderGetItemRect: {
                auto* rect = PointerFromParam<RectPx>(lParam);
                if (rect == nullptr || !Has(index))
                    return 0;
                *rect = ItemRect(w, index);
                return 1;
            }
            case msg::kLeftButtonDown:
                // The enabled test stands where an action begins. Moves and releases skip it, so a
                // drag already under way can still end.
                if (w.IsEnabled())
                    Press(w, static_cast<short>(LowWord(static_cast<WParam>(lParam))));
                return 0;
            case msg::kMouseMove:
                // The low word is read as signed: under capture the mouse can be left of the
                // window, where 0xFFFB means -5, not 65531.
                Move(w, static_cast<short>(LowWord(static_cast<WParam>(lParam))));
                return 0;
            case msg::kLeftButtonUp:
                Release(w, static_cast<short>(LowWord(static_cast<WParam>(lParam))));
                return 0;
            case msg::kLeftButtonDoubleClick: {
                bool onDivider = false;
                const int item =
                    ItemAt(w, static_cast<short>(LowWord(static_cast<WParam>(lParam))), &onDivider);
                // A double click does not go through Press, so it starts neither a width drag nor
                // a click.
                if (w.IsEnabled() && onDivider && Has(item))
                    Notify(w, notify::kHeaderDividerDblClick, item,
                           items[static_cast<std::size_t>(item)]);
                return 0;
            }
            case msg::kCaptureChanged:
                // Losing the capture drops a press or a drag without telling the parent; widths
                // accepted so far stay.
                pressed = tracking = -1;
                return 0;
            case msg::kPaint:
                if (Canvas* canvas = detail::PaintTarget(wParam))
                    Paint(w, *canvas);
                // Done even without a canvas, or the window would go on being asked to paint.
                w.Validate();
                return 0;
            default:
                // No value means the message is not one this control handles.
                return std::nullopt;
        }
    }
};

}  // namespace

using detail::IndexParam;

LResult HeaderBarProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<HeaderBarState>(window, id, wParam, lParam);
}

HeaderBar::~HeaderBar() = default;

int HeaderBar::InsertItem(int index, const HeaderItem& item)
{
    // 0 is a valid index, so a missing window needs an answer of its own.
    if (!Handle().Exists())
        return static_cast<int>(kControlError);
    return static_cast<int>(
        Send(Handle(), msg::kHeaderInsertItem, IndexParam(index), LParamFromPointer(&item)));
}

bool HeaderBar::DeleteItem(int index)
{
    return Send(Handle(), msg::kHeaderDeleteItem, IndexParam(index)) != 0;
}

bool HeaderBar::SetItem(int index, const HeaderItem& item)
{
    return Send(Handle(), msg::kHeaderSetItem, IndexParam(index),
                LParamFromPointer(&item)) != 0;
}

std::optional<HeaderItem> HeaderBar::Item(int index) const
{
    HeaderItem item;
    // 0 means the index named no item and the local item was not filled in, so its default values
    // must not be passed on.
    if (Send(Handle(), msg::kHeaderGetItem, IndexParam(index), LParamFromPointer(&item)) ==
        0)
        return std::nullopt;
    return item;
}

int HeaderBar::Count() const
{
    return static_cast<int>(Send(Handle(), msg::kHeaderGetItemCount));
}

std::optional<RectPx> HeaderBar::ItemRect(int index) const
{
    RectPx rect;
    // The rectangle is worked out from the current widths and goes stale with the next width
    // change, insertion or deletion.
    if (Send(Handle(), msg::kHeaderGetItemRect, IndexParam(index),
             LParamFromPointer(&rect)) == 0)
        return std::nullopt;
    return rect;
}

}  // namespace host
