// One step of the route network search: from the current part and its neighbours, the parts the
// walk follows, the parts that end it there, and the part and point it goes on at. Main thread
// only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// searchKind 3 or 4; firstMode 1 collects the parts beyond a turn instead of following them;
// secondMode 0 takes the simple rules, 1 or 2 the rework pair table (2 lets stand symbols be
// passed). follow and ends are emptied, next nulled and nextPoint set to the origin first; code
// is read (a code an earlier step set stays where a rule only acts on an unset code) and
// written. passStands 1 (or the route-search mode-2 switch) lets the walk pass stand parts.
// Returns 0 when the walk goes on, 1 when it ends here, 2 when it ends at a turn.
int RouteEdit_SearchStep(int searchKind, int firstMode, int secondMode, host::ObjectId previous,
                         host::ObjectId current, const host::ObjectIdList& candidates,
                         int routeKind, const host::ObjectIdList& neighbours,
                         host::ObjectIdList& follow, host::ObjectIdList& ends,
                         const host::Point3d& arrival, host::ObjectId& next,
                         host::Point3d& nextPoint, int& code, int passStands);
