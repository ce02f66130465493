// The slope attribute of rack pieces, recomputed from the slope fields of their KX_LINK record.
#pragma once

#include "host/db/ids.h"

namespace tarvo::rack {

// WriteRiserSlopes (rack_route_queries.h) under the engine's name: for each riser (KX_LINK kind 4
// with eight fields or more) S402 becomes the slope ratio of its angle, negative when falling;
// other pieces are left as they are. The number of pieces written.
int UpdateRackPieceSlopes(const host::ObjectIdList& pieces);

}  // namespace tarvo::rack
