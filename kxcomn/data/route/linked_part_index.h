// The linked entities of a drawing's model space with a grid over their connection points, kept
// with the drawing: a search for the parts touching a point of a part outside any route group
// then tests the few linked parts near the point instead of reading every entity of model space.
// The index follows what the drawing reports as it changes (entities appended, changed and
// erased, block definitions changed) and is built again after a change it cannot follow that way
// (an undone append) or when the mark layers' names change.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

namespace kxcomn::route {

// The KX_LINK kind of a linked entity (its record's first field); nullopt when it has none.
std::optional<int> LinkKindOf(host::ObjectId id);

// The entities LinkedModelSpaceParts lists for the kind, in its order, that may have a connection
// point within tolerance of p: those left out certainly have none. nullopt when the drawing's
// model space cannot be read.
std::optional<host::ObjectIdList> LinkedPartsNear(const host::Database& db, const host::Point3d& p,
                                                  double tolerance, int kind);

// Forgets the indexes kept with every drawing (the library's reset).
void DropLinkedPartIndexes();

}  // namespace kxcomn::route
