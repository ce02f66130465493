// The "Edit" class: text, selection, limit and read-only mode, with change notifications for
// what a user does.
#include "host/ui/edit_box.h"

#include "host/ui/clipboard_text.h"
#include "host/ui/controls.h"
#include "host/ui/detail/control_paint.h"
#include "host/ui/detail/control_state.h"
#include "host/ui/detail/user_value.h"
#include "host/ui/edit_commands.h"
#include "host/ui/font_metrics.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace host {

namespace {

// The platform's default limit of a single-line box.
constexpr int kDefaultLimit = 0x7FFFFFFE;

// The text area inside the sunken border.
RectPx TextArea(WindowHandle w)
{
    // Used to work out how much text fits when scrolling; Paint derives its own area from what
    // DrawSunkenField returns.
    RectPx inside = w.ClientRect();
    inside.Inflate(-4, -3);
    return inside;
}

// What the text was before a user's change: the one step undo goes back to.
struct UndoStep {
    std::wstring text;
    TextSelection sel;
};

// The text is not kept here but read and written through detail::StoredText and StoreText, so the
// positions below are limited to its current length before they index it. The EditBox methods at
// the end reach this state through the messages handled in OnMessage.
struct EditState {
    // The end is the caret; start equal to end means nothing is selected.
    TextSelection sel;
    int limit = kDefaultLimit;
    int firstVisible = 0;  // single-line auto-scroll: the first character shown
    detail::FocusLossNotice focusLoss;
    std::optional<UndoStep> undo;

    // Scrolls a single-line auto-scroll box so that the caret shows: back to the caret when it is
    // left of the view, on until the text up to it fits when it is right of it.
    void ScrollCaretIntoView(WindowHandle w, const std::wstring& text)
    {
        const unsigned s = w.Style();
        if ((s & style::kEditAutoHScroll) == 0 || (s & style::kEditMultiLine) != 0) {
            firstVisible = 0;
            return;
        }
        const int caret = std::clamp(sel.end, 0, static_cast<int>(text.size()));
        // Capping at the caret is what scrolls back when the caret lies left of the view.
        firstVisible = std::clamp(firstVisible, 0, caret);
        const int room = TextArea(w).Width();
        const std::vector<int> advances = MeasureCharAdvances(Font{}, text);
        int width = 0;
        for (int i = firstVisible; i < caret; ++i)
            width += advances[static_cast<std::size_t>(i)];
        // Drops characters from the left until the rest fits. With 20 pixels of room, advances of
        // 8 and the caret at 4, the width goes 32, 24, 16 and firstVisible ends at 2. The second
        // condition ends the loop at the caret if even one character is too wide.
        while (width > room && firstVisible < caret)
            width -= advances[static_cast<std::size_t>(firstVisible++)];
    }

