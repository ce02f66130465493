// The single export's preparation of the work drawing that is open in the editor: every block
// reference of the drawing whose transform is uniformly scaled and orthogonal is replaced by its
// block's entities, ByBlock properties from the reference and ByLayer ones from each entity's own
// layer; then points and entities on the purge layers go, and the layers nothing uses any more
// are purged.
#pragma once

#include "host/db/database.h"

#include <string>
#include <vector>

namespace kxjwtrans {

enum class BlockStep { Done, NothingToDo, Failed };

// Also erases the purge-layer entities of each referenced block. A reference that cannot follow
// as its entities (a non-uniform scale) stays a reference. Failed when a block cannot be opened.
BlockStep ExplodeReferencesInPlace(host::Database& db, const std::vector<std::wstring>& purgeLayers);

// Erases the points and the entities on the purge layers in every space of the drawing.
void EraseWorkEntities(host::Database& db, const std::vector<std::wstring>& purgeLayers);

// Erases, thawed and unlocked first, every layer nothing in the drawing refers to; false when
// the layer table cannot be opened.
bool PurgeUnusedLayers(host::Database& db);

}  // namespace kxjwtrans
