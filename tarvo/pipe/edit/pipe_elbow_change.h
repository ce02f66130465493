// The elbow change of the pipe edit engine: a picked 90-degree level change of a pipe route
// turned into a 45-degree one, between a suspension and a resumption of 3D updates; and the same
// for the route drawing, at the last part it drew. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// The 45-degree level change at height of the located piece (picked at the first point), the
// parent set its route chain and the branch set the parts joined to it; through (low byte) asks
// for the through form.
void PipeComn_PipeElbowChange(double height, host::ObjectIdList located,
                              std::vector<host::Point3d> points, host::ObjectIdList* parents,
                              host::ObjectIdList* branches, int through);

namespace tarvo::pipe {

// The level change at the drawn route's last piece: the fitting it was drawn from turned to 45
// degrees, the through form at height; made gets the piece that takes the last one's place. 0
// done; -1 when no fitting starts the piece or nothing was made.
int MakeLevelChange45AtLast(host::ObjectId last, double height, host::ObjectId& made);

}  // namespace tarvo::pipe
