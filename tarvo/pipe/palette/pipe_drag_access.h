// The pipe palette's drag access: what a follower of its route drags reads of it.
#pragma once

#include "tarvo/common/windows/drag_palette_access.h"

#include <memory>

namespace tarvo::pipe {

// Reads the live pipe palette at every call; answers empty while no palette exists.
std::unique_ptr<DragPaletteAccess> MakePipeDragAccess();

}  // namespace tarvo::pipe
