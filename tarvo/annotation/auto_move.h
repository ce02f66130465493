// The automatic moves of an annotation (size or height note) and of a route sign after their
// route has changed. The moves themselves are not built yet: each call is kept, with what it was
// given, so that the commands that start them can be checked. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

// One call of an automatic move.
struct AnnoAutoMoveCall {
    std::wstring hook;  // "AnnoModify_AutoMove" or "AnnoSign_AutoMove"
    host::ObjectId route;
    host::ObjectId target;  // the annotation or the sign
    host::Point3d point;
    int mode = 0;  // the annotation's move mode; 0 for a sign
};

// Moves the annotation of the route piece towards the point, by mode. 0.
int AnnoModify_AutoMove(host::ObjectId route, host::ObjectId annotation,
                        const host::Point3d& point, int mode);
// Moves the route sign of the route piece towards the point. 0.
int AnnoSign_AutoMove(host::ObjectId route, host::ObjectId sign, const host::Point3d& point);

// The calls so far, first first; and their clearing.
const std::vector<AnnoAutoMoveCall>& AnnoAutoMoveCalls();
void ClearAnnoAutoMoveCalls();
