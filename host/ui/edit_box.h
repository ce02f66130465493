// Edit boxes: single or multi-line text with a selection, a length limit and a read-only mode.
// Changes a user makes (typing a value, replacing the selection) notify the parent with kCommand
// (notify::kEditChange); setting the text from code does not. Losing the focus notifies it with
// notify::kEditKillFocus. A single-line box with the
// horizontal auto-scroll style scrolls its text so that the caret (the selection's end) stays in
// view; the first character shown is kept and painted from.
#pragma once

#include "host/export.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"

#include <string>
#include <string_view>

namespace host {

namespace msg {
constexpr MessageId kEditGetSel = 0x00B0;  // wParam/lParam: int* start and end (may be null);
                                           // answers MakeLParam(start, end)
constexpr MessageId kEditSetSel = 0x00B1;  // wParam start, lParam end; -1 end: to the end;
                                           // start -1: no selection
constexpr MessageId kEditGetLineCount = 0x00BA;
constexpr MessageId kEditGetFirstVisible = 0x00CE;  // single-line: the first character shown
constexpr MessageId kEditReplaceSel = 0x00C2;   // lParam: const wchar_t*
constexpr MessageId kEditLimitText = 0x00C5;    // wParam: characters, 0: no limit
constexpr MessageId kEditSetReadOnly = 0x00CF;  // wParam: 1 read-only
constexpr MessageId kEditGetLimitText = 0x00D5;
}  // namespace msg

namespace style {
constexpr unsigned kEditLeft = 0x0;
constexpr unsigned kEditCenter = 0x1;
constexpr unsigned kEditRight = 0x2;
constexpr unsigned kEditMultiLine = 0x4;
constexpr unsigned kEditPassword = 0x20;
constexpr unsigned kEditAutoHScroll = 0x80;
constexpr unsigned kEditReadOnly = 0x800;
constexpr unsigned kEditNumber = 0x2000;
}  // namespace style

// The procedure of the "Edit" class.
HOST_API LResult EditProcedure(WindowHandle window, MessageId id, WParam wParam, LParam lParam);

// A selection in characters: [start, end).
struct TextSelection {
    int start = 0;
    int end = 0;
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

class HOST_API EditBox : public Window {
public:
    ~EditBox() override;
    TextSelection Selection() const;
    void SetSel(int start, int end);  // end -1: to the end of the text
    // Replaces the selection (inserts at the caret when none), as a user would: read-only boxes
    // refuse, the limit cuts, the parent hears kEditChange.
    void ReplaceSel(std::wstring_view text);
    void LimitText(int maxChars);  // 0: no limit
    int Limit() const;
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;
    int LineCount() const;
    // The index of the first character a single-line box shows (0 without auto-scroll).
    int FirstVisibleChar() const;
};

}  // namespace host
