// The 45-degree level change: the 90-degree fitting where a pipe route's vertical starts turned
// into a 45-degree fitting with a sloped piece after it and a second 45-degree elbow where the
// slope meets the new height, or, where the slope does not fit, the route's second fitting
// replaced too and the piece between them made the slope. The rest of the route is handed to the
// level regeneration. Refusals are said on the command line and change nothing. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

class CPipeRoot;

namespace tarvo::pipe {

// height the target height; moved and picks the moved piece and the point picked on it (first
// elements); chain the first fitting, the piece after it, the second fitting and the piece
// beyond (shortened as parts are replaced); candidates where the parts joined to the first
// fitting are looked for; through (low byte) asks for the through form; results, when given,
// gets the new piece of a chain shorter than three parts. 0; -1 when the material drawing of a
// route-mark slope piece cannot be had (the drawing as it was).
int MakeLevelChange45(const CPipeRoot& root, double height, host::ObjectIdList moved,
                      std::vector<host::Point3d> picks, host::ObjectIdList* chain,
                      host::ObjectIdList* candidates, int through, host::ObjectIdList* results);

}  // namespace tarvo::pipe
