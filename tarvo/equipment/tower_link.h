// Links between equipment placed as a tower: an entity's KX_TOWER data names up to three other
// objects by handle.
#pragma once

#include "host/db/ids.h"

// The object whose handle stands at position (0 to 2) of the entity's KX_TOWER data, in the
// entity's drawing; the null id for another position, when the entity has no such data or entry,
// or when the handle names no object.
host::ObjectId GetTowerLinkedId(host::ObjectId id, int position);
