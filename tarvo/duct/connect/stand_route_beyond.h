// The route beyond a pair of stand symbols: a branch that meets a stand (or 90-degree) symbol
// goes on through its partner symbol to the route piece on the partner's far side. Queries only;
// main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// For the stand symbol (detail kind 51) or 90-degree symbol (kind 9) met at point: its partner
// of those kinds in the group connected there, and the duct route piece of the group connected at
// the partner's connection point farthest from the partner's insertion point. True and that
// piece; false, piece null, when there is no partner or no such piece.
bool DuctCore_FindRouteBeyondStand(host::ObjectId group, host::ObjectId stand,
                                   const host::Point3d& point, host::ObjectId& piece);

namespace tarvo::duct {

// Whether the detail part kind is one that DuctCore_FindRouteBeyondStand walks through.
bool IsStandPairKind(int detailKind);

}  // namespace tarvo::duct
