// The tower's plan outline for the placement drag, from the tower settings.
#pragma once

#include "AddIn/Steel3D/drag/placement_drag.h"

namespace mast {

// Width: the placement width; depth: the placement top offset; the stage's radii and trims.
PlacementOutline TowerPlacementOutline();

}  // namespace mast
