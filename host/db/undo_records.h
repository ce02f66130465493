// Undo records of a drawing. The host keeps no undo history; it counts the records an edit would
// leave, so that code which must not leave an undo step (a layer unlocked for one edit) can be
// checked.
#pragma once

#include "host/db/fwd.h"
#include "host/export.h"

#include <cstdint>

namespace host {

// Undo records written so far in the drawing: one for each object opened for write and then
// modified while the drawing records undo (Database::IsUndoRecording), unless the object's own
// undo recording is disabled (DbObject::DisableUndoRecording).
HOST_API std::uint64_t UndoRecordCount(const Database& db);

}  // namespace host
