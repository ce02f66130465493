// The run of a wiring route that carries one bundle: from a picked piece along its route group
// through pieces and fittings with two connection points and through equipment marked ETAT 3,
// stopping at branches, symbols, other equipment and parts of no known class.
#pragma once

#include "host/db/ids.h"

namespace wirebundle {

// Ends of two members nearer than this (drawing units) join.
inline constexpr double kRunJoinDistance = 5.0;

// CollectBundlePieces: pieces := the picked piece and the members of its route group joined to
// it end to end, in the order they were reached. 0 with pieces empty when the picked piece has
// other than two connection points; else not 0 (the picked piece alone when it has no route
// group).
int CollectBundlePieces(host::ObjectId picked, host::ObjectIdList& pieces);

}  // namespace wirebundle
