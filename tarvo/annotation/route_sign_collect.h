// Route signs kept across a rebuild of a route piece: where the signs sit in the gaps of its
// line before, and the signs drawn again at those points after. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Appends to points the world midpoint of every gap of the piece's line that holds a sign
// element, and to kinds (when given) each one's kind: 0 texts and lines, 1 or 2 an arc by the
// side it opens to. With run, the pairs of run points whose span holds such a midpoint are
// removed (the last pair is never tested). The number of points afterwards; 0 when part is no
// readable block reference.
int CollectRouteSigns(host::ObjectId part, std::vector<host::Point3d>& points,
                      std::vector<host::Point3d>* run, std::vector<int>* kinds);

// Draws the route's own sign (KX_LINK field 3) again at each point, the route line kept; a "%5"
// of kind 2 reversed. Nothing for blocks that are no "RT" route blocks, "RTM" ones included, or
// without a usable KX_LINK record.
void ReplaceRouteSigns(host::ObjectId part, const std::vector<host::Point3d>& points,
                       const std::vector<int>* kinds);

// Sorts points by their distance from reference; points equally far keep their order.
void SortPointsByDistance(const host::Point3d& reference, std::vector<host::Point3d>& points);
