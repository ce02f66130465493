// Wiring runs that hang on a part: from each of the part's connection points the run is followed
// piece by piece, alternating route pieces and route symbols, until it ends at equipment, at a
// branch or at a symbol that does not continue it.
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"

// Appends to ids, without duplicates, the part, then the runs from its first four connection
// points (members of its wiring group only) in point order, then the equipment ("KK-" parts) the
// runs end at. Erased parts are read during the call; the library's open-erased setting is
// restored afterwards. The number of ids in the list; -1 when the part's connection points
// cannot be read (nothing appended). With teeFlag 0 a tee symbol ("RBT-") ends its run as its
// last element; otherwise the run stops before it.
extern "C" KXCOMN_API int KxComn_GetWireRoots(host::ObjectId part, host::ObjectIdList& ids,
                                              int teeFlag) noexcept;
