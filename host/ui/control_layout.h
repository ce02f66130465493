// Laying a window's controls out again at run time: showing or hiding a set of them, moving a set
// by an offset or to a row, and giving a window another height. For dialogs that show one of
// several control groups by the way they were opened. Each control is found among the parent's
// children by its id; an id no child has is passed over, as a template without that control
// would leave it.
#pragma once

#include "host/export.h"
#include "host/ui/window_handle.h"

#include <span>

namespace host {

// Shows (show) or hides every child of parent with one of the ids; the number of children found.
HOST_API int ShowControls(WindowHandle parent, std::span<const int> ids, bool show);

// Moves every child of parent with one of the ids by dx, dy pixels, its size kept; the number of
// children moved.
HOST_API int MoveControlsBy(WindowHandle parent, std::span<const int> ids, int dx, int dy);

// Moves every child of parent with one of the ids so that its top edge is at y (parent client
// pixels), its x position and size kept; the number of children moved.
HOST_API int MoveControlsToTop(WindowHandle parent, std::span<const int> ids, int y);

// Gives the window (frame included) the height, its position and width kept; false for a dead
// window or a negative height.
HOST_API bool SetWindowHeight(WindowHandle window, int heightPx);

}  // namespace host
