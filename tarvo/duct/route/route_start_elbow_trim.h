// The connection points of a located elbow thinned to its two ports before a route starts on it.
// Main thread only.
#pragma once

#include "host/db/fwd.h"

// For a fitting whose double-line program ("複線PG:") is LJD121K with VsNo 1 or 2 and more than
// two connection points: erases the connection points of its block definition except the two
// farthest from its reference point (the block's base point), so that the route takes one of
// the elbow's two ports. 1 when points were erased; 0 when the object is no such fitting or
// has two points or fewer; -1 when its block cannot be opened.
int DuctCore_TrimElbowConnectPoints(host::ObjectId object);
