// The revision of the virtual grid that the steel dialogs show their parameter lists in, an
// option of one grid that its owner switches on after making it. Against the grid's own ways: a
// cell that is not fixed is painted in the window colour, in the button-face colour only when the
// owner's answer to the cell's preceding data request set kCellFlagButtonFace (the read-only bit
// plays no part); cell clicks and double clicks are never notified, whatever their switches say;
// a click in a check box is notified as a data request (GVN_GETCELLDATA); Tab and Shift+Tab move
// the focus cell without a notification; and notifications the grid gets back from its parent
// (an in-place editor's end of edit or Tab) are left to the parent. Main thread only.
#pragma once

#include "kxcomn/export.h"

class CVirtualGridCtrl;

namespace kxcomn {

// The owner's answer that asks for the button-face background in the steel dialogs' grid.
inline constexpr unsigned char kCellFlagButtonFace = 0x2;

// Switches the revision on or off for the grid; a grid starts without it and forgets it when it
// is destroyed.
KXCOMN_API void SetSteelGridRevision(const CVirtualGridCtrl& grid, bool on);
KXCOMN_API bool IsSteelGridRevision(const CVirtualGridCtrl& grid);

}  // namespace kxcomn
