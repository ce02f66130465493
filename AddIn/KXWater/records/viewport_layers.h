// An annotation layer that belongs to one water viewport: frozen in every other floating
// viewport of the drawing, thawed globally so that its own viewport shows it.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace host {
class Database;
}

namespace kxwater {

// Freezes the layer in each floating viewport whose handle text differs from the owner's, then
// clears its global frozen state. False when the layer does not exist.
bool KeepLayerToViewport(host::Database& db, const std::wstring& layer, host::ObjectId owner);

}  // namespace kxwater
