// Index colours (1-255) as the drawing format defines them, in 8-bit RGB.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"

namespace host {

// The standard colour of an index: 1 red ... 7 white, 8 and 9 greys, 10-249 the hue wheel in
// five shades each with a paler partner, 250-255 greys. 0, 256 and values outside give white,
// the colour of index 7.
HOST_API Rgb AciToRgb(int aci);

}  // namespace host
