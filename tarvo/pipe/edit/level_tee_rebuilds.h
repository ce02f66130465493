// The tee rebuilds of the level regeneration: a tee whose run and branch end up at different
// heights becomes a level-change tee ("RBSTU") with a riser symbol and a level-change elbow
// ("RBSLU") on the branch height, and a level-change tee whose sides meet at one height again
// becomes a plain tee. New parts are placed before the old ones go. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

class CPipeRoot;

namespace tarvo::pipe {

// The tee rebuilt from the sides (1 parent, 2 branch, 0 none), points and connected parts of its
// three connection points. 0 (also for a plain tee whose sides share a height); -1 when no piece
// lies on the parent or on the branch side, or a new part cannot be made (the drawing as it was).
int RebuildLevelTee(const CPipeRoot& root, host::ObjectId tee, host::ObjectIdList moved,
                    std::vector<int> sides, std::vector<host::Point3d> points,
                    host::ObjectIdList connected, host::ObjectIdList* parents,
                    host::ObjectIdList* branches);
// The level-change tee replaced by a plain 90-degree ("RBT9") or 45-degree ("RBT4") tee at the
// first piece's height. 0; -1 (the drawing as it was) with fewer than three connected parts, a
// side without a route piece, another angle or a drawing that cannot be had.
int RestoreFlatTee(const CPipeRoot& root, host::ObjectId tee, host::ObjectIdList* parents,
                   host::ObjectIdList* branches);

}  // namespace tarvo::pipe
