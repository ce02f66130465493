// The check of the current section before parts are placed into it, and the command that places
// them (KX_CAL_GENTANIHAITI).
#pragma once

#include "host/db/ids.h"

#include <optional>

namespace gentani {

// The current section's id in the working drawing: nullopt, with the message's string id in
// message, when no area or handle is set (153), the handle gives no object (154, handle cleared)
// or the object does not open (153, handle cleared).
std::optional<host::ObjectId> CheckCurrentSection(unsigned& message);
// KX_CAL_GENTANIHAITI: a failed check shows its message in a plain message box and sends
// KX_CAL_GENTANI_AREAPARTS.
void PlaceCurrentSection();

}  // namespace gentani
