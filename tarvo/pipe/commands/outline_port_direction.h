// The direction a part's port leaves in, read from the part's drawing: the member line through
// the port and the side of it on which the part's hidden-line outline lies. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CPipeView;

// With a line of the part (on its own layer or on layer "0") through point (within 0.5), the
// direction (radians) a quarter turn off that line toward the side of it the part's hidden-line
// outline holds (with no outline, the quarter turn to the left) goes to direction; direction is
// left alone without such a line. False only when the part cannot be opened.
bool CPipeView_GetOutlinePortDirection(CPipeView* palette, host::ObjectId part,
                                       const host::Point3d& point, double& direction);
