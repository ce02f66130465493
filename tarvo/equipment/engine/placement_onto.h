// A part placed alone from the equipment palette onto existing equipment takes that equipment's
// place with every route that ended at it; placed onto a route piece it is connected into that
// route. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::equipment {

struct PlacementOntoRequest {
    host::ObjectId located;  // the first located entity
    host::ObjectId part;     // the first placed part
    bool airTerminal = false;   // the palette places air terminals: a duct is joined, not cut
    bool throughHole = false;   // the palette places through-holes: only wiring is cut
    bool inSectionDrawing = false;
};

// Equipment ("KK" part name) is replaced, a route piece ("RT") cut at the part; anything else is
// left alone. The route pieces made or touched.
host::ObjectIdList PlacePartOntoLocated(const PlacementOntoRequest& request);

}  // namespace tarvo::equipment
