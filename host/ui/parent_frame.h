// The frame window a window sits in, as palettes and dialogs ask when they show or hide
// themselves together with their frame.
#pragma once

#include "host/export.h"
#include "host/ui/window_handle.h"

namespace host {

// The nearest window above window that is bound to a frame (a FrameWindow or the MiniFrame a
// floating bar sits in). Above a child window is its parent; above a top-level window, its owner.
// The window itself is never its own frame. Null when none is found, or for a null or dead window.
HOST_API WindowHandle ParentFrame(WindowHandle window);

}  // namespace host
