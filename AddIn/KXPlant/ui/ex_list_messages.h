// The private messages by which the facility dialogs' in-place editing list talks to its parent
// window, and the records they carry. The numbers are what the dialogs compare.
#pragma once

#include "host/base/text.h"
#include "host/ui/geometry_px.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>

namespace kxplant {

inline constexpr host::MessageId kListAppBase = host::msg::kApp;
// A click changed the current row (wParam the list's id, lParam the row), or a double click on a
// row (wParam 0, lParam the list's ListViewNotify; the answer is the notification's result).
inline constexpr host::MessageId kListRowChangedMessage = kListAppBase + 1017;
// Owner drawing asks for a row's colours (wParam ExListCellRef*, lParam ExListRowColors*).
inline constexpr host::MessageId kListRowColorsMessage = kListAppBase + 1018;
// A row's check box was clicked (wParam ExListCellRef*, lParam int*, 0 on entry; nonzero: checked).
inline constexpr host::MessageId kListCheckClickMessage = kListAppBase + 1019;
// A drop-down column needs its choices (wParam ExListCellRef*, lParam host::StringList* to append
// to).
inline constexpr host::MessageId kListChoicesMessage = kListAppBase + 1020;
// A cell was edited (wParam the list's id, lParam the ExListEditRecord the cell took its text
// from).
inline constexpr host::MessageId kListCellEditedMessage = kListAppBase + 1021;

// The cell a question is about; column -1 for a whole row, 0 for a check box.
struct ExListCellRef {
    int controlId = 0;
    int row = -1;
    int column = -1;
};

// A row's colours, filled with the defaults before the parent is asked.
struct ExListRowColors {
    host::Rgb text{};
    host::Rgb back{};
};

// The end of an in-place edit (notification code notify::kListEndLabelEdit, from the list): the
// editor's text, or its starting text when the edit was cancelled.
struct ExListEditRecord {
    host::NotifyHeader header{};
    int row = -1;
    int column = -1;
    std::wstring text{};
};

// The control id of both in-place editors.
inline constexpr int kExEditorId = 0;

}  // namespace kxplant
