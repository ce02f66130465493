// Whether the user may work on a layer: a locked layer (or a locked current layer) is refused
// with message 124 naming it, unless the caller asks for it to be unlocked. A usable layer also
// unlocks the program and code layers the registration writes on.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>

namespace kxup {

// 0 usable, 1 refused (the user has been told), -1 when the layer cannot be opened.
int CheckLayerLock(host::ObjectId layer, bool unlock);
// The same for the layer of an entity; -1 when the entity cannot be opened.
int CheckEntityLayerLock(host::ObjectId entity, bool unlock);
// The same for a layer by name; nullopt: the current layer.
int CheckLayerLockByName(const std::optional<std::wstring>& name, bool unlock);
// Unlocks every locked program layer and the code layers "0" to "16".
void UnlockProgramLayers();

}  // namespace kxup
