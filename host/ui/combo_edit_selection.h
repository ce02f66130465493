// The selection in the edit part of an editable combo box. As on the platform, the edit part's
// whole text is selected when the box takes the focus and when an entry is chosen from its list;
// typing or setting the text leaves the caret at the end with nothing selected. A drop list keeps
// no edit selection.
#pragma once

#include "host/ui/framework.h"

namespace host::msg {

// wParam, lParam: int* start and end (either may be null); answers MakeLParam(start, end).
constexpr MessageId kComboGetEditSel = 0x0140;
// lParam: MakeLParam(start, end); a start of -1 removes the selection (the caret stays at its
// end), an end of -1 selects to the end of the text. Answers 1, or kControlError for a drop list.
constexpr MessageId kComboSetEditSel = 0x0142;

}  // namespace host::msg
