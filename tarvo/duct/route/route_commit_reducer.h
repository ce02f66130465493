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
