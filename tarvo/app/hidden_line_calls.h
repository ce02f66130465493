// The hidden-line and leader-annotation routines the repairs call. Their engines belong to the
// hidden-line processing and the linked cross-sections, which are not part of this module yet:
// until they are, each routine records its call (pending_calls.h) and answers as documented for
// "nothing was done". Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Recomputes the hidden-line state of one program object. Recorded; 0.
int KxceComn_AutoHideEntity(host::ObjectId id);
// Undoes the hidden-line breaks of a block; 0 when done. Recorded; answers -1 (not done).
int KxceComn_UndoHide(host::ObjectId id);
// The hidden-line break of a route piece against the temporary line p1-p2; true when a break was
// made. Recorded; false.
bool KxceComn_BreakByLine(host::ObjectId piece, const host::Point3d& p1, const host::Point3d& p2,
                          const host::Point3d& p3, const host::Point3d& p4, int kind, int flag);
// Erases an object's leader annotation. Recorded.
void KxceComn_EraseLeaderAnno(host::ObjectId id);
// Re-makes an object's leader annotation. Recorded. (The re-make for replaced pieces,
// KxceComn_ReMakeGroupLeaderAnno, is logged with the reactors' annotation calls, route_watch.h.)
void KxceComn_ReMakeLeaderAnno(host::ObjectId id);
