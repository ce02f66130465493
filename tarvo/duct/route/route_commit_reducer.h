// The shift that brings a straight duct line onto a reducer it leaves from: a reducer whose outlet
// is set off to one side takes the next run with it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

// shift := the vector from whichever end of the line (start, end) lies nearer to one of the
// reducer's connection points to that connection point. 0; -1 (shift left as it is) when the
// reducer has no connection point or cannot be opened.
int DuctCore_GetReducerShift(host::ObjectId reducer, const host::Point3d& start,
                             const host::Point3d& end, host::Vector3d& shift);

namespace host {
class Line;
}

// The line that leaves a reducer (block) after an elbow: moved by the reducer shift
// (DuctCore_GetReducerShift) onto the reducer, its new ends into start and end. The result is the
// index in route of the last straight piece ("RT"), or of the one before it when that one and
// not the last runs along the reducer's first two connection points (whole degrees, either way);
// 0 when route holds no straight piece. A reducer without connection points leaves the line
// where it is.
int DuctCore_AlignReducerJoin(host::ObjectId block, const host::ObjectIdList& route,
                              host::Line& line, host::Point3d& start, host::Point3d& end);
