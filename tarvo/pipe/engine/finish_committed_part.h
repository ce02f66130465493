// The finish of a part just committed for the drawn route: a fitting from a programmed drawing is
// marked as one, other fittings get the customer's part numbers, and a header the route was
// started from is switched to the view or mirror image that matches the first pipe drawn from it.
// Main thread only.
#pragma once

#include "host/db/ids.h"

struct dragdata;
class CPipeView;

// Finishes part (after its records were written). part is replaced in place by the rebuilt piece
// when the header step rebuilds it.
void PipeComn_FinishCommittedPart(dragdata* drag, host::ObjectIdList& placed, CPipeView* palette,
                                  host::ObjectId& part);

// The header step alone: header's drawing switched for piece. True when the header changed.
bool PipeComn_TurnHeaderForPiece(host::ObjectId header, host::ObjectIdList& placed,
                                 CPipeView* palette, host::ObjectId& piece);
