// The editing commands of edit boxes: undo, cut, copy, paste and clear, as a context menu or a
// key sends them to the box. Undo keeps one step: the text and selection before the last change a
// user made (typing, a value set as by a user, cut, paste, clear); undoing again redoes it.
// Setting the text from code forgets it. Cut, paste, clear and undo are refused by a read-only
// box; the changes they make notify the parent as typing does. Cut and copy need the clipboard,
// which a box opens for itself; while another window holds it they do nothing (cut keeps the
// text).
#pragma once

#include "host/ui/message.h"

namespace host::msg {
constexpr MessageId kEditCanUndo = 0x00C6;  // answers 1 when there is a step to undo
constexpr MessageId kEditUndo = 0x00C7;     // answers 1 when it undid
constexpr MessageId kEditEmptyUndoBuffer = 0x00CD;
constexpr MessageId kCut = 0x0300;
constexpr MessageId kCopy = 0x0301;
constexpr MessageId kPaste = 0x0302;
constexpr MessageId kClear = 0x0303;
constexpr MessageId kUndo = 0x0304;  // as kEditUndo
}  // namespace host::msg
