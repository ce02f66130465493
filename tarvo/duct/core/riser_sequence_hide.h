// The hidden lines around a riser sequence at the start of a route: a piece, a riser-top symbol
// (RBST), a slope symbol (RBSL) and a piece again, redone so that the lower parts pass under the
// upper ones. Main thread only.
#pragma once

#include "host/db/ids.h"

// Only for a route whose first four pieces are of the detailed kinds 1, 52, 51 and 1: the hidden
// lines around pieces 2 to 4 are recomputed, and then, with a and b the S401 heights of pieces 2
// and 3, the lower parts are cut under the upper ones (a > b: 2 under 3, 1 under 2, 1 under 3,
// 1 under 4; otherwise 3 under 2, 2 under 1, 3 under 1, 4 under 1). The engine's count of
// sequences processed goes up by one. Nothing for any other route.
void DuctCore_HideRiserSequence(const host::ObjectIdList& pieces);
