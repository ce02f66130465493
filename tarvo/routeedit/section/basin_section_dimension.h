// The dimension under a pipe of a catch-basin section: the host's current dimension variables,
// and a measurement factor that makes it show the plan length. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string_view>

// A dimension from A to B with its line through C moved below B, added to model space on the
// catch-basin section layer; id is null when none was made.
void MakePipeDimension(host::ObjectId& id, const host::Point3d& a, const host::Point3d& b,
                       const host::Point3d& c);
// The arrow-head code of an arrow name (caseless): "" 0, "Dot" 1, ... "ArchTick" 19; 0 for any
// other name.
int ArrowNameToCode(std::wstring_view name);
