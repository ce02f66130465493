// The locked-layer test the add-ins' drawing-changing loops run before they touch an entity, and
// the release of the program's own layers that goes with it. Working drawing only; the warning
// about a locked layer is the caller's (each module words it its own way).
#pragma once

#include "kxcomn/export.h"

#include "host/db/ids.h"

#include <functional>
#include <string>

namespace kxcomn {

// Told the name of a layer found locked, once, before the test answers 1.
using LockedLayerWarning = std::function<void(const std::wstring& layerName)>;

// 0 usable; 1 locked: the layer, or else the working drawing's current layer (when another), is
// locked and warn was told its name; -1 the layer cannot be opened. A usable layer has the
// program layers released first (ReleaseProgramLayers).
KXCOMN_API int TestLayerUnlocked(host::ObjectId layer, const LockedLayerWarning& warn);

// Whether the name is exactly one of the program's own layers, or "0" to "16".
KXCOMN_API bool IsProgramLayerName(const std::wstring& name);

// Unlocks every locked layer of the working drawing whose name IsProgramLayerName; other locked
// layers stay locked.
KXCOMN_API void ReleaseProgramLayers();

}  // namespace kxcomn
