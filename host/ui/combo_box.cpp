// The "ComboBox" and "ComboBoxEx32" classes: items, selection, look-ups, the drop-down state and
// the edit part's text.
#include "host/ui/combo_box.h"

#include "host/ui/combo_edit_selection.h"
#include "host/ui/controls.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"
#include "host/ui/detail/string_items.h"
#include "host/ui/detail/string_list_calls.h"
#include "host/ui/detail/user_value.h"

#include <utility>

namespace host {

namespace {

// Holds a combo box's state and answers its messages; the ComboBox and ComboBoxEx methods mostly
// wrap those messages in typed calls. Messages come through ComboBoxProcedure to OnMessage, which
// changes the items, the pick or the sizes and returns an empty optional for what it leaves to its
// caller. Select changes the pick together with the window text and the edit selection, while
// inserting or deleting an earlier item only shifts the pick's index. FitHeight ties the window's
// height to the dropped state, and Paint draws from the result.
struct ComboState {
    detail::StringItems list;
    // An index into list.items, or -1 for no pick. Code that inserts or erases items must shift it
    // so that it stays on the same item.
    int selection = -1;
    bool dropped = false;
    int droppedWidth = 0;   // 0: as wide as the box
    int droppedHeight = 0;  // the height the window was created with: field and list
    int horizontalExtent = 0;  // how far the dropped list scrolls sideways
    int rowHeight = detail::kRowHeightPx;  // the dropped list's rows
    int fieldItemHeight = detail::kRowHeightPx;  // the selection field's item
    detail::FocusLossNotice focusLoss;
    int editSelStart = 0;  // the edit part's selection, in characters of its text
    int editSelEnd = 0;

    static constexpr int kFieldHeightPx = kComboFieldHeightPx;
    static_assert(kFieldHeightPx == detail::kRowHeightPx + 6, "a list row and its borders");

    // A drop-down's window is as high as its field, and grows by its list while dropped; the
    // height it was created with is the dropped height, as dialog templates give it.
    void FitHeight(WindowHandle w)
    {
        // A simple combo box shows its list all the time, so it keeps the height it was created
        // with.
        if ((w.Style() & style::kComboTypeMask) == style::kComboSimple)
            return;
        RectPx r = w.PlacedRect();
        // The larger of the two is taken so that a box created lower than its field doesn't shrink
        // when it drops.
        r.bottom = r.top + (dropped ? std::max(droppedHeight, kFieldHeightPx) : kFieldHeightPx);
        w.Place(r);
    }

    static bool OwnerDrawn(WindowHandle w)
    {
        return (w.Style() & (style::kComboOwnerDrawFixed | style::kComboOwnerDrawVariable)) != 0;
    }

    static bool Editable(WindowHandle w)
    {
        // Simple and drop-down boxes have an edit part; the field of a drop list only shows the
        // pick.
        return (w.Style() & style::kComboTypeMask) != style::kComboDropList;
    }

    // Makes index the pick and copies its text into the window; an index outside the list clears
    // both. It sends the parent no notification, so callers that act for the user send one
    // afterwards.
    void Select(WindowHandle w, int index)
    {
        selection = list.Has(index) ? index : -1;
        detail::StoreText(w, selection < 0 ? std::wstring()
                                           : list.items[static_cast<std::size_t>(selection)].text);
        // Must follow StoreText, because the range is measured on the new text.
        SelectWholeText(w);
        w.Invalidate();
    }

    int TextLength(WindowHandle w) const { return static_cast<int>(detail::StoredText(w).size()); }
    void SelectWholeText(WindowHandle w)
    {
        editSelStart = 0;
        // Without an edit part there is nothing to select, so a drop list keeps the range 0 to 0.
        editSelEnd = Editable(w) ? TextLength(w) : 0;
    }
    void CaretAtEnd(WindowHandle w) { editSelStart = editSelEnd = TextLength(w); }
    LResult GetEditSel(WParam wParam, LParam lParam) const
    {
        // Either pointer may be null. The return value packs both positions into words, while the
        // pointers receive them as full ints.
        if (auto* start = PointerFromParam<int>(wParam))
            *start = editSelStart;
        if (auto* end = PointerFromParam<int>(lParam))
            *end = editSelEnd;
        return MakeLParam(editSelStart, editSelEnd);
    }
    LResult SetEditSel(WindowHandle w, LParam lParam)
    {
        if (!Editable(w))
            return kControlError;
        // The words are read as signed, so 0xFFFF arrives as -1, which has a meaning of its own
        // for both start and end.
        const int start = static_cast<std::int16_t>(LowWord(lParam));
        const int end = static_cast<std::int16_t>(HighWord(lParam));
        const int size = TextLength(w);
        // A negative start drops the range and leaves the caret at its end: 2 to 5 becomes 5 to 5.
        if (start < 0) {
            editSelStart = editSelEnd;
            return 1;
        }
        // In a text of 5 characters, start 2 with end -1 selects 2 to 5. Start 9 with end 3 is
        // clipped to 5 and 3, then swapped into 3 to 5, so start never exceeds end.
        editSelStart = std::min(start, size);
        editSelEnd = end < 0 ? size : std::min(end, size);
        if (editSelEnd < editSelStart)
            std::swap(editSelStart, editSelEnd);
        return 1;
    }

