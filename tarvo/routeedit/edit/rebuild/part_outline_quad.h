// The four-point outline of a route piece along its connection points, as the editor's command
// hooks take it: across the piece's hidden-line outline for a double-line piece, the bare axis
// for a single-line one.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Empties points; for a part with a KX_LINK record and at least two connection and two length
// points, with S its connection point nearer its insertion point and T the other: a double-line
// part (the record's flag) gives [S + n, T + n, T - n, S - n] rebuilt to the width of its hidden
// outline (GetHideOutlineWidth; n across the piece), a single-line one [S, T, T, S]. The number
// of points written: 4, or 0.
// Nothing in the suite calls it yet; it is meant for the route-part drag's command hooks.
int BuildPartOutlineQuad(host::ObjectId part, std::vector<host::Point3d>& points);
