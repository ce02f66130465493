// The block of a route symbol drawn as a half circle: the arc, its hidden-line outline and end
// ticks, and its two connection points, with a reference to it. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

namespace host {
class BlockReference;
}

namespace tarvo::routeedit {

// The uniform scale of the fitting being rebuilt; 0 while no fitting rebuild runs. The fitting
// rebuild sets it around each fitting.
extern double FittingRebuildScale;

}  // namespace tarvo::routeedit

// Makes a new "RBL-" block in the working drawing whose base point is the middle of a 180-degree
// arc of radius from startDeg (normalised), and a reference to it at insertion that is not in the
// drawing (the caller owns it). With a fitting rebuild running the reference takes its scale and
// the end points are scaled with it. end1 and end2 come in relative to the insertion point and go
// out in drawing coordinates. 0; -1 when no free name is found, the block table cannot be opened
// or the reference cannot be made (the new block is erased again then).
int MakeHalfCircleBendBlock(host::BlockReference** reference, const host::Point3d& insertion,
                            double radius, double startDeg, host::Point3d& end1,
                            host::Point3d& end2);
