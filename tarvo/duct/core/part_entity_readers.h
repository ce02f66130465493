// Position, rotation, part name and extended data of placed route parts, for the duct route
// core. Each call opens and closes what it reads. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/matrix.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

// The block reference's position; the origin when the id cannot be opened or is no reference.
host::Point3d DuctCore_GetBlockPosition(host::ObjectId id);
// Moves the block reference to point (opened for write); nothing for other objects.
void DuctCore_SetBlockPosition(host::ObjectId id, const host::Point3d& point);
// position = the open entity's position. 0; -1 when it is no block reference.
int DuctCore_GetEntityPosition(const host::Entity& entity, host::Point3d& position);
// The same for an id; -1 also when it cannot be opened.
int DuctCore_GetIdPosition(host::ObjectId id, host::Point3d& position);
// The reference's rotation in degrees (360 taken off once) rounded to three decimals, halves
// away from zero; 0 when it is no block reference or cannot be opened.
double DuctCore_GetBlockRotation(host::ObjectId id);
// name = the part name of the block reference (KxComn_GetEntityByBlockName). -1 when the id
// cannot be opened, else that function's result (1 with an empty name for no reference).
int DuctCore_GetEntityByBlockName(host::ObjectId id, std::wstring& name);
// Replaces the application's extended data on the entity (open for write) with the name and
// one text group per element of texts, in order (the name alone without texts). The name is
// registered in the entity's drawing first. 0; -1 when the drawing refuses the data.
int DuctCore_SetXData(host::Entity& entity, const std::wstring& app, const host::StringList* texts);

namespace tarvo::duct {

// Where a block reference places its definition.
struct PlacedBlock {
    host::ObjectId definition;
    host::Matrix3d transform;
    host::Point3d position;
};
// None when the id cannot be opened or is no block reference.
std::optional<PlacedBlock> PlacedBlockOf(host::ObjectId reference);

}  // namespace tarvo::duct
