// Contrast between colours as the web's accessibility guidelines measure it (relative luminance
// of sRGB), and the nearest colour of the same hue that stands out from a background: a plot on
// white paper draws a light layer colour darker so that it still reads.
#pragma once

#include "host/export.h"
#include "host/ui/geometry_px.h"

namespace host {

// The relative luminance of an sRGB colour: 0 for black to 1 for white.
HOST_API double RelativeLuminance(Rgb color);

// (lighter + 0.05) / (darker + 0.05) of the two luminances: 1 for equal colours, 21 for black on
// white.
HOST_API double ContrastRatio(Rgb a, Rgb b);

// color when it reaches ratio against background; otherwise the colour of the same hue and
// saturation darkened (on a background lighter than middle grey) or lightened (on a darker one)
// just far enough to reach it: black or white when even they cannot.
HOST_API Rgb WithContrast(Rgb color, Rgb background, double ratio);

}  // namespace host
