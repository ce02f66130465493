// The locked-layer check of the air-outlet commands: an entity on a locked layer (or with the
// current layer locked) is told in a message box and left alone.
#pragma once

#include "host/db/ids.h"

namespace seikilist {

// 1 when the entity's layer or the current layer is locked (after the message "画層 %s
// がﾛｯｸされています、確認してください。"), 0 when both are usable (the program's own layers are
// then unlocked), -1 when the entity or its layer cannot be opened. Nothing is unlocked but the
// program's layers.
int SeikiList_CheckEntityLayer(host::ObjectId entity);

}  // namespace seikilist
