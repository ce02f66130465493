// The pattern palette's symbol images: the symbols of the sort-order file (or, when it names none
// that exists, every DXF or KXF drawing of the symbol folder) drawn at the size of a symbol button.
#pragma once

#include "host/ui/window_handle.h"

namespace wiremark {

// Refills SymbolImagesOf(false); nothing without a system folder. The number of images made.
int BuildPatternPaletteImages(host::WindowHandle firstButton);

}  // namespace wiremark
