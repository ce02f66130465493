// Small drawing operations of the calculation add-in, each made under a write lock of the current
// document: append to model space, insert a block, erase, redraw.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string_view>

namespace host {
class Entity;
}

// Appends the new entity to the working drawing's model space; 1 with its id, 0 (the entity
// stays the caller's) when model space cannot be written or the append fails.
int CalComn_AppendToModelSpace(std::unique_ptr<host::Entity>& entity, host::ObjectId& id);
// A reference of the block at position with the rotation, on the layer (found or made) when one
// is named, appended to model space; false, with message 143, when model space cannot be written.
bool CalComn_InsertBlock(host::ObjectId block, double rotationRad, const host::Point3d& position,
                         std::wstring_view layer, host::ObjectId& id);
// Erases the object; 1 and the id made null, 0 when it cannot be opened for write or erased.
int CalComn_EraseObject(host::ObjectId& id);
// Marks the entity's graphics modified and flushes the current document's graphics; 0 when it
// cannot be opened.
int CalComn_RedrawEntity(host::ObjectId id);
