// The colour index (1-255) that stands closest to an RGB colour, as colour pickers reduce true
// colours to an index.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"

namespace host {

// The index whose standard colour (AciToRgb) equals color, else the one nearest by squared RGB
// distance; among equals the lowest index.
HOST_API int NearestColorIndex(Rgb color);

}  // namespace host
