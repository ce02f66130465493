// The handrail of decks already drawn: two rails round each deck with one opening on side A (the
// side from corner 0 to corner 1), posts at the corners, at the opening's edge and spaced along
// each side, from the handrail values; the handrail section is written back once at the end.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace deck {

// decks: the count; corners: four per deck, each deck's handrail standing on the z of its corner
// 0; pick: the point the opening is nearest to. 0 when drawn; -1 with nothing drawn or saved for
// a count that does not match the corners or an opening wider than a deck's side A.
int DrawStageHandrails(int decks, std::vector<host::Point3d> corners, const host::Point3d& pick);

}  // namespace deck
