// The automatic move of an annotation (size or height note) after its route has changed. The
// move itself is not built yet: each call is kept, with what it was given, so that the commands
// that start it can be checked. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// One call of an automatic move.
struct AnnoAutoMoveCall {
    std::wstring hook;  // "AnnoModify_AutoMove"
    host::ObjectId route;
    host::ObjectId target;  // the annotation
    host::Point3d point;
    int mode = 0;  // the annotation's move mode
};

// Moves the annotation of the route piece towards the point, by mode. 0.
int AnnoModify_AutoMove(host::ObjectId route, host::ObjectId annotation,
                        const host::Point3d& point, int mode);

// The calls so far, first first; and their clearing.
const std::vector<AnnoAutoMoveCall>& AnnoAutoMoveCalls();
void ClearAnnoAutoMoveCalls();
