// The small edit services of the route edit: the rebuild of a duct part along a new line, which
// sends a flexible-duct part to the flexible-duct engine and puts it back into its duct route
// group, and every other duct part to the duct rebuild. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Line;
}

namespace tarvo::routeedit {

// Rebuilds the part along line between the two length points, as duct_rootReplaceBlock takes
// them (made and length may be null). A flexible-duct part (its $P0K mark "1") goes to the
// flexible-duct twins and then rejoins the duct route group it belongs to, leaving any group of
// kind 0; any other part goes to duct_rootReplaceBlock, which hands flexible-duct parts back
// here, so each part takes exactly one way. The rebuild's result; -1 without a line.
int ReplaceDuctBlockAlongLine(host::ObjectId part, host::Line* line, const host::Point3d& start,
                              const host::Point3d& end, host::ObjectId* made, double* length);

}  // namespace tarvo::routeedit
