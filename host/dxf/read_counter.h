// How many drawing files (DXF and figure files) have been read from disk: every reader of such a
// file counts its reads here, so a cache in front of the readers can be seen to hold. Main
// thread only.
#pragma once

#include "host/export.h"

#include <cstddef>

namespace host::dxf {

// Reads counted since the last reset.
HOST_API std::size_t DrawingFileReads();
HOST_API void ResetDrawingFileReads();
// Called by a reader once it has a drawing file's bytes.
HOST_API void CountDrawingFileRead();

}  // namespace host::dxf
