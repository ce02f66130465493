// The small collectors the route search step uses: the RBRD chains on a group of parts, the route
// pieces at the height of a group of parts, and the route beyond an RBRD symbol over a copy of
// the candidates. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// out is emptied; for each part the symbols connected to it (class 2, the route kind) are walked,
// every RBRD symbol (code 13) among them goes to out and the symbols connected to it join the
// walk, so chains of RBRD symbols are followed to their end. Returns the size of out.
int RouteEdit_CollectRbrdChains(int routeKind, const host::ObjectIdList& candidates,
                                const host::ObjectIdList& parts, host::ObjectIdList& out);

// out is emptied; for each part the route pieces connected to it (class 1, the route kind) whose
// height (GetPartHeightValue) is at most 1 from the part's go to out without repeats. Returns the
// size of out.
int RouteEdit_CollectSameHeightPieces(int routeKind, const host::ObjectIdList& candidates,
                                      const host::ObjectIdList& parts, host::ObjectIdList& out);

// FindRouteBeyondRbrd over a copy of the candidates.
bool RouteEdit_FindRouteBeyondRbrdCopy(host::ObjectIdList candidates, host::ObjectId part,
                                       const host::Point3d& point, host::ObjectId& rbrd,
                                       host::ObjectId& piece, host::Point3d& farEnd);
