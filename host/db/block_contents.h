// The entities a block record draws and measures. An external-reference block holds none of its
// own: it shows the model space of the drawing it names, which the editor layer reads and hands
// down through a reader it registers at load. Without a reader such a block shows nothing.
#pragma once

#include "host/db/ids.h"
#include "host/export.h"

namespace host {

class BlockRecord;

using ExternalBlockReader = ObjectIdList (*)(ObjectId xrefBlock);

// Sets the reader of external-reference blocks; nullptr takes it away.
HOST_API void SetExternalBlockReader(ExternalBlockReader reader);

// The block's own entities, or for an external-reference block what the reader gives.
HOST_API ObjectIdList DrawnEntityIds(const BlockRecord& block);

}  // namespace host