    void Paint(WindowHandle w, Canvas& canvas)
    {
        const RectPx r = w.ClientRect();
        const int fieldHeight = std::min(r.Height(), kFieldHeightPx);
        RectPx field{r.left, r.top, r.right, r.top + fieldHeight};
        RectPx inside = detail::DrawSunkenField(canvas, field);
        // The arrow button is as wide as the field's inside is high. Its width is taken off the
        // right so that text or an owner-drawn item doesn't run under it.
        const int arrow = inside.Height();
        if ((w.Style() & style::kComboTypeMask) != style::kComboSimple) {
            canvas.DrawControlPart({inside.right - arrow, inside.top, inside.right, inside.bottom},
                                   part::kScroll, part::kScrollCombo);
            inside.right -= arrow;
        }
        // The parent draws the field through the same kind of record as a list row. With no pick,
        // itemId is -1 and itemData keeps its default, so the drawing code must check itemId
        // first.
        if (OwnerDrawn(w)) {
            DrawItemRecord record;
            record.controlType = kOwnerDrawComboBox;
            record.action = kOwnerDrawEntire;
            record.itemId = selection;
            record.canvas = &canvas;
            record.rect = inside;
            if (list.Has(selection))
                record.itemData = list.items[static_cast<std::size_t>(selection)].data;
            detail::AskParentToDraw(w, record);
        } else {
            inside.left += 2;
            canvas.SetBackTransparent(true);
            canvas.SetTextRgb(w.IsEnabled() ? classic_color::kWindowText
                                            : classic_color::kGrayText);
            canvas.DrawTextIn(inside, detail::StoredText(w),
                              text_flag::kSingleLine | text_flag::kVCenter | text_flag::kNoPrefix);
        }
        // A simple box never needs to be dropped for its list to show.
        const bool listShown =
            dropped || (w.Style() & style::kComboTypeMask) == style::kComboSimple;
        if (!listShown)
            return;
        RectPx box{r.left, field.bottom, r.right, r.bottom};
        RectPx rows = detail::DrawSunkenField(canvas, box);
        for (int i = 0; i < list.Count(); ++i) {
            // Rows stack from the top of the list without scrolling: with a row height of 20, item
            // 2 takes 40 to 60 below rows.top.
            RectPx row{rows.left, rows.top + i * rowHeight, rows.right,
                       rows.top + (i + 1) * rowHeight};
            // Only rows that fit whole are drawn; the first that would cross the lower border ends
            // the list.
            if (row.bottom > rows.bottom)
                break;
            if (OwnerDrawn(w)) {
                DrawItemRecord record;
                record.controlType = kOwnerDrawComboBox;
                record.action = kOwnerDrawEntire;
                record.itemId = i;
                record.state = i == selection ? kOwnerDrawSelected : 0u;
                record.canvas = &canvas;
                record.rect = row;
                record.itemData = list.items[static_cast<std::size_t>(i)].data;
                detail::AskParentToDraw(w, record);
                continue;
            }
            if (i == selection)
                canvas.FillSolid(row, Rgb{0, 0, 128});
            canvas.SetTextRgb(i == selection ? classic_color::kWindow : classic_color::kWindowText);
            // Indented after the fill, so the highlight spans the whole row and only the text
            // moves in.
            row.left += 2;
            canvas.DrawTextIn(row, list.items[static_cast<std::size_t>(i)].text,
                              text_flag::kSingleLine | text_flag::kVCenter | text_flag::kNoPrefix);
        }
    }

