// The colour swatch of the equipment page: a button face in the part colour with a raised or
// sunken edge by its pressed state, and a dotted mark in the inverse colour while it has the focus.
#pragma once

#include "host/ui/geometry_px.h"

namespace host {
class Canvas;
}

namespace tarvo::bar {

constexpr int kColorSwatchId = 12059;

// Paints the swatch over client (the control's client rectangle). The canvas's text and
// background colours are set to the inverse and the swatch colour while painting and are
// restored afterwards, as are its pen and brush.
void PaintColorSwatch(host::Canvas& canvas, const host::RectPx& client, host::Rgb color,
                      bool pressed, bool focused);

}  // namespace tarvo::bar
