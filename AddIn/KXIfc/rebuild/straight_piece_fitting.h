// A straight route piece fitted to the parts it meets: its ends moved onto their connection
// points, its length measured to their insertion points, its block rebuilt by the main plug-in.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxifc {

// The piece's ends fitted to one or two neighbours (more leave the points as they are; the block
// is still rebuilt and the length written). S304 becomes the distance between the length points
// (2 decimals). false when the piece has not two connection and two length points.
bool FitStraightPieceToNeighbours(host::ObjectId piece, const host::ObjectIdList& neighbours);

// The insertion point of a block reference; the origin for anything else.
host::Point3d InsertionPointOf(host::ObjectId part);

}  // namespace kxifc