    LResult InsertEx(const ComboExItem* item)
    {
        if (item == nullptr)
            return kControlError;
        // Passing false for sorted means the sort style isn't consulted here. The returned index
        // is where the item really went, and the fields below are written there.
        const int index = list.Insert(item->index, item->text, false);
        auto& added = list.items[static_cast<std::size_t>(index)];
        added.image = item->image;
        added.selectedImage = item->selectedImage;
        added.data = item->data;
        // An insert at or before the pick pushes it down by one: with pick 3, inserting at 1 or at
        // 3 makes it 4. No pick (-1) is below any index and stays.
        if (selection >= index)
            ++selection;
        return index;
    }

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        // Going through the signed LParam brings back negative indexes such as -1, which several
        // messages accept.
        const int index = static_cast<int>(static_cast<LParam>(wParam));
        // Only the messages that carry a text may read lParam as one.
        const auto textArg = [lParam] {
            const auto* text = PointerFromParam<const wchar_t>(lParam);
            return std::wstring(text ? text : L"");
        };
        switch (id) {
            case msg::kCreate:
                // The created height must be read before FitHeight, which shrinks a closed box to
                // its field and would lose it.
                droppedHeight = w.PlacedRect().Height();
                FitHeight(w);
                return std::nullopt;
            case msg::kComboAddString:
            case msg::kComboInsertString: {
                const bool sorted =
                    id == msg::kComboAddString && (w.Style() & style::kComboSort) != 0;
                // An add has no position of its own and passes -1. Only an add follows the sort
                // style; an insert hands on the caller's index.
                const int at =
                    list.Insert(id == msg::kComboAddString ? -1 : index, textArg(), sorted);
                if (selection >= at)
                    ++selection;
                return at;
            }
            case msg::kComboDeleteString:
                if (!list.Has(index))
                    return kControlError;
                list.items.erase(list.items.begin() + index);
                // Deleting the pick clears it along with the field's text. Deleting an earlier
                // item only moves the index, so pick 3 becomes 2 after item 1 goes, and the text
                // stays.
                if (selection == index)
                    Select(w, -1);
                else if (selection > index)
                    --selection;
                return list.Count();
            case msg::kComboGetCount:
                return list.Count();
            case msg::kComboGetCurSel:
                return selection;
            case msg::kComboGetItemText:
                return list.CopyText(index, lParam);
            case msg::kComboGetItemTextLength:
                return list.TextLength(index);
            case msg::kComboResetContent:
                list.items.clear();
                // Run after the items are cleared, this also empties the field's text and the edit
                // selection.
                Select(w, -1);
                return 0;
            case msg::kComboFindString:
                return list.Find(index, textArg(), false);
            case msg::kComboFindStringExact:
                return list.Find(index, textArg(), true);
            case msg::kComboSelectString: {
                const LResult found = list.Find(index, textArg(), false);
                // A failed look-up leaves the pick and the text as they were.
                if (found != kControlError)
                    Select(w, static_cast<int>(found));
                return found;
            }
            case msg::kComboSetCurSel:
                // An index outside the list still takes effect by clearing the pick, though the
                // answer is then kControlError. Passing -1 to clear therefore reports an error
                // too.
                Select(w, index);
                return list.Has(index) ? index : kControlError;
            case msg::kComboShowDropDown:
                // Only a real change resizes the window and notifies the parent, so showing an
                // open list again does nothing. The flag is set first because FitHeight reads it
                // and the parent may ask for it while being notified.
                if (dropped != (wParam != 0)) {
                    dropped = wParam != 0;
                    FitHeight(w);
                    detail::NotifyParentCommand(
                        w, dropped ? notify::kComboDropDown : notify::kComboCloseUp);
                    w.Invalidate();
                }
                return 1;
            case msg::kComboGetDroppedState:
                return dropped ? 1 : 0;
            case msg::kComboGetHorizontalExtent:
                return horizontalExtent;
            case msg::kComboSetHorizontalExtent:
                // A negative extent counts as 0.
                horizontalExtent = std::max(0, static_cast<int>(static_cast<LParam>(wParam)));
                return 0;
            case msg::kComboSetItemHeight: {
                const LParam height = lParam;
                // Heights from 1 to 255 are accepted. A negative index addresses the field's item;
                // any other index sets the one height that all list rows share.
                if (height < 1 || height > 255)
                    return kControlError;
                (index < 0 ? fieldItemHeight : rowHeight) = static_cast<int>(height);
                w.Invalidate();
                return 0;
            }
            case msg::kComboGetItemHeight:
                return index < 0 ? fieldItemHeight : rowHeight;
            case msg::kComboGetItemData:
                return list.Data(index);
            case msg::kComboSetItemData:
                return list.SetData(index, lParam);
            case msg::kComboGetDroppedWidth:
                return droppedWidth > 0 ? droppedWidth : w.ClientRect().Width();
            case msg::kComboSetDroppedWidth:
                // Zero or a negative width makes the list follow the box's client width again, and
                // the answer is the width now in force.
                droppedWidth = index;
                return droppedWidth > 0 ? droppedWidth : w.ClientRect().Width();
            case msg::kComboExInsertItem:
                return InsertEx(PointerFromParam<const ComboExItem>(lParam));
            case msg::kComboExSetItem:
            case msg::kComboExGetItem: {
                auto* item = PointerFromParam<ComboExItem>(lParam);
                // The item is found by the index inside the record, not by wParam. Failure is 0
                // here, unlike the kControlError of the string messages.
                if (item == nullptr || !list.Has(item->index))
                    return 0;
                auto& held = list.items[static_cast<std::size_t>(item->index)];
                if (id == msg::kComboExGetItem) {
                    item->text = held.text;
                    item->image = held.image;
                    item->selectedImage = held.selectedImage;
                    item->data = held.data;
                } else {
                    // Setting replaces text, data and both images at once and keeps only the
                    // selected flag, so a caller changing one field should read the item first.
                    held = {item->text, item->data, item->image, item->selectedImage,
                            held.selected};
                }
                return 1;
            }
            case msg::kUserSelect: {
                const auto* value = PointerFromParam<const UserValue>(lParam);
                const int pick = value ? detail::PickIndex(list, *value) : -1;
                // A user can't pick in a disabled box, nor pick what isn't in the list.
                if (pick < 0 || !w.IsEnabled())
                    return 0;
                // The pick is made before the parent hears of it, so its handler reads the new
                // one. kComboSetCurSel, by contrast, changes the pick without a notification.
                Select(w, pick);
                detail::NotifyParentCommand(w, notify::kComboSelChange);
                return 1;
            }
            case msg::kUserSetValue: {
                const auto* value = PointerFromParam<const UserValue>(lParam);
                if (value == nullptr || !w.IsEnabled())
                    return 0;
                if (!Editable(w))  // a drop list only picks
                    return OnMessage(w, msg::kUserSelect, 0, lParam);
                const std::wstring typed = detail::UserValueText(*value);
                focusLoss.Rearm();
                detail::StoreText(w, typed);
                CaretAtEnd(w);
                // Text that equals an item makes that item the pick. Select isn't used, as it
                // would select the whole text instead of leaving the caret at its end.
                selection = static_cast<int>(list.Find(-1, typed, true));
                w.Invalidate();
                detail::NotifyParentCommand(w, notify::kComboEditChange);
                return 1;
            }
            case msg::kSetText: {
                // The field shows the new text at once, as it shows a new selection.
                const auto* text = PointerFromParam<const wchar_t>(lParam);
                // A null pointer sets an empty text. The pick isn't touched.
                detail::StoreText(w, text == nullptr ? std::wstring() : std::wstring(text));
                CaretAtEnd(w);
                w.Invalidate();
                return 1;
            }
            case msg::kComboGetEditSel:
                return GetEditSel(wParam, lParam);
            case msg::kComboSetEditSel:
                return SetEditSel(w, lParam);
            case msg::kPaint:
                if (Canvas* canvas = detail::PaintTarget(wParam))
                    Paint(w, *canvas);
                // Validated even when there was no canvas to draw on, since a window left invalid
                // would be asked to paint again.
                w.Validate();
                return 0;
            case msg::kSetFocus:
                // Gaining the focus selects the whole text, so typing can replace it.
                SelectWholeText(w);
                return focusLoss.OnMessage(w, id, notify::kComboKillFocus);
            case msg::kUserLeave:
            case msg::kKillFocus:
                return focusLoss.OnMessage(w, id, notify::kComboKillFocus);
            default:
                return std::nullopt;
        }
    }
};

}  // namespace

