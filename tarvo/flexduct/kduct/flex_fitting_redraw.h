// The flexible-duct engine's side re-layering of a fitting block, which its double-line redraw
// uses for the "LJD420" fittings. Main thread only.
#pragma once

#include <string>

namespace host {
class Entity;
}

// Moves the lines of the reference's block that run through its connection points (not on
// KXHIDE_LAYER, KXPRIMARY_LAYER or KXSHELTER_LAYER) to KXSHELTER_LAYER. 0; -1 when reference is
// null, no block reference or its block cannot be opened for write.
int KDuctCore_SetBlockSideLayers(host::Entity* reference);

namespace tarvo::duct {

// The finishing step of the flexible double-line redraw: the side re-layering above when code
// is "LJD420", case ignored. True when it ran.
bool RelayerSidesOfCode(host::Entity& reference, const std::wstring& code);

}  // namespace tarvo::duct
