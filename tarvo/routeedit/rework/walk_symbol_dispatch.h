// Where the route network search's walk goes on at a symbol that only route pieces touch: the
// symbol re-make dispatch, with the 90-degree and incline elbows (RB90L, RB90LU, RB90LD, RBSLU,
// RBSLD) taken as elbows. The re-make tables name only "RBL" elbows, so without this row a run
// with such an elbow ended there in every walk. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// As DispatchSymbolRemake (same arguments and results); for a pipe or duct route and a symbol of
// an elbow-like code (7, 8, 9, 17, 18) RouteEnd_NextBeyondElbow answers as for an "RBL" elbow:
// follow = secondSwitch, stop = lastValue with firstSwitch set, else 0.
int RouteWalk_DispatchAtSymbol(int firstSwitch, int secondSwitch, int routeKind,
                               host::ObjectId reference, host::ObjectId part,
                               host::ObjectIdList& connected, const host::Point3d& point,
                               host::ObjectId& found, host::ObjectIdList& ends,
                               host::Point3d& nextPoint, int lastValue);

// True for the codes the walk passes as elbows besides "RBL" (3): 7, 8, 9, 17, 18.
bool RouteWalk_IsElbowLikeCode(int code);