LResult ComboBoxProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<ComboState>(window, id, wParam, lParam);
}

using detail::IndexParam;

ComboBox::~ComboBox() = default;

int ComboBox::AddString(std::wstring_view text)
{
    return detail::SendIndexText(Handle(), msg::kComboAddString, 0, text);
}

int ComboBox::InsertString(int index, std::wstring_view text)
{
    return detail::SendIndexText(Handle(), msg::kComboInsertString, index, text);
}

int ComboBox::DeleteString(int index)
{
    // Gives the number of items left, or kControlError for an index outside the list.
    return static_cast<int>(Send(Handle(), msg::kComboDeleteString, IndexParam(index)));
}

void ComboBox::ResetContent()
{
    Send(Handle(), msg::kComboResetContent);
}

int ComboBox::Count() const
{
    return static_cast<int>(Send(Handle(), msg::kComboGetCount));
}

int ComboBox::Selection() const
{
    // An unbound box reports -1, no selection, without sending anything; 0 would mean the first
    // row.
    return Handle().Exists() ? static_cast<int>(Send(Handle(), msg::kComboGetCurSel)) : -1;
}

int ComboBox::SetSelection(int index)
{
    // Answers index on success and kControlError when it isn't in the list, in which case the pick
    // has been cleared.
    return static_cast<int>(Send(Handle(), msg::kComboSetCurSel, IndexParam(index)));
}

