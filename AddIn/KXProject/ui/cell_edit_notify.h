// The end-of-edit record the project list's in-place editors send to the list (as the list
// view's own end-of-label-edit notification) and that the list hands on to its parent.
#pragma once

#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <string>

namespace kxproject {

inline constexpr unsigned kCellEditTextMask = 0x1;  // the record carries a text

struct CellEditNotify {
    host::NotifyHeader header{};
    unsigned mask = kCellEditTextMask;
    int item = -1;
    int subItem = -1;
    const wchar_t* text = nullptr;
    int textLength = 0;
};

// Sends the record for (row, column, text) from an editor with id editorId to the list it edits.
void SendCellEditEnd(host::WindowHandle list, int editorId, int row, int column,
                     const std::wstring& text);

}  // namespace kxproject
