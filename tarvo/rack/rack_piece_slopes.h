// The slope attribute of rack pieces, recomputed from the slope fields of their KX_LINK record.
#pragma once

#include "host/db/ids.h"

namespace tarvo::rack {

// For each piece whose KX_LINK record is of route kind 4 with eight fields or more: S402 becomes
// the tangent of the inclination in field 6 (degrees), negative when field 7 is "2" (falling),
// written with 17 significant digits; a piece without the item gets "S402|value|1|1|99|1|".
// Other pieces are left as they are. The number of pieces written.
int UpdateRackPieceSlopes(const host::ObjectIdList& pieces);

}  // namespace tarvo::rack
