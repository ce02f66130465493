// The route work of a placement on what the user pointed at: a route part is cut into the route
// piece or symbol it was placed on; a part placed alone replaces the equipment or is connected
// into the route piece it was placed on. Main thread only.
#pragma once

#include "host/db/ids.h"

class CKikiDlg;

namespace tarvo::equipment {

// The route pieces made or touched by the placement of part on located (none when nothing was
// located or the palette's mode asks for no route work).
host::ObjectIdList PlaceOntoLocated(const CKikiDlg& palette, host::ObjectId located,
                                    host::ObjectId part);

}  // namespace tarvo::equipment
