// Which entities are drainage pits, and the user's selection of them.
#pragma once

#include "host/db/ids.h"

#include <vector>

namespace kxmsl {

// A pit: an entity whose KX_ATTR record holds an item "SM01".
bool IsMasu(host::ObjectId entity);

// Asks for a selection of block references (the pick-first set when there is one); ids := the
// pits among them in selection order. False when the selection failed, was cancelled or was
// empty; true, also when it held no pit.
bool SelectMasus(std::vector<host::ObjectId>& ids);

}  // namespace kxmsl
