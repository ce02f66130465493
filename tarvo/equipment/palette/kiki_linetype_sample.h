// The picture of a linetype definition that the palette's linetype combo shows.
#pragma once

#include "host/ui/geometry_px.h"

#include <string_view>

namespace host {
class Canvas;
}

// Fills rect white, then draws the dash list of the definition text (its fields after the first
// ",", the whole text without one) in black 1 pixel wide along y = rect.bottom / 2 from left + 3
// to right - 3, repeating it. A dash list that moves on by nothing in a whole pass draws a solid
// line. The canvas's pen, brush and background colour are kept.
void DrawLinetypeSample(const host::RectPx& rect, host::Canvas& canvas,
                        std::wstring_view definition);
