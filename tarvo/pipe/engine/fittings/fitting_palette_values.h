// The pipe palette's values the fitting insertions read, taken through the palette's registered
// reads; without a palette (or before it registered) none. Main thread only.
#pragma once

#include "tarvo/pipe/engine/fittings/covers.h"
#include "tarvo/pipe/engine/fittings/prog_elbows.h"

#include <optional>

class CPipeView;

namespace tarvo::pipe {

// The live palette when null is given.
std::optional<ElbowPaletteValues> ElbowPaletteValuesOf(CPipeView* palette);
// Defaults (bend kind 0: no covers) without a palette.
CoverPaletteValues CoverPaletteValuesOf(CPipeView* palette);
// Whether the palette's bend kind is one of the wye kinds that take covers.
bool TakesCoversNow(CPipeView* palette);

}  // namespace tarvo::pipe
