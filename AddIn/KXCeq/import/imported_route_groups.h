// The route groups of a drawing read from an import: every connected set of imported route
// pieces that belongs to no group yet gets one new anonymous route group ("*", not selectable).
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

namespace kxceq {

// Collects the model-space entities of db with KX_LINK data that are in no group and, when one
// of them is a route piece, groups them all (CeqImport_GroupConnectedPieces).
void CeqImport_SetRouteGroups(host::Database& db);

// Groups the candidates of db: a piece list of those whose link kind (0 to 6) and element kind
// can be read, walked in list order. False when the user broke the walk.
bool CeqImport_GroupConnectedPieces(host::Database& db, const host::ObjectIdList& candidates);

// The same grouping under the name of the import's steps.
inline void GroupImportedRoutes(host::Database& db)
{
    CeqImport_SetRouteGroups(db);
}

}  // namespace kxceq
