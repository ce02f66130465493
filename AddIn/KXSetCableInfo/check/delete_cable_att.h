// KX_DeleteCableAtt: the user selects entities; each loses its cable items CB03 to CB08. CB09
// and CB10 stay until the next KX_SetCableDist.
#pragma once

#include "host/db/ids.h"

namespace cableinfo {

// Removes CB03 to CB08 from each entity's KX_ATTR record.
void DeleteCableItems(const host::ObjectIdList& entities);

void KX_DeleteCableAtt();

}  // namespace cableinfo
