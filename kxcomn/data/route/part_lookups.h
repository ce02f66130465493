// What kind of part an entity is, 3D view blocks, handles as text, dropping ids of objects that
// are gone, the route groups of an entity and entities of a drawing by record or layer.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

// Class of a part by the first characters of its part name (case matters): "KK" 0, "RT" 1,
// "RBL" 2, "RBT" 3, "RBC" 4, "RBSL" 5, "RBST" 6, other "RBS" 7, "RBR" 8, "RBE" 9, "RB4" 10,
// "RB9" 11, other "RB" 12, anything else -1. The name is read from entity when given, else by id.
KXCOMN_API int KxComn_GetRootType(host::ObjectId part, const host::Entity* entity) noexcept;

// 0 when the entity is a reference to a block named "_KX_3D" and a handle (the 2D object, looked
// up in db or the working drawing, goes to object2d when asked); -1 otherwise.
KXCOMN_API int KXComn_isKX3DID(host::ObjectId entity, host::ObjectId* object2d,
                               host::Database* db) noexcept;

// The object's handle as hexadecimal text; empty when it cannot be opened.
KXCOMN_API std::wstring KXComn_GetHandleName(const host::DbObject* object) noexcept;
KXCOMN_API std::wstring KXComn_GetHandleName(host::ObjectId id) noexcept;

// 0 when the object opens for read, 1 when not (erased, invalid or null).
extern "C" KXCOMN_API int KxComn_ExistenceIdCheck(host::ObjectId id) noexcept;
// Removes the ids whose object does not exist (each once per time it is met).
extern "C" KXCOMN_API void KxComn_ExistenceIdChecks(host::ObjectIdList& ids) noexcept;
// Removes the member from the group when it does not exist.
extern "C" KXCOMN_API void KxComn_ExistenceGroupIdCheck(host::ObjectId group,
                                                        host::ObjectId member) noexcept;
// Removes every member of the group that does not exist.
KXCOMN_API void KxComn_ExistenceGroupIdChecks(host::ObjectId group) noexcept;
// Each id of the list that does not exist leaves the list and the group.
KXCOMN_API void KxComn_ExistenceGroupIdChecks(host::ObjectId group,
                                              host::ObjectIdList& ids) noexcept;

// Appends the groups among the entity's persistent reactors, in their order; 0, or -1 when the
// entity cannot be opened.
KXCOMN_API int KxComn_GetGroupID(host::ObjectId entity, host::ObjectIdList& groups) noexcept;
// The entity's only group; with several, the first whose first member is of the kind; else null.
KXCOMN_API host::ObjectId KxComn_GetGroupID(host::ObjectId entity, int kind) noexcept;

// Appends the model-space entities of the working drawing with a KX_LINK record of the kind
// (-1: any). 0; -1 no block table, -2 no model space, -3 its entities cannot be walked.
extern "C" KXCOMN_API int KxComn_GetRootEntity(host::ObjectIdList& ids, int kind) noexcept;

// Empties ids, then appends the entities of the current space of db (or the working drawing)
// that carry KX_ATTR (when withRecords) or lie on one of the layers (ignoring case). 1; -1 when
// the space cannot be read.
KXCOMN_API int KxComn_getKxElemAndDefLayerObjectId(const host::StringList& layers,
                                                   host::ObjectIdList& ids, bool withRecords,
                                                   host::Database* db) noexcept;

namespace kxcomn::route {

// Class of a part name as KxComn_GetRootType gives it.
int PartClassOfName(std::wstring_view name);
// Class of a part by its part name, read by id or from the entity.
int PartClass(host::ObjectId part);
int PartClass(const host::Entity& part);

// The object's handle as hexadecimal text; empty when it cannot be opened.
std::wstring HandleText(host::ObjectId id);

// Whether the object opens for read (not erased, invalid or null).
bool Exists(host::ObjectId id);
// Removes the ids whose object does not exist (each once per time it is met).
void DropMissing(host::ObjectIdList& ids);
// Removes the member from the group when it does not exist.
void DropMissingMember(host::ObjectId group, host::ObjectId member);
// Removes every member of the group that does not exist.
void DropMissingMembers(host::ObjectId group);
// Each id of the list that does not exist leaves the list and the group.
void DropMissingMembers(host::ObjectId group, host::ObjectIdList& ids);

// The entity's only group; with several, the first whose first member is of the kind; else null.
host::ObjectId GroupOfKind(host::ObjectId entity, int kind);

}  // namespace kxcomn::route
