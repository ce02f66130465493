// The pass that brings a pipe route back in line after the height of a set of its parts changed:
// riser marks get their height and vertical length back, route pieces the new height with their
// notes, and each fitting is handed to its level-change rebuild or given the new height. Runs
// inside the caller's 3D suspension and annotation keep; shows no message. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

class CPipeRoot;

namespace tarvo::pipe {

// True when the part is a block reference whose definition holds an entity on the standpipe
// layer (the name compared exactly).
bool HasStandpipeMark(host::ObjectId part);
// 0 when the reference's definition holds an entity on the standpipe layer (ignoring case), 1
// when none, -1 when the part or its definition cannot be opened.
int CheckStandpipeMark(host::ObjectId part);

// The regeneration for the new height over the moved parts (points are not read). The parent
// and branch sets lose the riser marks it handles. With a single parent part only that part's
// height and notes are rewritten, and that result is returned; else 0.
int RegenerateLevelFittings(const CPipeRoot& root, double height, host::ObjectIdList moved,
                            std::vector<host::Point3d> points, host::ObjectIdList* parents,
                            host::ObjectIdList* branches);

}  // namespace tarvo::pipe
