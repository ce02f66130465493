// The equipment a route part is connected to, found through its route groups, and whether a
// later object of a list belongs to the same equipment. Queries only; main thread only.
#pragma once

#include "host/db/ids.h"

#include <cstddef>

// Through the part's groups (erased objects included), the first block connected to it (part
// class 5), leaving out blocks whose KX_ATTR item ETAT is a non-zero number. True and its id;
// false, block untouched, when there is none.
bool FindLinkedBlockOfWiring(host::ObjectId part, host::ObjectId& block);

// True when an object of objects from position `from` (0-based) on belongs to the equipment
// (FindLinkedBlockOfWiring).
bool EvenConn_IsHandledLater(const host::ObjectIdList& objects, std::size_t from,
                             host::ObjectId equipment);