    // The common path for typing, deleting, pasting and kUserSetValue: it applies the limit,
    // records the undo step and notifies the parent. Read-only and enabled checks are left to the
    // callers.
    void Replace(WindowHandle w, std::wstring_view with)
    {
        std::wstring text = detail::StoredText(w);
        const int size = static_cast<int>(text.size());
        const int start = std::clamp(std::min(sel.start, sel.end), 0, size);
        const int end = std::clamp(std::max(sel.start, sel.end), 0, size);
        // The replaced characters free their room. With a limit of 10, 9 characters and 2 of them
        // selected, 10 - (9 - 2) leaves room for 3, so only the first 3 of a longer insertion are
        // kept. A text already over the limit gives 0.
        const int room = std::max(0, limit - (size - (end - start)));
        const std::wstring_view kept = with.substr(0, static_cast<std::size_t>(room));
        // Has to be taken before the text and selection change, and overwrites the previous step.
        undo = UndoStep{text, sel};
        text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), kept);
        detail::StoreText(w, text);
        sel.start = sel.end = start + static_cast<int>(kept.size());
        ScrollCaretIntoView(w, text);
        w.Invalidate();
        focusLoss.Rearm();  // typed into again: leaving it is news again
        // Comes last so that a parent reading the box from its handler sees the new text, caret
        // and scroll position.
        detail::NotifyParentCommand(w, notify::kEditChange);
    }

    bool ReadOnly(WindowHandle w) const { return (w.Style() & style::kEditReadOnly) != 0; }

    std::wstring SelectedText(WindowHandle w) const
    {
        const std::wstring text = detail::StoredText(w);
        const int size = static_cast<int>(text.size());
        const int start = std::clamp(std::min(sel.start, sel.end), 0, size);
        const int end = std::clamp(std::max(sel.start, sel.end), 0, size);
        return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    }

    // The selection onto the clipboard; false when it is empty or the clipboard is held.
    bool CopySelection(WindowHandle w) const
    {
        // OpenClipboard is tested last, so an empty selection or a password box never opens the
        // clipboard, and each successful open is matched by the close below.
        const std::wstring selected = SelectedText(w);
        if (selected.empty() || (w.Style() & style::kEditPassword) != 0 || !OpenClipboard(w))
            return false;
        const bool stored = EmptyClipboard() && SetClipboardUnicodeText(selected);
        CloseClipboard();
        return stored;
    }

    void Paste(WindowHandle w)
    {
        if (!OpenClipboard(w))
            return;
        // The text is fetched and the clipboard closed before Replace, because Replace notifies
        // the parent, whose handler may want the clipboard itself.
        const std::optional<std::wstring> text = ClipboardUnicodeText();
        CloseClipboard();
        if (text && !text->empty())
            Replace(w, *text);
    }

    // Swaps the text with the undo step, so that a second undo redoes.
    bool Undo(WindowHandle w)
    {
        if (!undo || ReadOnly(w))
            return false;
        // The current text is saved before it is overwritten and becomes the new step. After
        // typing c behind "ab", undo shows "ab" and keeps "abc", which the next undo brings back.
        UndoStep back{detail::StoredText(w), sel};
        detail::StoreText(w, undo->text);
        sel = undo->sel;
        undo = std::move(back);
        ScrollCaretIntoView(w, detail::StoredText(w));
        w.Invalidate();
        detail::NotifyParentCommand(w, notify::kEditChange);
        return true;
    }

    void Paint(WindowHandle w, Canvas& canvas)
    {
        const bool readOnly = (w.Style() & style::kEditReadOnly) != 0;
        const Rgb ownText = w.IsEnabled() ? classic_color::kWindowText : classic_color::kGrayText;
        const auto brush = detail::AskParentForColors(w, msg::kControlColorEdit, canvas, ownText);
        RectPx inside = detail::DrawSunkenField(
            canvas, w.ClientRect(),
            readOnly || !w.IsEnabled() ? classic_color::kFace : classic_color::kWindow);
        // A brush supplied by the parent covers the field's standard background.
        if (brush)
            canvas.FillBox(inside, *brush);
        inside.Inflate(-2, -1);
        std::wstring text = detail::StoredText(w);
        // Leaves out what is scrolled off to the left; the minimum covers a text that is shorter
        // than firstVisible.
        text.erase(0, std::min(text.size(), static_cast<std::size_t>(firstVisible)));
        // Done after the cut above, so there is one star for each character left to show.
        if ((w.Style() & style::kEditPassword) != 0)
            text.assign(text.size(), L'*');
        canvas.SetBackTransparent(true);
        const bool multi = (w.Style() & style::kEditMultiLine) != 0;
        // Without this flag an "&" in the text would be taken as an underline mark instead of
        // being drawn.
        unsigned flags = text_flag::kNoPrefix;
        flags |= multi ? text_flag::kWordBreak : (text_flag::kSingleLine | text_flag::kVCenter);
        if ((w.Style() & style::kEditCenter) != 0)
            flags |= text_flag::kCenter;
        else if ((w.Style() & style::kEditRight) != 0)
            flags |= text_flag::kRight;
        canvas.DrawTextIn(inside, text, flags);
    }

    std::optional<LResult> OnMessage(WindowHandle w, MessageId id, WParam wParam, LParam lParam)
    {
        switch (id) {
            // The program's own change: cut to the limit, but with no kEditChange notice, and the
            // undo step is discarded because it belongs to the old text. A null pointer clears the
            // box.
            case msg::kSetText: {
                const auto* text = PointerFromParam<const wchar_t>(lParam);
                std::wstring value = text ? text : L"";
                if (static_cast<int>(value.size()) > limit)
                    value.resize(static_cast<std::size_t>(limit));
                detail::StoreText(w, value);
                sel = {0, 0};
                firstVisible = 0;
                undo.reset();
                w.Invalidate();
                return 1;
            }
            case msg::kEditGetSel: {
                // Either pointer may be null; the result carries both positions too.
                if (auto* start = PointerFromParam<int>(wParam))
                    *start = sel.start;
                if (auto* end = PointerFromParam<int>(lParam))
                    *end = sel.end;
                return MakeLParam(sel.start, sel.end);
            }
            case msg::kEditSetSel: {
                const int size = static_cast<int>(detail::StoredText(w).size());
                // Converted through the signed LParam so that the negative start EditBox::SetSel
                // may pass comes back negative.
                const int start = static_cast<int>(static_cast<LParam>(wParam));
                const int end = static_cast<int>(lParam);
                if (start < 0) {
                    sel = {sel.end, sel.end};
                    return 0;
                }
                // With 5 characters, (1, -1) selects 1 to 5, and (4, 2) is clamped and then
                // swapped to 2 to 4, so the caret ends up at the higher position.
                sel = {std::min(start, size), end < 0 ? size : std::min(end, size)};
                if (sel.end < sel.start)
                    std::swap(sel.start, sel.end);
                ScrollCaretIntoView(w, detail::StoredText(w));
                w.Invalidate();
                return 0;
            }
            case msg::kEditGetFirstVisible:
                return firstVisible;
            case msg::kChar: {
                // A typed character replaces the selection; backspace takes the selection, or
                // the character before the caret. Control characters are left to the owner.
                if ((w.Style() & style::kEditReadOnly) != 0 || !w.IsEnabled())
                    return 0;
                const auto typed = static_cast<wchar_t>(wParam);
                if (typed == L'\b') {
                    // With no selection, start moves back one so that Replace removes that
                    // character: in "abc" with the caret at 3, 2 to 3 is removed. At position 0
                    // there is nothing to take.
                    if (sel.start == sel.end && sel.start > 0)
                        --sel.start;
                    Replace(w, L"");
                } else if (typed >= L' ') {
                    const wchar_t one[2] = {typed, L'\0'};
                    Replace(w, one);
                }
                return 0;
            }
            // Only read-only stops this; unlike kChar it also works on a disabled box. A zero
            // lParam deletes the selection.
            case msg::kEditReplaceSel:
                if ((w.Style() & style::kEditReadOnly) != 0)
                    return 0;
                Replace(w, lParam ? PointerFromParam<const wchar_t>(lParam) : L"");
                return 0;
            case msg::kEditCanUndo:
                return undo ? 1 : 0;
            case msg::kEditUndo:
            case msg::kUndo:
                return Undo(w) ? 1 : 0;
            case msg::kEditEmptyUndoBuffer:
                undo.reset();
                return 0;
            case msg::kCopy:
                (void)CopySelection(w);
                return 0;
            case msg::kCut:
                // The selection is deleted only once the clipboard holds it, so a failed copy
                // loses no text.
                if (!ReadOnly(w) && CopySelection(w))
                    Replace(w, L"");
                return 0;
            case msg::kPaste:
                if (!ReadOnly(w))
                    Paste(w);
                return 0;
            case msg::kClear:
                // The test for an empty selection avoids a change notice and a new undo step when
                // nothing would be removed.
                if (!ReadOnly(w) && !SelectedText(w).empty())
                    Replace(w, L"");
                return 0;
            case msg::kEditLimitText:
                // 0 restores the default limit. Text already in the box is not shortened; the
                // limit applies to later changes.
                limit = wParam == 0 ? kDefaultLimit : static_cast<int>(wParam);
                return 0;
            case msg::kEditGetLimitText:
                return limit;
            case msg::kEditSetReadOnly:
                // The window style is the only record of this mode; the edit handlers and
                // EditBox::IsReadOnly both read it from there.
                w.ModifyStyle(wParam ? 0 : style::kEditReadOnly, wParam ? style::kEditReadOnly : 0);
                return 1;
            case msg::kEditGetLineCount: {
                const std::wstring text = detail::StoredText(w);
                // Counts line feeds, so an empty box has 1 line and wrapped lines do not add to
                // the number.
                return 1 + std::count(text.begin(), text.end(), L'\n');
            }
            case msg::kUserSetValue: {
                const auto* value = PointerFromParam<const UserValue>(lParam);
                if (value == nullptr || (w.Style() & style::kEditReadOnly) != 0 || !w.IsEnabled())
                    return 0;
                const std::wstring text = detail::UserValueText(*value);
                // Selecting the whole text makes Replace act as if a user had typed over it, with
                // limit, undo step and notification, unlike kSetText.
                sel = {0, static_cast<int>(detail::StoredText(w).size())};
                Replace(w, text);
                return 1;
            }
            case msg::kPaint:
                if (Canvas* canvas = detail::PaintTarget(wParam))
                    Paint(w, *canvas);
                // Validated even if there was no canvas to paint on.
                w.Validate();
                return 0;
            case msg::kUserLeave:
            case msg::kSetFocus:
            case msg::kKillFocus:
                return focusLoss.OnMessage(w, id, notify::kEditKillFocus);
            default:
                // No value means that the message was not handled here.
                return std::nullopt;
        }
    }
};

}  // namespace

