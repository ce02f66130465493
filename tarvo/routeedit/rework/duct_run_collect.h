// The collection of a duct run around one picked part, on both sides of it, as the add-in search
// of ducts with its spare value 1 and the size change ask for it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Empties the outputs (end and stop parts null, the end point the origin), takes the members of
// the route group and collects at the near point (CollectAtSearchPoint): its symbol list joins
// main and its other list sub (without repeats); the part itself joins main; then the far point
// is collected the same way. The work lists receive the lists of the last collecting step; mode,
// option and target are the search's and not read here. Returns 0, -1 when the group's members
// cannot be read.
int RouteEdit_CollectBothSides(int mode, int option, int routeKind, host::ObjectId group,
                               host::ObjectId part, host::ObjectId target,
                               const host::Point3d& nearPoint, const host::Point3d& farPoint,
                               host::ObjectIdList& main, host::ObjectIdList& sub,
                               host::ObjectId& endPart, host::ObjectId& stopPart,
                               host::ObjectIdList& workSymbols, host::ObjectIdList& workOthers,
                               host::Point3d& endPoint);

// Both lists are emptied. In a linked section drawing the message
// "断面側ではこの操作は出来ません。" is printed and -5 returned. With option 1 nothing more is done
// (0). Otherwise the part's two connection points are ordered by the pick point
// (OrderTwoConnectPoints: its -2 for fewer than two points) and RouteEdit_CollectBothSides collects
// the run from the part's route group of the kind. 0 when collected.
int RouteEdit_CollectDuctRun(int mode, int option, int routeKind, host::ObjectId part,
                             host::ObjectId target, const host::Point3d& pick, int spare,
                             host::ObjectIdList& main, host::ObjectIdList& sub);
