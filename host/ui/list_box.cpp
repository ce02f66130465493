// The "ListBox" class: items, single and multiple selection, look-ups and plain rows.
#include "host/ui/list_box.h"

#include "host/ui/controls.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"
#include "host/ui/detail/string_items.h"
#include "host/ui/detail/string_list_calls.h"

#include <algorithm>
#include <cstdint>

namespace host {

namespace {

// Keeps a list box's rows, selection and scroll position in ListBoxState and changes them in
// answer to messages. ListBoxProcedure runs messages through OnMessage, and the ListBox methods
// send the same ones, so calls and raw messages behave alike. Rows hold texts, or bare data in an
// owner-drawn box without strings, whose owner orders and draws them. In a multiple-selection box
// the selection is the items' flags and current is only the caret; otherwise the two are kept in
// step.
bool IsMultiple(WindowHandle w)
{
    return (w.Style() & (style::kListBoxMultipleSel | style::kListBoxExtendedSel)) != 0;
}

bool IsOwnerDrawnBox(WindowHandle w)
{
    return (w.Style() & (style::kListBoxOwnerDrawFixed | style::kListBoxOwnerDrawVariable)) != 0;
}

// An owner-drawn box without the has-strings style keeps item data where others keep texts.
bool KeepsNoStrings(WindowHandle w)
{
    return IsOwnerDrawnBox(w) && (w.Style() & style::kListBoxHasStrings) == 0;
}

// Asks the control object bound to the box first, then the parent, as owner-drawn controls do.
LResult AskOwner(WindowHandle w, MessageId id, LParam record)
{
    // The record travels as a pointer in lParam, so the owner's answers are written straight into
    // the caller's struct.
    Message m{w, id, static_cast<WParam>(w.Id()), record, 0, {}};
    LResult answer = 0;
    // An object that handles the message settles it, and the parent is not asked.
    if (Window* self = Window::FromHandle(w); self != nullptr && self->OnReflected(m, answer))
        return answer;
    const WindowHandle parent = w.Parent();
    // With no parent the answer is 0 and the record keeps the values the caller filled in.
    return parent.IsNull() ? 0 : Send(parent, id, m.wParam, record);
}

struct ListBoxState {
    detail::StringItems list;
    int current = -1;  // single selection; caret of a multiple-selection box
    int itemHeight = detail::kRowHeightPx;
    int top = 0;  // the first row shown

    // The rows' area: the client area inside the sunken border.
    static RectPx RowsArea(WindowHandle w)
    {
        RectPx rows = w.ClientRect();
        rows.Inflate(-2, -2);
        return rows;
    }

    RectPx RowRect(WindowHandle w, int index) const
    {
        const RectPx rows = RowsArea(w);
        // With top = 2, rows.top = 2 and 16-pixel rows, row 4 spans 34 to 50. Rows scrolled out of
        // view get a rectangle above or below the area.
        return {rows.left, rows.top + (index - top) * itemHeight, rows.right,
                rows.top + (index - top + 1) * itemHeight};
    }

    // Whole rows the view holds; at least one, so a short box still shows its first row.
    int VisibleRows(WindowHandle w) const
    {
        // A partly visible row does not count: an area 50 pixels high holds 3 rows of 16.
        return itemHeight > 0 ? std::max(1, RowsArea(w).Height() / itemHeight) : 1;
    }

    // The last row is shown at the bottom at most: no scrolling past the end.
    void ScrollTo(WindowHandle w, int first)
    {
        // With 10 rows and 4 visible, first is held to 0..6. The inner max keeps the upper bound
        // at 0 when all rows fit, as std::clamp needs bounds in order.
        const int clamped = std::clamp(first, 0, std::max(0, list.Count() - VisibleRows(w)));
        if (clamped != top) {
            top = clamped;
            w.Invalidate();
        }
    }

    void ScrollIntoView(WindowHandle w, int index)
    {
        // Lets callers pass -1 for no row.
        if (!list.Has(index))
            return;
        // Scrolls no further than needed: a row above becomes the first one shown, a row below the
        // last. With 4 visible and top = 0, row 6 gives top = 3.
        if (index < top)
            ScrollTo(w, index);
        else if (index >= top + VisibleRows(w))
            ScrollTo(w, index - VisibleRows(w) + 1);
    }

