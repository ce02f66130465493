// The code layers of a part block drawn from DXF data moved onto the program's layers, and the
// line weights of a placed part's block. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace host {
class Entity;
}

// Every entity of the block definition: layer "1" is erased in double-line drawing, "2" in
// single-line drawing; "11" (points only) goes to the connection layer, "13" hidden, "14" sub
// hidden, "8" maintenance, "9" others, "6" arrangement, "3" centre line; "1", "2", "4", "5", "7",
// "10", "12", "15" to the current layer and colour with the route line weight (double-line) or
// the current one; "16" to the fine-line layer with line weight 15 and the current colour; any
// other layer is made when missing and taken by layer. mode is not read. 0; -1 when the block
// cannot be opened.
int PipeComn_RelayerPartBlock(host::ObjectId block, int mode, bool doubleLine);

// Line weight 0 for every entity of the reference's block definition (the reference need not be
// in the drawing). 0; -1 for no block reference (any other entity counts as none) or a block that
// cannot be opened.
int PipeComn_SetBlockLineWeightZero(const host::Entity* reference);
