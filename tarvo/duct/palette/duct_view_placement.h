// Placement geometry of the hopper incline and the palette's size and length handling: the
// offsets of the hopper across the route for each hopper kind and the two end points of a part.
// The end-segment length and the duct pick live with the other picks (duct_view_picks.h).
#pragma once

#include "tarvo/duct/palette/duct_view_picks.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The hopper's insertion point and side offsets for the incline, with the process-wide hopper
// kind m. side is the plan alignment (0 centred, 1 and 2 flush), lengthA the hopper's plan
// length, lengthB the reducer length, directionDeg the run's plan direction; s0, s1 and s2 are
// the elbow's H2, its D2 and the straight duct's W. Outputs a step does not reach keep the
// caller's values (side 0 leaves both offsets and their angles alone); angles in [0, 360).
void DuctView_CalcInclineOffsets(int side, double lengthA, double lengthB, double directionDeg,
                                 double s0, double s1, double s2, const host::Point3d& base,
                                 double& halfB, double& offsetQ, double& angleQDeg, double& offsetR,
                                 double& angleRDeg, host::Point3d& point, host::Point3d& pointCopy);

// The world positions of the point entities of the part's block on KXLENGTH_LAYER (lengthLayer)
// or KXCONECT_LAYER: the first two go to first and second. 0 without a point, 1 with one, 3 with
// two or more; the outputs a count does not reach are left alone.
int DuctView_GetEndPoints(host::ObjectId part, bool lengthLayer, host::Point3d& first,
                          host::Point3d& second);
