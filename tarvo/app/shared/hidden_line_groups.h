// The hidden-line members of a part as one shape-library group of lines, for routines that clip
// against a part's hidden outline without its block. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <memory>
#include <vector>

struct KXGroup;

// The points of the entities on the hidden-line layer, in list order (a line its start and end,
// a lightweight polyline its vertices, an arc its middle point, its start and its end), joined
// into a group of lines, one for each pair of consecutive points (z 0). Null with fewer than two
// points, or when memory runs short (nothing is left allocated then). The caller frees the group
// with KXFreeGroupAll.
KXGroup* KxceComn_HideLinesToGroup(const std::vector<std::unique_ptr<host::Entity>>& entities);
// KxceComn_HideLinesToGroup of the pieces of the exploded reference, which are then deleted;
// null when id is no block reference or does not explode.
KXGroup* KxceComn_HideLinesOfBlock(host::ObjectId reference);
