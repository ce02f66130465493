// Redrawing the hidden-line breaks under the wiring joined at a part after a commit: equipment
// (and slope symbols) that wiring pieces pass over get their breaks again. Main thread only.
#pragma once

#include "host/db/ids.h"

// The breaks of the first equipment touching the part under each wiring piece of its wiring
// groups that touches it and lies at least as high (whole units), of the further equipment and the
// first "RBS" wiring fitting such a piece touches; then the breaks at the slope symbols among the
// wiring fittings touching the part.
void RehideWiringAroundPart(host::ObjectId group, host::ObjectId part);

// A route part's size value as the hidden-line order compares it: its S401.
double GetPartSizeValue(host::ObjectId part);

namespace tarvo::routeedit {

// The breaks at slope symbols among the listed parts: the route-piece redraw services register it.
using SlopeSymbolRehide = void (*)(host::ObjectId group, int count, const host::ObjectIdList& parts);
void RegisterSlopeSymbolRehide(SlopeSymbolRehide rehide);

}  // namespace tarvo::routeedit
