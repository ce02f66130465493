// The queue of changes reported to the 3D view: plan commands report the objects they changed, and
// the queue hands them to the 3D add-ins when refreshed. Main thread only.
#pragma once

#include "host/db/ids.h"

// Reports one changed object with its change kind; refresh set hands the queue over at once
// unless refreshes are suspended.
void KxceComn_Draw3D(host::ObjectId id, int kind, int refresh);
// Reports every object of the list with the same kind. The list is consumed: it comes back empty.
void KxceComn_Draw3DList(host::ObjectIdList& ids, int kind, int refresh);
// A non-zero value suspends refreshes; 0 resumes them and flushes the queue. updateSections makes
// the linked sections follow.
void KxceComn_Suspend3D(int suspend, bool updateSections);
// Hands the queue to the 3D add-ins and empties it.
void KxceComn_Refresh3DView();
