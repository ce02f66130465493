// Re-joining a route piece to a part that lies on it (the piece's ends moved to the part's
// connection points and the piece redrawn). The linked-section code that does this is not part
// of the plug-in yet: the entry answers -1 and changes nothing, so callers keep the piece as it is.
#pragma once

#include "host/db/ids.h"

// -1: nothing joined; made and second are left as they were.
int RoutePartJoin(host::ObjectId piece, host::ObjectId part, host::ObjectIdList& made,
                  host::ObjectIdList& second, int kind, int flag, double width, void* reserved);
