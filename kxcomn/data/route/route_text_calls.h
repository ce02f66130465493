// The route rules' calls into the annotation texts of route blocks, in one place.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

namespace kxcomn::route::texts {

// Adds a route block to model space, its annotation texts hidden while the show switch is off.
int AddEntity(host::Entity* entity, host::ObjectId* id);
// Makes the annotation texts of the block shown again.
void Show(host::ObjectId id);
bool Shown();
void SetShown(bool shown);
bool Kept();

}  // namespace kxcomn::route::texts
