// Centring a window over another, as dialogs open over the frame they belong to.
#pragma once

#include "host/export.h"
#include "host/ui/window_handle.h"

namespace host {

// Moves window, keeping its size, so that its centre lies on the centre of over's window
// rectangle (halves rounded down); a child window is placed in its parent's client coordinates.
// False, nothing moved, when either window is dead.
HOST_API bool CentreWindowOver(WindowHandle window, WindowHandle over);

}  // namespace host
