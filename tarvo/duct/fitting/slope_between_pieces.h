// The slope of a straight route piece laid between two other pieces, set in the linked plan of
// the drawing worked in: its centre level, plan length and slope from the neighbours' levels and
// positions, and the piece rebuilt between them. Main thread only.
#pragma once

#include "host/db/ids.h"

// In the linked document of the current one (locked and made current for the call): with x, y
// and z mapped to their plan objects, sets S401, S304 and S402 of x from the levels of y and z
// and the plan distance between their insertion points, rebuilds x between y's connection point
// nearest to x and the insertion points of z and y, and queues the three for the 3D view. 0; -1
// and nothing changed without a linked document, when one of them has no plan object, or when
// x has fewer than two connection or length points.
int DuctCore_SetSlopeBetweenPieces(host::ObjectId x, host::ObjectId y, host::ObjectId z);

// Sets the slope of fitting from its neighbours when it runs at a slant in plan (its direction
// from its first two connection points, rounded to three decimals, none of 0, 90, 180, 270): the
// element before it in routeIds (the first element when it is first or absent) and other.
// Nothing for a fitting with fewer than two connection points or an empty route.
void DuctCore_SetSlopeFromNeighbours(host::ObjectId fitting, host::ObjectId other,
                                     const host::ObjectIdList& routeIds);
