// The colour swatch of the equipment page: a button face in the part colour with a raised or
// sunken edge by its pressed state, and a dotted mark in the inverse colour while it has the focus.
#pragma once

#include "kxcomn/ui/color_swatch.h"

namespace tarvo::bar {

constexpr int kColorSwatchId = 12059;

// The swatch is painted as the suite's colour button paints its face.
using kxcomn::PaintColorSwatch;

}  // namespace tarvo::bar
