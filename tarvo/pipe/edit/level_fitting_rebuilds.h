// The rebuilds of level-change fittings that the level regeneration hands elbows and tees to:
// rise and drop pairs for an elbow between two heights, the flat elbow when the heights meet
// again, and the level-change tee. Each is a slot filled at load by the fitting rebuild; an
// empty slot answers "not rebuilt" (-1) and the fitting only takes the new height. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

class CPipeRoot;

namespace tarvo::pipe {

struct LevelFittingRebuilds {
    // The elbow replaced by a rise and drop pair between the first and the second piece. 0 done.
    int (*rebuildLevelElbows)(const CPipeRoot& root, host::ObjectId elbow, host::ObjectId first,
                              host::ObjectId second, host::ObjectIdList* parents,
                              host::ObjectIdList* branches) = nullptr;
    // The level-change elbows between the pieces replaced by a flat elbow (or the pieces
    // joined). 0 done, -1 not possible.
    int (*restoreFlatElbow)(const CPipeRoot& root, host::ObjectId elbow, host::ObjectId first,
                            host::ObjectId second, host::ObjectIdList* parents,
                            host::ObjectIdList* branches) = nullptr;
    // The tee rebuilt as a level-change tee from the sides (1 parent, 2 branch, 0 none), points
    // and connected parts of its three connection points. 0 done, -1 no piece on a side.
    int (*rebuildLevelTee)(const CPipeRoot& root, host::ObjectId tee, host::ObjectIdList moved,
                           std::vector<int> sides, std::vector<host::Point3d> points,
                           host::ObjectIdList connected, host::ObjectIdList* parents,
                           host::ObjectIdList* branches) = nullptr;
};

const LevelFittingRebuilds& LevelRebuilds();
void SetLevelRebuilds(const LevelFittingRebuilds& rebuilds);

}  // namespace tarvo::pipe
