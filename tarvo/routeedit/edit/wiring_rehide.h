// Redrawing the hidden-line breaks under the wiring joined at a part after a commit: equipment
// (and slope symbols) that wiring pieces pass over get their breaks again. Main thread only.
#pragma once

#include "host/db/ids.h"

// The breaks of the first equipment touching the part under each wiring piece of its wiring
// groups that touches it and lies at least as high (whole units), of the further equipment and the
// first "RBS" wiring fitting such a piece touches; then the breaks at the slope symbols among the
// wiring fittings touching the part.
// Called by the route move's rebuild of a moved wiring piece (RefitMovedPiece, piece_refit.cpp).
void RehideWiringAroundPart(host::ObjectId group, host::ObjectId part);

// A route part's size value as the hidden-line order compares it: its S401.
double GetPartSizeValue(host::ObjectId part);

// The breaks at the slope symbols among the first count parts (names "RBS"): each wiring piece
// of the group joined to such a symbol is broken again under the slope symbols and the equipment
// of the group joined to it.
void RehideAtSlopeSymbols(host::ObjectId group, int count, const host::ObjectIdList& parts);
