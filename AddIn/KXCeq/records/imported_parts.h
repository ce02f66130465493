// Imported parts as the rest of the import sees them: the plan-symbol prefix of a fitting's
// element code, and, once the host has read the rewritten drawing, the route kind and part type
// of each part and the entities and groups the route grouping works on.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxceq {

// The plan-symbol prefix of a fitting name (case ignored) for kind 1 (pipe) or 2 (duct): "RBL9",
// "RBT", "RBHP", ... and "RB" for any name not listed. Any other kind leaves prefix unchanged.
void FittingPrefixOfName(int kind, std::wstring_view name, std::wstring& prefix);

// Route kind and part type of an imported part. The route kind is the first field of its first
// KX_LINK element ("0": equipment, kind 0 and type 0, true at once; "1" to "6" that kind; other
// values leave it unset). A block reference then takes its part type from the first KX_ELEMENT
// element of its block definition ("KK" 0, "RT" 1, "RBL9"/"RBL-" 2, "RBT" 3, ...; a code not
// in the table leaves it unset) and gives true. Anything else, or an object that cannot be
// opened, gives false.
bool ClassifyImportedPart(host::ObjectId id, int& routeKind, int& partType);

// The ids of the model-space entities of db that carry KX_LINK data, in model-space order;
// empty when the model space cannot be read.
host::ObjectIdList CollectLinkedEntities(const host::Database& db);

// Appends the groups among the object's persistent reactors to groups. False when the object
// cannot be opened, else whether groups holds at least one id afterwards.
bool CollectOwningGroups(host::ObjectId id, host::ObjectIdList& groups);

// The same operations under the names the route grouping uses.
inline void SymbolCodeForPartName(int kind, std::wstring_view name, std::wstring& code)
{
    FittingPrefixOfName(kind, name, code);
}
inline bool ReadPieceKinds(host::ObjectId id, int& linkKind, int& elementKind)
{
    return ClassifyImportedPart(id, linkKind, elementKind);
}
inline void CollectLinkedModelSpaceIds(const host::Database& db, host::ObjectIdList& ids)
{
    ids = CollectLinkedEntities(db);
}
inline bool IsGroupMember(host::ObjectId id, host::ObjectIdList& groups)
{
    return CollectOwningGroups(id, groups);
}

}  // namespace kxceq
