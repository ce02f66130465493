// The swatch colour of a colour index as the colour-index palette gives it: 1-9 the standard
// colours, 10-249 24 hues of 15 degrees in ten shades, 250-254 greys, 255 white.
#pragma once

#include "host/ui/geometry_px.h"

#include <optional>

namespace kxec {

// nullopt for 0 and indices outside 1-255: those have no swatch.
std::optional<host::Rgb> SwatchColour(int index);

}  // namespace kxec
