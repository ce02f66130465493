// The duct palette's drag access: what a follower of its route drags reads and sets of it.
#pragma once

#include "tarvo/common/windows/drag_palette_access.h"

#include <memory>

namespace tarvo::duct {

// Reads the live duct palette at every call; answers empty while no palette exists.
std::unique_ptr<DragPaletteAccess> MakeDuctDragAccess();

}  // namespace tarvo::duct