    // The platform's scroll codes: line and page up and down, thumb position and track, top,
    // bottom; the end-of-scroll code changes nothing.
    void Scroll(WindowHandle w, WParam wParam)
    {
        const int page = VisibleRows(w);
        switch (LowWord(wParam)) {
            case 0: ScrollTo(w, top - 1); break;
            case 1: ScrollTo(w, top + 1); break;
            case 2: ScrollTo(w, top - page); break;
            case 3: ScrollTo(w, top + page); break;
            case 4:
            // The thumb position arrives in the high word and is taken as a row number.
            case 5: ScrollTo(w, static_cast<int>(HighWord(wParam))); break;
            case 6: ScrollTo(w, 0); break;
            // The count lies past the last valid top; ScrollTo cuts it back to the last full view.
            case 7: ScrollTo(w, list.Count()); break;
            default: break;
        }
    }

    // A wheel notch (120) scrolls three rows, as the platform's default setting does.
    void Wheel(WindowHandle w, WParam wParam)
    {
        // The high word is signed: a notch towards the user is 0xFF88, which is -120 here and
        // would be 65416 unsigned.
        const int delta = static_cast<std::int16_t>(HighWord(wParam));
        // For -120 this is top + 3, further down the list.
        ScrollTo(w, top - delta * 3 / 120);
    }

    // The row under a client point; -1 when the point is below the last row or outside.
    int RowAt(WindowHandle w, PointPx at) const
    {
        const RectPx rows = RowsArea(w);
        // Also rules out points above the area, which would give a negative offset below.
        if (!rows.Contains(at) || itemHeight <= 0)
            return -1;
        // With top = 5, rows.top = 2 and 16-pixel rows, y = 40 gives 5 + 38 / 16 = 7. Blank space
        // under the last row fails the Has check.
        const int index = top + (at.y - rows.top) / itemHeight;
        return list.Has(index) ? index : -1;
    }

    void Measure(WindowHandle w)
    {
        MeasureItemRecord record;
        record.controlType = kOwnerDrawListBox;
        record.controlId = w.Id();
        record.itemWidthPx = RowsArea(w).Width();
        // The owner starts from the current height, so one that does not answer leaves it
        // unchanged.
        record.itemHeightPx = itemHeight;
        AskOwner(w, msg::kMeasureItem, LParamFromPointer(&record));
        // Keeps the height positive; it serves every row.
        if (record.itemHeightPx > 0)
            itemHeight = record.itemHeightPx;
    }

    // Where a sorted box without strings puts a row with data: before the first row the owner
    // orders after it.
    int SortedPlaceOf(WindowHandle w, LParam data)
    {
        for (int i = 0; i < list.Count(); ++i) {
            CompareItemRecord record;
            record.controlType = kOwnerDrawListBox;
            record.controlId = w.Id();
            record.control = w;
            record.firstData = data;
            record.secondItem = i;
            record.secondData = list.items[static_cast<std::size_t>(i)].data;
            // The new row is the record's first item, so a negative answer puts it before row i.
            // Equal rows answer 0 and the new one goes after them. The scan relies on the existing
            // rows being in order already.
            if (AskOwner(w, msg::kCompareItem, LParamFromPointer(&record)) < 0)
                return i;
        }
        return list.Count();
    }

    int InsertRow(WindowHandle w, MessageId id, int index, LParam lParam)
    {
        // Only an add sorts; an insert goes where its index says, even in a sorted box.
        const bool sorted = id == msg::kListBoxAddString && (w.Style() & style::kListBoxSort) != 0;
        // An add has no index of its own: AddString sends 0 there, which must not be taken as a
        // row.
        if (id == msg::kListBoxAddString)
            index = -1;
        int at = 0;
        if (KeepsNoStrings(w)) {
            // The place is found before the row goes in, so the owner compares it with the older
            // rows only. Insert is told not to sort, as the empty text says nothing about the
            // order.
            at = list.Insert(sorted ? SortedPlaceOf(w, lParam) : index, std::wstring(), false);
            list.items[static_cast<std::size_t>(at)].data = lParam;
        } else {
            // Here lParam must be null or point to a terminated text.
            const auto* text = PointerFromParam<const wchar_t>(lParam);
            at = list.Insert(index, std::wstring(text ? text : L""), sorted);
        }
        // Keeps current on the same row: with current = 3, a row inserted at 1 makes it 4. With no
        // current row, -1 stays as it is.
        if (current >= at)
            ++current;
        w.Invalidate();
        return at;
    }

    // A press on a row selects it, as a user's pick does; the box takes the focus first.
    void PressAt(WindowHandle w, PointPx at)
    {
        // Comes before the checks, so a press on blank space asks for the focus too.
        w.TakeFocus();
        const int row = RowAt(w, at);
        if (row < 0 || !w.IsEnabled())
            return;
        if (IsMultiple(w)) {
            auto& item = list.items[static_cast<std::size_t>(row)];
            item.selected = !item.selected;
            current = row;
        } else if (row == current) {
            // Pressing the row already chosen causes no repaint and no notification.
            return;
        } else {
            SelectOnly(row);
        }
        w.Invalidate();
        // Sent last, so a parent that asks for the selection in its handler gets the new one.
        if ((w.Style() & style::kListBoxNotify) != 0)
            detail::NotifyParentCommand(w, notify::kListBoxSelChange);
    }

