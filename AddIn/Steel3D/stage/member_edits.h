// Two edits of a structural member already drawn: its end offsets, and its cut by a plane.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Mode 1 sets the start offset to the distance, 2 the end offset, 3 the start offset to minus
// the distance and the end offset to the distance. 0; -1 when the object cannot be opened for
// writing, -2 when it is not a structural member, -3 for any other mode (the member unchanged).
int Steel3D_SetMemberEndOffsets(int mode, host::ObjectId member, double distance);
// Cuts the member with the plane through the point with the normal at end 1 (its start), end 2
// (its end) or, for any other end, the end nearer the plane. False when the object cannot be
// opened or is not a structural member, and when the host refuses the cut.
bool Steel3D_CutMemberByPlane(host::ObjectId member, const host::Point3d& point,
                              const host::Vector3d& normal, int end);
