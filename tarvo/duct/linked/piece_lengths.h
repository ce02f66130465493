// The length S304 of straight route pieces, and the heights and signed lengths that the plan
// counterparts of a route drawn in a linked section drawing take from it: a vertical section
// piece stands for a rise or a drop in the plan. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

// Writes S304 of the piece as a whole number (rounded half up): for a round piece the distance
// between its two connection points; for a rectangular one the distance between the insertion
// points of the symbol blocks among candidates connected at its ends, an end without one counting
// at its connection point. Nothing for a piece with fewer than two connection points.
void DuctCore_SetPieceLength(host::ObjectId piece, const host::ObjectIdList& candidates);

// After a route was drawn in a section drawing (parts in route order): corrects the plan
// counterparts of its straight pieces. A vertical rectangular piece between two symbol blocks
// gets a signed S304 by the heights of the blocks' counterparts, the piece before final equipment
// half the duct height more or less, the piece after first equipment a lowered S401 (and SELV
// with elevations shown). Nothing in any other drawing, without a route group or for pieces
// without two connection points.
void DuctCore_FixSectionHeights(const host::ObjectIdList& parts);
