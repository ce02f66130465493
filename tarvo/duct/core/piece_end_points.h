// Points of a drag that starts on a straight route piece: where the drag's cursor meets the
// piece's line, and which end of the piece the new duct does not start from. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

struct dragdata;

// The foot of the perpendicular from the drag record's cursor point onto the line A-B, both lines
// taken without end in the plan: the line through A and B is crossed with the line from the
// cursor to the point 100 away at the direction from B to A plus 90 degrees. The cursor point
// itself when the host finds no crossing (A and B coincide). Returns 0; -1 with result untouched
// when there is no drag record.
int DuctCore_GetCornerIntersection(host::Point3d& result, const dragdata* drag,
                                   const host::Point3d& a, const host::Point3d& b);

// The end of piece the new duct does not start from, given the distances from the drag start to
// the first and the second end: without route pieces picked into the duct palette, the second end
// when the first is not farther, else the first; with picked pieces, the second end when nothing
// is connected at the first end and (something is at the second, or the first is not farther),
// else the first.
void DuctCore_GetPieceFarEnd(host::ObjectId piece, const host::Point3d& first,
                             const host::Point3d& second, double firstDistance,
                             double secondDistance, host::Point3d& farEnd);

// The end of piece that a route continues from: without route pieces in the duct palette, endA
// when x > y, else endB. Otherwise the blocks connected at each end are counted (within the
// route group of the palette's last piece, else among the palette's pieces): endB when nothing
// is connected at endA and something is at endB or x <= y, else endA.
void DuctCore_ChooseConnectedEnd(host::ObjectId piece, const host::Point3d& endA,
                                 const host::Point3d& endB, double x, double y, host::Point3d& out);
