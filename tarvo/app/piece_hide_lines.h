// The hidden-line members of a route piece exploded for TRIM or EXTEND: the two lines through the
// piece's connection points become one closed outline, so that the host cuts the piece as one.
#pragma once

#include "host/db/entity.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

// Walks the exploded members from the last to the first. A line on the hide layer through c1 met
// after some points were collected puts its ends in front of them; one through c2 appends its
// ends; every hide-layer line is marked for removal. A polyline on the hide layer drops the points
// and ends the walk. With exactly four points P1..P4 the marked lines give way to one closed
// hide-layer polyline (colour by layer) P2|P1, P4|P3, P3|P4, P1|P2, taking the first of each pair
// when P2 (or P4) lies left of or on the directed line c1-c2. Returns whether a line on the
// centre-line layer was met. Points within 0.1 of a line count as on it.
bool CombinePieceHideLines(std::vector<std::unique_ptr<host::Entity>>& members,
                           const host::Point3d& c1, const host::Point3d& c2);
