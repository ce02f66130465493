// A count of the files opened for reading, so that a test can see that a step opened none. The
// host's readers count themselves; a reader outside the host calls NoteFileOpen. Any thread.
#pragma once

#include "host/export.h"

#include <cstdint>

namespace host {

// Files opened for reading since the process started.
HOST_API std::uint64_t FileOpenCount();
// Counts one opening.
HOST_API void NoteFileOpen();

}  // namespace host
