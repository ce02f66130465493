// Moving a part's block reference, and two values read from its attribute record: SOLT and the
// centre height of a duct. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace host {
class Entity;
}

// Moves an open block reference to point; other entities stay as they are.
void DuctCore_SetOpenRefPosition(host::Entity& entity, const host::Point3d& point);
// The same for an id (DuctCore_SetBlockPosition): only a block reference is opened for write.
void DuctCore_MoveBlockTo(host::ObjectId id, const host::Point3d& point);

// The whole number of the part's attribute SOLT; 0 when it is absent or not a number.
int DuctCore_GetSoltValue(host::ObjectId id);
// The part's S401, plus half its S122 for a rectangular duct: the height of the duct's centre.
double DuctCore_GetDuctCenterHeight(host::ObjectId id);
