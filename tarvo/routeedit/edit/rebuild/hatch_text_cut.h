// The cut of a duct piece's hatching around its first three texts once its notes are back: a
// rebuild draws the hatching whole while the notes are away, so the lines crossing the notes'
// clearance boxes are cut afterwards. Main thread only.
#pragma once

#include "host/db/ids.h"

// Cuts the hatch lines (KX_DUCT_HATCHING members) of the part's block around the clearance
// boxes of the block's first three texts: each such line is replaced by its pieces outside the
// boxes, on its layer, with its hatching marker. The number of hatch lines afterwards; -1 when
// the part is no readable block reference. Nothing changes without a hatch line or a text.
int CutDuctHatchAroundTexts(host::ObjectId part);
