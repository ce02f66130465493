// The 16-pixel pictures of the layer-set dialog's three picture buttons, drawn in code: an open
// folder (open a file), a diskette (save) and two frames (extract into a new drawing).
#pragma once

#include "host/ui/icon.h"

namespace kxxref {

enum class ButtonPicture { OpenFolder, Diskette, TwoFrames };

// A new icon of the picture; the caller destroys it (host::DestroyIcon).
host::IconHandle MakeButtonPicture(ButtonPicture picture);

}  // namespace kxxref
