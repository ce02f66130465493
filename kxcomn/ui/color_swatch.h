// The face of a colour swatch button: the colour, a raised or sunken edge by the pressed state
// and, while it has the focus, a dotted mark in the inverse colour.
#pragma once

#include "kxcomn/export.h"

#include "host/ui/geometry_px.h"

namespace host {
class Canvas;
}

namespace kxcomn {

// Paints the swatch over client (the control's client rectangle). The canvas's text and
// background colours are set to the inverse and the swatch colour while painting and are
// restored afterwards, as are its pen and brush.
KXCOMN_API void PaintColorSwatch(host::Canvas& canvas, const host::RectPx& client, host::Rgb color,
                                 bool pressed, bool focused);

}  // namespace kxcomn
