// Where every dialog of the calculation add-in opens: its top-left corner on the top-left corner
// of the host's active drawing view, its size kept.
#pragma once

#include "host/ui/window_handle.h"

// Nothing when there is no view or no window.
void CalComn_PlaceAtViewCorner(host::WindowHandle window);
