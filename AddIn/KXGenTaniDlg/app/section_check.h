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
// KX_CAL_GENTANIHAITI: places the part the preview handed over, by the rate of edit 209, into the
// current section when it is one of the rows of the bar's building and room use. A failed check
// shows its message in a plain message box and sends KX_CAL_GENTANI_AREAPARTS. The hand-over's
// write lock is released on every outcome.
void PlaceCurrentSection();

}  // namespace gentani
