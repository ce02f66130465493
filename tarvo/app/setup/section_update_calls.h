// The linked sections' follow-up of objects changed in the plan. The section engine is not in
// this module yet: the call records each id (pending_calls.h). Main thread only.
#pragma once

#include "host/db/ids.h"

// Records "KxceComn_UpdateWithSections" once per id, in order. The list is consumed: it comes
// back empty.
void KxceComn_UpdateWithSections(host::ObjectIdList& ids);
