// The guard the isometric commands run before they change an entity: its layer, and the
// drawing's current layer when another, must not be locked. A locked layer is reported once, by
// a message box naming it, and the caller stops its step. A usable layer has the program's own
// layers released first.
#pragma once

#include "host/db/ids.h"

namespace kxisopipe {

// 0 usable, 1 locked (reported), -1 the layer cannot be opened. With unlock set, the two layers
// are unlocked instead of reported.
int CheckLayerLock(host::ObjectId layer, bool unlock);
// The same for the layer of an entity; -1 when the entity cannot be opened.
int CheckEntityLayerLock(host::ObjectId entity, bool unlock);

}  // namespace kxisopipe
