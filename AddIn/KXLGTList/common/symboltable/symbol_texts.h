// Straightening the single-line texts of a symbol picture's block: texts turned away from the
// reference angle are set upright, and those that overlap the symbol's graphics are moved to a
// corner of them, so that the picture in the table stays readable.
#pragma once

#include "host/db/ids.h"

namespace symboltable {

// block is the picture's own block definition; angleDeg minus the symbol's rotation in the
// drawing, in degrees. Texts lying wholly inside or wholly outside the graphics keep their
// place; the first overlapping text hangs below the lower-left corner, the second sits on the
// lower-right, the third on the upper-left and any further one left of the lower-left corner.
void StraightenSymbolTexts(host::ObjectId block, double angleDeg);

}  // namespace symboltable
