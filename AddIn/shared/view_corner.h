// Where the add-ins' modeless windows open: at the top-left corner of the active drawing view, so
// that they cover as little of the drawing as they can.
#pragma once

#include "host/ui/window_handle.h"

namespace kxaddin {

// Moves the window, keeping its size, so that its top-left corner lies on the active drawing
// view's; nothing without a view or for a null window.
void MoveToViewCorner(host::WindowHandle window);

}  // namespace kxaddin
