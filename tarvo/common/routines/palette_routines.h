// Helpers that drive the route palettes and their controls from the shared routines. Main thread
// only.
#pragma once

#include "host/ui/window_handle.h"

#include <string>

// Selects the combo box item equal to text; when there is none, "A", "B", "C" or "D" select the
// arrow "↑", "←", "↓" or "→" instead. Otherwise the selection stays. True when an item was
// selected.
bool KxceComn_SelectDirectionItem(host::WindowHandle dialog, int comboId, const std::wstring& text);

// Hides each route palette with a window whose bit is set: 0x01 pipe, 0x02 duct, 0x04 wiring,
// 0x08 cable rack, 0x10 flexible pipe, 0x20 conduit, 0x40 box route, 0x80 flexible duct. A palette
// never opened, or not shown, is left as it is.
void KxceComn_HideDialogViews(unsigned bits);
// Mirrors a check state into a route palette: kind 2 the pipe palette's box 352, 4 the duct
// palette's box 412, 8 the box-route palette's box 352. When the palette and the box exist and
// the box's state differs, the box takes the state and the palette hears the box's click, as from
// the box itself (synchronously). Other kinds, and an equal state, change nothing.
void KxceComn_SetPaletteCheck(int paletteKind, int checkState);

// Shows the attributes of the part table partFile (an empty name clears the grid) in the
// attribute grid of the parts palette, option passed on to the grid. False when the palette or
// its attribute grid does not exist.
bool KxceComn_ShowPartAttributes(const std::wstring& partFile, int option);
