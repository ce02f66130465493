// The connection points an imported piece's block holds, thinned so that each place is listed
// once before the pieces are gathered into routes.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace kxceq {

// In place: removes every point equal (the host's point comparison with its global tolerance) to
// an earlier point that is itself kept; the first point of each place stays where it was. The
// test is not transitive: of a chain whose neighbours are equal but whose ends are not, only the
// points equal to a kept one go. Lists of fewer than two points stay as they are.
void CeqImport_RemoveDuplicatePoints(std::vector<host::Point3d>& points);

}  // namespace kxceq
