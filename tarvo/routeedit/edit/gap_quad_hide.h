// A part's hidden-line break under a four-point outline that is not in the drawing (the gap a
// route edit leaves where a moved part crosses it). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Cuts the part under the closed outline through the first four points (in plan, z left out).
// Nothing for fewer than four points.
void HideByGapQuad(host::ObjectId part, const std::vector<host::Point3d>& points);
