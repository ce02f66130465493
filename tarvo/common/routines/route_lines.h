// The lines a plain route piece is drawn with, in route order. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <vector>

// For a plain route piece (part kind 1), appends the ids of the lines of its block that lie on
// the reference's layer or on layer "0", nearest to the block origin first, and answers true;
// false, nothing appended, for anything else.
bool KxceComn_GetRouteLines(host::ObjectId part, std::vector<host::ObjectId>& lines);
