// The equipment palette's drag access: what a follower of its placement drags (equipment and the
// route parts placed through it) reads of it and sets.
#pragma once

#include "tarvo/common/windows/drag_palette_access.h"

#include <memory>

namespace tarvo::equipment {

// Reads the current equipment palette at every call; answers empty while none exists.
std::unique_ptr<DragPaletteAccess> MakeKikiDragAccess();

}  // namespace tarvo::equipment
