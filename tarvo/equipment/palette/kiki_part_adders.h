// Adding a placed part's block reference to the drawing: an equipment part with its members
// displayed by block, a route part with the route-part display of its own layer, a variable or
// parametric part with its members finished, or a part as it is drawn.
#pragma once

#include "host/db/ids.h"

#include <memory>

namespace host {
class Entity;
}

namespace tarvo::equipment {

// Explodes the hatches of the part's block, adds it to model space (KxComn_addEntity: the block
// made anonymous, its name kept as the part name) and gives its members the layer of the part with
// linetype, line weight and colour by block. The add result: 0 with the drawing owning the part
// (part released, added its id); otherwise the part stays the caller's.
int AddPartEntity(std::unique_ptr<host::Entity>& part, host::ObjectId& added);
// The same without the display by block; then the members take the route-part display of the
// part's own layer (no linetype, line weight by block, colour 0), those on reserved layers left
// alone. The add result, or 1 when the added part cannot be opened.
int AddRoutePartEntity(std::unique_ptr<host::Entity>& part, host::ObjectId& added);
// The same with the members finished as a placed part's block (FinishPartBlock): colour and line
// weight by block, "CONTINUOUS" by block, the variable-part linetypes from the settings, other
// linetypes kept. For variable parts and copies of parametric parts.
int AddFinishedPartEntity(std::unique_ptr<host::Entity>& part, host::ObjectId& added);
// Added with its members as they are drawn.
int AddPlainPartEntity(std::unique_ptr<host::Entity>& part, host::ObjectId& added);

}  // namespace tarvo::equipment
