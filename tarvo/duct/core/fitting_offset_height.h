// Mounting heights of a part for the route rework, with the vertical offset that certain
// rectangular duct fittings (offset and reducing elbows and their kin) carry in their parameters.
// Main thread only.
#pragma once

#include "host/db/ids.h"

// kind, first and second as RootComn_GetOBlockHeight gives them; for a rectangular duct symbol
// whose double-line program is one of the offset fittings and whose "Z2:" is not 0, view 1 ("VsNo:")
// raises the second height by Z2 and view 2 lowers it. Missing data changes nothing.
void GetPartHeightWithFittingOffset(host::ObjectId part, int& kind, double& first, double& second);
