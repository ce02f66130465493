// Dividing a drawn pipe route piece into pieces of a given length with the material's joint
// symbol at each division point. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::pipe {

// The division points from `from` toward `to` every `length`, as long as they lie on the
// segment (within 0.1, so a far end at an exact multiple is one). A length of 0 or less divides
// nothing (a length of 0 would divide at the start for ever).
std::vector<host::Point3d> DivisionPoints(const host::Point3d& from, const host::Point3d& to,
                                          double length);

// Divides the piece from the end nearer `toward` every `length`: a joint symbol with its
// records at every division point, added to the piece's group, and the piece split there. The
// number of joints placed; the division stops at a joint that cannot be made.
int DividePipePiece(host::ObjectId piece, const host::Point3d& toward, double length);

// KX_PIPE_PARTITION: asks for the piece (Enter or "M" starts the partition change), the end to
// start from and the length, then divides that one piece.
void PipeView_PipePartition();

}  // namespace tarvo::pipe
