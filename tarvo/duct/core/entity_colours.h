// Colouring a part or the whole drag preview, and putting an entity on a layer with its line
// properties. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

class CDrag;
namespace host {
class DbObject;
class Entity;
}  // namespace host

// A block reference: every entity of its block that lies on none of the program layers gets the
// colour (the reference keeps its own). Any other entity gets the colour itself.
void DuctCore_SetEntityColor(host::Entity& entity, int colorIndex);
// DuctCore_SetEntityColor on every preview entity of the drag.
void DuctCore_SetDragColor(CDrag& drag, int colorIndex);
// DuctCore_SetEntityColor when the object is an entity; nothing otherwise.
void DuctCore_SetEntityColorChecked(host::DbObject& object, int colorIndex);

// Sets colour (unless -1), layer and linetype (each when not empty) and always the line weight of
// the entity. Working in a drawing other than the current document's, a missing layer is made
// there first; in the current document's drawing the name is passed on as it is. A line weight
// outside the host's values is not set.
void DuctCore_SetEntityLayer(host::ObjectId id, const std::wstring& layer,
                             const std::wstring& linetype, int lineWeight, int colorIndex);