    void SelectOnly(int index)
    {
        // Clears all flags first, so at most one row stays selected and it matches current. An
        // index without a row clears the selection.
        for (auto& item : list.items)
            item.selected = false;
        current = list.Has(index) ? index : -1;
        if (current >= 0)
            list.items[static_cast<std::size_t>(current)].selected = true;
    }

    void Paint(WindowHandle w, Canvas& canvas)
    {
        const auto brush = detail::AskParentForColors(w, msg::kControlColorListBox, canvas,
                                                      classic_color::kWindowText);
        // Setting a colour returns the one in place, which is how the parent's choice is read. It
        // is kept because selected rows change the canvas colour and later rows need it back.
        const Rgb rowText = canvas.SetTextRgb(classic_color::kWindowText);  // the answered one
        RectPx rows = detail::DrawSunkenField(canvas, w.ClientRect());
        if (brush)
            canvas.FillBox(rows, *brush);
        canvas.SetBackTransparent(true);
        for (int i = top; i < list.Count(); ++i) {
            RectPx row = RowRect(w, i);
            // A row partly below the edge is still drawn; the first one wholly below ends the
            // loop.
            if (row.top >= rows.bottom)
                break;
            const bool selected = list.items[static_cast<std::size_t>(i)].selected;
            if (IsOwnerDrawnBox(w)) {
                DrawItemRecord record;
                record.controlType = kOwnerDrawListBox;
                record.itemId = i;
                record.state = selected ? kOwnerDrawSelected : 0u;
                record.canvas = &canvas;
                // Cut to the visible area, so the owner is not handed space over the border.
                record.rect = IntersectionOf(row, rows);
                record.itemData = list.items[static_cast<std::size_t>(i)].data;
                detail::AskParentToDraw(w, record);
                continue;
            }
            if (selected)
                canvas.FillSolid(IntersectionOf(row, rows), Rgb{0, 0, 128});
            canvas.SetTextRgb(selected ? classic_color::kWindow : rowText);
            // Done after the fill, so the highlight spans the full width while the text is set in.
            row.left += 2;
            canvas.DrawTextIn(row, list.items[static_cast<std::size_t>(i)].text,
                              text_flag::kSingleLine | text_flag::kVCenter | text_flag::kNoPrefix);
        }
    }

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        // Goes through the signed type so that a -1 sent as wParam comes back as -1.
        const int index = static_cast<int>(static_cast<LParam>(wParam));
        // Only the messages that carry a text may read lParam as one.
        const auto textArg = [lParam] {
            const auto* text = PointerFromParam<const wchar_t>(lParam);
            return std::wstring(text ? text : L"");
        };
        switch (id) {
            case msg::kCreate:
                if (IsOwnerDrawnBox(w))
                    Measure(w);
                // Measuring is extra work on creation; the message still counts as unhandled here.
                return std::nullopt;
            case msg::kListBoxAddString:
            case msg::kListBoxInsertString:
                return InsertRow(w, id, index, lParam);
            case msg::kListBoxGetItemRect: {
                if (!list.Has(index))
                    return kControlError;
                if (auto* out = PointerFromParam<RectPx>(lParam))
                    *out = RowRect(w, index);
                return 1;
            }
            case msg::kListBoxSetItemHeight:
                // Refusing 0 and below keeps the divisions by itemHeight valid.
                if (lParam < 1 || lParam > 255)
                    return kControlError;
                itemHeight = static_cast<int>(lParam);
                w.Invalidate();
                return 0;
            case msg::kListBoxGetItemHeight:
                return itemHeight;
            case msg::kListBoxGetTopIndex:
                return top;
            case msg::kListBoxSetTopIndex:
                if (!list.Has(index))
                    return kControlError;
                ScrollTo(w, index);
                return 0;
            case msg::kVScroll:
                Scroll(w, wParam);
                return 0;
            case msg::kMouseWheel:
                Wheel(w, wParam);
                return 0;
            case msg::kLeftButtonDown:
                PressAt(w, PointFromLParam(lParam));
                return 0;
            case msg::kListBoxDeleteString:
                if (!list.Has(index))
                    return kControlError;
                list.items.erase(list.items.begin() + index);
                // Deleting the current row leaves none current; deleting one before it moves it
                // up, so with current = 4, deleting row 2 makes it 3.
                if (current == index)
                    current = -1;
                else if (current > index)
                    --current;
                // Fits top to the shorter list: with 4 visible rows and top = 6, going from 10
                // rows to 9 gives top = 5. The separate Invalidate is needed because ScrollTo
                // repaints only when top changes.
                ScrollTo(w, top);
                w.Invalidate();
                return list.Count();
            case msg::kListBoxResetContent:
                list.items.clear();
                current = -1;
                top = 0;
                w.Invalidate();
                return 0;
            case msg::kListBoxSetCurSel:
                if (IsMultiple(w))
                    return kControlError;
                // An index without a row, such as -1, clears the selection and then answers
                // kControlError, so that answer does not mean nothing happened. The parent is not
                // notified of a change made this way.
                SelectOnly(index);
                ScrollIntoView(w, index);
                w.Invalidate();
                return list.Has(index) ? index : kControlError;
            case msg::kListBoxGetCurSel:
                // In a multiple-selection box this is the caret, which need not be a selected row.
                return current;
            case msg::kListBoxSetSel: {
                // The parameters swap roles here: lParam is the row, with -1 for all rows, and
                // wParam says whether to select.
                const int target = static_cast<int>(lParam);
                if (!IsMultiple(w) || (target != -1 && !list.Has(target)))
                    return kControlError;
                for (int i = 0; i < list.Count(); ++i) {
                    if (target == -1 || i == target)
                        list.items[static_cast<std::size_t>(i)].selected = wParam != 0;
                }
                // Changing all rows at once leaves the caret where it was.
                if (target >= 0)
                    current = target;
                ScrollIntoView(w, target);
                w.Invalidate();
                return 0;
            }
            case msg::kListBoxGetSel:
                return list.Has(index)
                           ? (list.items[static_cast<std::size_t>(index)].selected ? 1 : 0)
                           : kControlError;
            case msg::kListBoxGetSelCount:
                if (!IsMultiple(w))
                    return kControlError;
                return std::count_if(list.items.begin(), list.items.end(),
                                     [](const detail::StringItem& i) { return i.selected; });
            case msg::kListBoxGetSelItems: {
                auto* out = PointerFromParam<int>(lParam);
                int count = 0;
                // index is the wParam, here the number of entries out has room for. With rows 1, 4
                // and 5 selected and room for 2, it writes 1 and 4 and answers 2. A null out gives
                // 0.
                for (int i = 0; i < list.Count() && count < index && out; ++i) {
                    if (list.items[static_cast<std::size_t>(i)].selected)
                        out[count++] = i;
                }
                return count;
            }
            case msg::kListBoxGetText:
                return list.CopyText(index, lParam);
            case msg::kListBoxGetTextLength:
                return list.TextLength(index);
            case msg::kListBoxGetCount:
                return list.Count();
            case msg::kListBoxFindString:
                return list.Find(index, textArg(), false);
            case msg::kListBoxFindStringExact:
                return list.Find(index, textArg(), true);
            case msg::kListBoxGetItemData:
                return list.Data(index);
            case msg::kListBoxSetItemData:
                return list.SetData(index, lParam);
            case msg::kUserSelect: {
                const auto* value = PointerFromParam<const UserValue>(lParam);
                const int pick = value ? detail::PickIndex(list, *value) : -1;
                // Answers 0 when the value matches no row or the box is disabled, 1 when a pick
                // was made.
                if (pick < 0 || !w.IsEnabled())
                    return 0;
                if (IsMultiple(w)) {
                    auto& item = list.items[static_cast<std::size_t>(pick)];
                    item.selected = !item.selected;  // a click toggles in a multiple-selection box
                    current = pick;
                } else {
                    // Unlike a mouse press, picking the row already current is not skipped, so the
                    // parent is notified again.
                    SelectOnly(pick);
                }
                ScrollIntoView(w, pick);
                w.Invalidate();
                if ((w.Style() & style::kListBoxNotify) != 0)
                    detail::NotifyParentCommand(w, notify::kListBoxSelChange);
                return 1;
            }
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

}  // namespace

using detail::IndexParam;

// The state type passed here is what gives a window of this class its rows and its message
// handling.
LResult ListBoxProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<ListBoxState>(window, id, wParam, lParam);
}

ListBox::~ListBox() = default;

int ListBox::AddString(std::wstring_view text)
{
    // The 0 only fills the index parameter; InsertRow replaces it for an add.
    return detail::SendIndexText(Handle(), msg::kListBoxAddString, 0, text);
}

int ListBox::InsertString(int index, std::wstring_view text)
{
    return detail::SendIndexText(Handle(), msg::kListBoxInsertString, index, text);
}

// For owner-drawn boxes without strings. In any other box InsertRow reads the same lParam as a
// pointer to text, so plain data must not be passed there.
int ListBox::InsertData(int index, LParam data)
{
    if (!Handle().Exists())
        return static_cast<int>(kControlError);
    return static_cast<int>(Send(Handle(), msg::kListBoxInsertString, IndexParam(index), data));
}

int ListBox::DeleteString(int index)
{
    return static_cast<int>(Send(Handle(), msg::kListBoxDeleteString, IndexParam(index)));
}

void ListBox::ResetContent()
{
    Send(Handle(), msg::kListBoxResetContent);
}

int ListBox::Count() const
{
    return static_cast<int>(Send(Handle(), msg::kListBoxGetCount));
}

int ListBox::Selection() const
{
    // -1 also stands for a window that no longer exists, so the result is not mistaken for row 0.
    return Handle().Exists() ? static_cast<int>(Send(Handle(), msg::kListBoxGetCurSel)) : -1;
}

int ListBox::SetSelection(int index)
{
    return static_cast<int>(Send(Handle(), msg::kListBoxSetCurSel, IndexParam(index)));
}

bool ListBox::SetSelected(int index, bool selected)
{
    // Success is the answer 0, so the window's existence is checked as well. An index of -1 sets
    // every row of a multiple-selection box.
    return Send(Handle(), msg::kListBoxSetSel, selected ? 1 : 0, index) == 0 && Handle().Exists();
}

bool ListBox::IsSelected(int index) const
{
    // A missing row answers kControlError, which counts as not selected.
    return Send(Handle(), msg::kListBoxGetSel, IndexParam(index)) == 1;
}

int ListBox::SelectedCount() const
{
    return static_cast<int>(Send(Handle(), msg::kListBoxGetSelCount));
}

std::vector<int> ListBox::SelectedItems() const
{
    // Room for every row, so no selected one is cut off; the vector then shrinks to the number
    // written. A single-selection box gives one entry or none.
    std::vector<int> items(static_cast<std::size_t>(std::max(0, Count())));
    const auto n = Send(Handle(), msg::kListBoxGetSelItems, items.size(),
                        LParamFromPointer(items.data()));
    items.resize(static_cast<std::size_t>(std::max<LResult>(0, n)));
    return items;
}

std::wstring ListBox::ItemText(int index) const
{
    return detail::ReceiveItemText(Handle(), msg::kListBoxGetTextLength, msg::kListBoxGetText,
                                   index);
}

LParam ListBox::ItemData(int index) const
{
    return detail::ReceiveItemData(Handle(), msg::kListBoxGetItemData, index);
}

bool ListBox::SetItemData(int index, LParam data)
{
    return Send(Handle(), msg::kListBoxSetItemData, IndexParam(index), data) == 1;
}

int ListBox::FindString(int startAfter, std::wstring_view prefix) const
{
    return detail::SendIndexText(Handle(), msg::kListBoxFindString, startAfter, prefix);
}

int ListBox::FindStringExact(int startAfter, std::wstring_view text) const
{
    return detail::SendIndexText(Handle(), msg::kListBoxFindStringExact, startAfter, text);
}

bool ListBox::IsOwnerDrawn() const
{
    return (Handle().Style() &
            (style::kListBoxOwnerDrawFixed | style::kListBoxOwnerDrawVariable)) != 0;
}

std::optional<RectPx> ListBox::ItemRect(int index) const
{
    RectPx rect;
    // The rectangle is in client coordinates and is filled only when the answer is 1.
    if (Send(Handle(), msg::kListBoxGetItemRect, IndexParam(index), LParamFromPointer(&rect)) != 1)
        return std::nullopt;
    return rect;
}

bool ListBox::SetItemHeight(int heightPx)
{
    return Send(Handle(), msg::kListBoxSetItemHeight, 0, static_cast<LParam>(heightPx)) !=
           kControlError;
}

int ListBox::ItemHeight() const
{
    return static_cast<int>(Send(Handle(), msg::kListBoxGetItemHeight));
}

int ListBox::TopIndex() const
{
    return static_cast<int>(Send(Handle(), msg::kListBoxGetTopIndex));
}

bool ListBox::SetTopIndex(int index)
{
    // True does not mean the row is now the first one shown: with 10 rows and 4 visible, index 9
    // is accepted but top becomes 6.
    return Send(Handle(), msg::kListBoxSetTopIndex, IndexParam(index)) == 0 && Handle().Exists();
}

}  // namespace host
