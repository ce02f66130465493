// The flexible-duct engine's side re-layering of a fitting block, which its double-line redraw
// uses for the "LJD420" fittings. Main thread only.
#pragma once

namespace host {
class Entity;
}

// Moves the lines of the reference's block that run through its connection points (not on
// KXHIDE_LAYER, KXPRIMARY_LAYER or KXSHELTER_LAYER) to KXSHELTER_LAYER. 0; -1 when reference is
// null, no block reference or its block cannot be opened for write.
int KDuctCore_SetBlockSideLayers(host::Entity* reference);
