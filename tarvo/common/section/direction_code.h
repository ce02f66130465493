// The direction of a linked section as a palette's direction combo shows it: a letter or an
// arrow, turned into the code the section routines use.
#pragma once

#include <string>

namespace host {
class WindowHandle;
}

namespace tarvo {

// "↑" or "A" gives "A", "←" or "B" "B", "↓" or "C" "C", "→" or "D" "D"; any other text, the empty
// one included, "F". The arrows are the plug-in's texts 604 to 607.
std::wstring DirectionCodeOf(const std::wstring& text);

}  // namespace tarvo

// Reads the text of the dialog's control and turns it into a direction code, written to code and
// returned. A dead dialog or a missing control reads as an empty text ("F").
std::wstring KxceComn_GetDirectionCode(const host::WindowHandle& dialog, int controlId,
                                       std::wstring& code);
