// Links between equipment placed as a tower: each of its three blocks carries KX_TOWER, its own
// handle followed by the handles of the tower's body, skirt and base.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

// The tower's block at position (0 body, 1 skirt, 2 base) as the entity's KX_TOWER data names it
// (element position + 1), in the entity's drawing; the null id for another position (the entity
// is then not read), when the entity has no such data or fewer than four elements, or when the
// handle names no object or an erased one.
host::ObjectId GetTowerLinkedId(host::ObjectId id, int position);

// The KX_TOWER data of one block of a tower: its own handle, then those of the tower's blocks.
host::StringList TowerRecordOf(host::ObjectId block, const host::StringList& towerHandles);
