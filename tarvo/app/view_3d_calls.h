// Reports to the 3D view of objects the plan commands changed. The 3D view is not part of this
// module yet: each report records its call (pending_calls.h). Main thread only.
#pragma once

#include "host/db/ids.h"

// Reports every object of the list as changed with the kind ("KxceComn_Draw3D" per id), then,
// when refresh is set, one refresh of the view ("KxceComn_Refresh3DView", null id). The list is
// consumed: it comes back empty.
void KxceComn_Draw3DList(host::ObjectIdList& ids, int kind, int refresh);