std::wstring ComboBox::ItemText(int index) const
{
    return detail::ReceiveItemText(Handle(), msg::kComboGetItemTextLength, msg::kComboGetItemText,
                                   index);
}

LParam ComboBox::ItemData(int index) const
{
    return detail::ReceiveItemData(Handle(), msg::kComboGetItemData, index);
}

bool ComboBox::SetItemData(int index, LParam data)
{
    return Send(Handle(), msg::kComboSetItemData, IndexParam(index), data) == 1;
}

int ComboBox::FindString(int startAfter, std::wstring_view prefix) const
{
    return detail::SendIndexText(Handle(), msg::kComboFindString, startAfter, prefix);
}

int ComboBox::FindStringExact(int startAfter, std::wstring_view text) const
{
    return detail::SendIndexText(Handle(), msg::kComboFindStringExact, startAfter, text);
}

int ComboBox::SelectString(int startAfter, std::wstring_view prefix)
{
    return detail::SendIndexText(Handle(), msg::kComboSelectString, startAfter, prefix);
}

void ComboBox::ShowDropDown(bool show)
{
    Send(Handle(), msg::kComboShowDropDown, show ? 1 : 0);
}

bool ComboBox::IsDroppedDown() const
{
    return Send(Handle(), msg::kComboGetDroppedState) != 0;
}

int ComboBox::DroppedWidth() const
{
    return static_cast<int>(Send(Handle(), msg::kComboGetDroppedWidth));
}

int ComboBox::SetDroppedWidth(int widthPx)
{
    // Returns the width in force afterwards, which is the box's own when widthPx isn't above 0.
    return static_cast<int>(Send(Handle(), msg::kComboSetDroppedWidth, IndexParam(widthPx)));
}

int ComboBox::HorizontalExtent() const
{
    return static_cast<int>(Send(Handle(), msg::kComboGetHorizontalExtent));
}

void ComboBox::SetHorizontalExtent(int widthPx)
{
    // A negative width keeps its sign through the casts and is raised to 0 by the message's
    // handler.
    Send(Handle(), msg::kComboSetHorizontalExtent, static_cast<WParam>(widthPx));
}

bool ComboBox::SetItemHeight(int index, int heightPx)
{
    // The message answers 0 on success, so the test is against the error value rather than for a
    // non-zero result.
    return Send(Handle(), msg::kComboSetItemHeight, IndexParam(index),
                static_cast<LParam>(heightPx)) != kControlError;
}

int ComboBox::ItemHeight(int index) const
{
    return static_cast<int>(Send(Handle(), msg::kComboGetItemHeight, IndexParam(index)));
}

bool ComboBox::IsOwnerDrawn() const
{
    // Read from the window style directly, with the same two flags that decide how the box paints.
    return (Handle().Style() & (style::kComboOwnerDrawFixed | style::kComboOwnerDrawVariable)) != 0;
}

ComboBoxEx::~ComboBoxEx() = default;

int ComboBoxEx::InsertItem(const ComboExItem& item)
{
    if (!Handle().Exists())
        return static_cast<int>(kControlError);
    // The message carries only a pointer to the caller's item; its text, images and data are
    // copied into the list during the call.
    return static_cast<int>(
        Send(Handle(), msg::kComboExInsertItem, 0, LParamFromPointer(&item)));
}

std::optional<ComboExItem> ComboBoxEx::Item(int index) const
{
    ComboExItem item;
    // Set before sending, because the handler looks the item up by this field and then fills in
    // the rest.
    item.index = index;
    // Only an answer of 1 means the record was filled; an index outside the list gives an empty
    // result.
    if (Send(Handle(), msg::kComboExGetItem, 0, LParamFromPointer(&item)) != 1)
        return std::nullopt;
    return item;
}

}  // namespace host
