// The start of a new flexible-duct route from a picked straight piece, and the length items of a
// route's straight pieces. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrag;
class CKDuctView;
struct dragdata;

// The piece is the first object the drag has picked (nothing without one). start and base get
// where the route leaves the piece: the foot of the drag's base point on the piece's axis, moved
// to an end by the piece's neighbours in its route group: with flag set, a piece free at one end
// starts there (the far end from a neighbour at the other); a piece with one neighbour starts at
// the end away from it; a piece in no group at the end nearer the foot (the second on a tie).
// Then the first preview, kind 1 (a tee at the foot) when the piece is joined at both ends or
// flag is clear, else kind 0, through start, the ends, base and the cursor. 0.
int KDuctCore_StartFromPiece(int flag, dragdata* data, host::Point3d& start, CDrag* drag,
                             CKDuctView& palette, host::Point3d& base,
                             const host::Point3d& cursor);

// S304 of every "RT" piece of the route: the distance of its two connection points, each moved
// to the insertion point of the route group's block connected there, rounded half up; the end
// piece of a rectangular route in a section drawing is lengthened or shortened by half its height
// when it runs up or down, with its plan counterpart. Nothing when no piece is in a route group.
void KDuctCore_WritePieceLengths(const host::ObjectIdList& pieces);