LResult EditProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    return detail::ControlProcedure<EditState>(window, id, wParam, lParam);
}

EditBox::~EditBox() = default;

TextSelection EditBox::Selection() const
{
    TextSelection sel;
    Send(Handle(), msg::kEditGetSel, WParamFromPointer(&sel.start),
         LParamFromPointer(&sel.end));
    return sel;
}

void EditBox::SetSel(int start, int end)
{
    Send(Handle(), msg::kEditSetSel, static_cast<WParam>(static_cast<LParam>(start)), end);
}

void EditBox::ReplaceSel(std::wstring_view text)
{
    // A string_view need not end in a null character, but the message passes a bare pointer; the
    // copy supplies the terminator and lives until Send returns.
    const std::wstring copy(text);
    Send(Handle(), msg::kEditReplaceSel, 0, LParamFromPointer(copy.c_str()));
}

void EditBox::LimitText(int maxChars)
{
    // Negative limits become 0, which the handler reads as the default limit.
    Send(Handle(), msg::kEditLimitText, static_cast<WParam>(std::max(0, maxChars)));
}

int EditBox::Limit() const
{
    return static_cast<int>(Send(Handle(), msg::kEditGetLimitText));
}

void EditBox::SetReadOnly(bool readOnly)
{
    Send(Handle(), msg::kEditSetReadOnly, readOnly ? 1 : 0);
}

bool EditBox::IsReadOnly() const
{
    return (Handle().Style() & style::kEditReadOnly) != 0;
}

int EditBox::LineCount() const
{
    return static_cast<int>(Send(Handle(), msg::kEditGetLineCount));
}

int EditBox::FirstVisibleChar() const
{
    return static_cast<int>(Send(Handle(), msg::kEditGetFirstVisible));
}

}  // namespace host
