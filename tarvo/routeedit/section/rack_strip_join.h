// Rack strips re-made so that they reach their neighbours' section pieces: a strip piece made
// along a line with its length points, and a strip piece re-made from its ends to the connection
// points of a neighbour's section piece. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::section::rack {

// A new strip along start->end with the length points m0 and m1, for a strip piece (a block
// named "RTM…"), in that piece's layer and colour; length is |m0 m1| rounded half up. The
// result, a new strip or none, is hidden under the parts of the builder's view letter. Always 0;
// piece is null when part is no strip piece or the strip could not be made.
int MakeRackStripPiece(host::ObjectId part, const host::Point3d& start, const host::Point3d& end,
                       const host::Point3d& m0, const host::Point3d& m1, double size,
                       host::ObjectId& piece, double& length, int angleMark);

// Re-makes the strip piece so that it reaches the section piece's connection points, by the
// number of its free ends: 0 with the new strips (the piece erased and they in its route group
// with its records, S304 each strip's length); -1 when no strip was made.
int JoinRackStripToSection(host::ObjectId piece, host::ObjectId section,
                           host::ObjectIdList& newPieces, double size, int angleMark);

// Whether part is equipment (kind 0) and piece a straight piece (kind 1) whose first two
// connection points run at 90 or 270 degrees.
bool IsEquipmentOnVerticalPiece(host::ObjectId part, host::ObjectId piece);

}  // namespace tarvo::section::rack
