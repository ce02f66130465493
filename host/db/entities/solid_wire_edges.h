#pragma once

#include "host/export.h"

#include <utility>
#include <vector>

namespace host {

struct SolidMesh;

// The sides a wireframe shows of a triangulated boundary, as pairs of point indices: the borders
// of the triangulation and the sides where the surface turns (between faces, between the facets
// of a curved face). The diagonals that only split a flat face are left out, so a box shows its
// twelve edges and a cylinder's cap its circle, not the triangles they were cut into.
HOST_API std::vector<std::pair<int, int>> WireframeSides(const SolidMesh& mesh);

}  // namespace host
