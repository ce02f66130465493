// The re-make of the route-end symbol at the end of a changed stretch: by the symbol's part name
// and the route kind, which of the helpers of what lies beyond a symbol (route_end_neighbours.h)
// tells where the walk goes on. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// found is nulled first. The first row of the route kind's table whose prefix the part's name
// begins with (case ignored) decides; the helper gets reference as the part to skip, part as the
// symbol, connected as its connected parts, point as the arrival point, found, ends and
// nextPoint as its outputs, and secondSwitch as the elbow's follow flag.
// Duct (route kind 2), firstSwitch set: RBL elbow (stop = lastValue); RBT, RB45T, RBSTD, RBSTU
// tee (branch = 1 under gRouteSearchMode2, else lastValue); RBHP, RB- symbol; RB45L 45-degree
// part (stop = lastValue); RBRD symbol. firstSwitch 0: RBL elbow and RBT, RB45T tee with 0, RBHP,
// RB-, RBRD symbol.
// Pipe (route kind 1, the name taken as the symbol code takes it): firstSwitch set: RBL elbow
// (stop = lastValue); RBT, RB45T tee (as for ducts); RBRD with lastValue 1 takes the next part
// over and answers 0 whatever that gives, RBRD otherwise and RB45L symbol; RB- symbol.
// firstSwitch 0: RBL elbow and RBT, RB45T tee with 0; RBRD, RB- symbol.
// Returns the helper's result; -1 for any other name or route kind.
int DispatchSymbolRemake(int firstSwitch, int secondSwitch, int routeKind, host::ObjectId reference,
                         host::ObjectId part, host::ObjectIdList& connected,
                         const host::Point3d& point, host::ObjectId& found,
                         host::ObjectIdList& ends, host::Point3d& nextPoint, int lastValue);
