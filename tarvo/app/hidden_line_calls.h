// The hidden-line and leader-annotation routines the repairs call. The leader annotations belong
// to the linked cross-sections, which are not part of this module yet: until they are, each of
// their routines records its call (pending_calls.h). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "tarvo/app/hide/auto_hide.h"
#include "tarvo/app/hide/hide_undo.h"

// Erases an object's leader annotation. Recorded.
void KxceComn_EraseLeaderAnno(host::ObjectId id);
// Re-makes an object's leader annotation. Recorded. (The re-make for replaced pieces,
// KxceComn_ReMakeGroupLeaderAnno, is logged with the reactors' annotation calls, route_watch.h.)
void KxceComn_ReMakeLeaderAnno(host::ObjectId id);
