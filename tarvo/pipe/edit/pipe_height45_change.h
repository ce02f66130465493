// The height change of a selection of pipe route parts whose new level is reached through
// 45-degree rises instead of vertical ones: the pipe height change with the 45-degree level
// change at the first fitting of the moved stretch, as one undo step. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// height: the new height; located: the picked piece (the first gives the height reference
// $TCB), picked at points[0]; parents: the moved stretch in route order from the fitting that
// joins it to the parts keeping their height, branches: those parts (both changed in place);
// freeAngle non-zero lets the slope take any angle (the whole first piece becomes the slope).
void PipeComn_PipeHeight45Change(double height, host::ObjectIdList located,
                                 std::vector<host::Point3d> points, host::ObjectIdList* parents,
                                 host::ObjectIdList* branches, int freeAngle);
