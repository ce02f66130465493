// Selecting a host font on a cairo context, shared by measuring and rendering so both agree.
#pragma once

#include "host/ui/painting.h"

#include <cairo.h>

namespace host::detail {

// Sets family, slant, weight, size and the fixed rendering options (grey antialiasing, no hinting
// of outlines, advances rounded to whole pixels) on cr.
void SelectFont(cairo_t* cr, const Font& font);

// The em size in pixels a font spec asks for (see FontSpec::height).
double EmSizePx(const FontSpec& spec);

// Has cairo's and fontconfig's font caches released at the program's exit (once; SelectFont asks).
void ReleaseFontCachesAtExit();

}  // namespace host::detail
