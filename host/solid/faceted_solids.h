// A solid closed by flat faces given as polygons: the body of a duct shape sampled along its path
// (a bend, a branch, an offset), made a solid so that every reader sees its volume.
#pragma once

#include "host/base/result.h"
#include "host/export.h"
#include "host/solid/solid_model.h"

#include <vector>

namespace host {

// The solid bounded by the polygons (each a closed chain of three or more corners, its last
// corner joined to its first). A polygon whose corners do not lie in one plane is cut into
// triangles from its first corner; repeated corners and faces without area are left out. The
// faces' order and winding do not matter; the solid comes back with its volume outward.
// InvalidInput when the faces do not close a volume (a gap, a corner that is not finite).
HOST_API Result<SolidModel> SolidFromFacets(const std::vector<std::vector<Point3d>>& faces);

}  // namespace host
