// The items of a combo box as texts, and the copy of one combo box's items into another: the main
// dialog bar and the route palettes show each other's lists. Main thread only.
#pragma once

#include "host/ui/window_handle.h"

#include <string>
#include <vector>

namespace tarvo::bar {

// The item texts of a combo box, in order; empty for a null window.
std::vector<std::wstring> ComboItems(host::WindowHandle combo);
// The item's text; empty for a bad index.
std::wstring ComboItemText(host::WindowHandle combo, int index);
// The current index; -1 for none or a null window.
int ComboSelection(host::WindowHandle combo);
// Empties the bar combo box, appends every item of the palette's one in order and selects the
// palette's current index. Nothing when either is missing.
void CopyComboItems(host::WindowHandle barCombo, host::WindowHandle paletteCombo);

}  // namespace tarvo::bar
