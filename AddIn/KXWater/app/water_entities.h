// The drawing routines the water commands share: an entity's handle text, the drawing frame
// block, a replaced extended-data record and an entity added to the current space.
#pragma once

#include "host/base/status.h"
#include "host/base/text.h"
#include "host/db/ids.h"

#include <memory>
#include <string>
#include <string_view>

namespace host {
class Database;
class Entity;
}  // namespace host

namespace kxwater {

// The name of the drawing frame block set up with every drawing.
inline constexpr wchar_t kFrameBlockName[] = L"KX_WAKU";

// The object's handle as the host writes it (upper-case hex); empty when the id names nothing
// that can be opened.
std::wstring Water_HandleText(host::ObjectId id);

// The first block reference of the database's model space, in model-space order, whose block is
// KX_WAKU in any letter case; null when there is none.
host::ObjectId Water_FindFrameBlock(host::Database& db);

// Replaces the application's extended data on the entity by one text per item, registering the
// application when needed. False when the entity cannot be opened for write.
bool Water_SetXData(host::ObjectId entity, std::wstring_view app, const host::StringList& texts);

// Appends the entity to the database's current space (the current layout's paper space when
// paper space is active). Ok with the new id in *id (when given); on failure prints the
// host's status and returns it.
host::Status Water_AddToCurrentSpace(std::unique_ptr<host::Entity> entity, host::ObjectId* id,
                                     host::Database& db);

}  // namespace kxwater
