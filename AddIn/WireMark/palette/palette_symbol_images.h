// The palettes' symbol images drawn at the size of a symbol button: the pattern palette's from the
// sort-order file (or, when it names none that exists, every DXF or KXF drawing of the symbol
// folder), the stamp palette's from every such drawing.
#pragma once

#include "host/ui/window_handle.h"

namespace wiremark {

// Refills SymbolImagesOf(false); nothing without a system folder. The number of images made.
int BuildPatternPaletteImages(host::WindowHandle firstButton);
// The stamp palette's: every DXF or KXF drawing of the symbol folder, into SymbolImagesOf(true).
int BuildStampPaletteImages(host::WindowHandle firstButton);

}  // namespace wiremark
