// Helpers that drive controls of the route palettes from the shared routines. Main thread only.
#pragma once

#include "host/ui/window_handle.h"

#include <string>

// Selects the combo box item equal to text; when there is none, "A", "B", "C" or "D" select the
// arrow "↑", "←", "↓" or "→" instead. Otherwise the selection stays. True when an item was
// selected.
bool KxceComn_SelectDirectionItem(host::WindowHandle dialog, int comboId, const std::wstring& text);
