// The duct height change whose new level is reached through 45-degree rises: for round duct
// runs, the stretch height change with 45-degree offsets. Main thread only; never while a drag
// runs.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// shapeFlag 0 (round) moves the stretch listA (route order, from the elbow or tee that joins it
// to listB, the parts keeping their height) from the height of picked[0], picked at points[0],
// to newHeight; a rectangular duct (shapeFlag 1) changes nothing. The result is that of
// DuctCore_ChangeStretchHeight (0 done, negative or the stretch class when nothing changed).
int DuctCore_ChangeDuctHeight45(int shapeFlag, double newHeight, host::ObjectIdList picked,
                                std::vector<host::Point3d> points, host::ObjectIdList& listA,
                                host::ObjectIdList& listB);
