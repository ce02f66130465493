// What lies beyond a symbol block a rework walk reaches (an elbow, a tee, a 45-degree part, a
// hopper, an RBRD symbol or a plain route-end symbol): the next part and the connection point at
// which the walk goes on, or that the walk stops at the symbol. Each gets the parts connected to
// the symbol and the part the walk came from (skip). "The other part" of a connected list is its
// first entry, or its second when the first is skip. The continuation point of a next part is
// its far connection point as seen from the symbol's insertion point (GetFarEndFromOrigin).
// Results: 0 the walk goes on with next, 1 it stops (next null unless said). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// follow set: fewer than two connected stops; else with stop clear next = the other part and
// the walk goes on, with stop set the other part is appended to ends and the walk stops. follow
// clear: fewer than two stops; else the other part is appended to ends and the walk stops. point
// is the origin whenever the walk stops.
int RouteEnd_NextBeyondElbow(int follow, int connectedCount, host::ObjectId skip,
                             host::ObjectId elbow, host::ObjectId& next,
                             const host::ObjectIdList& connected, host::ObjectIdList& ends,
                             host::Point3d& point, int stop);

// Fewer than two connected stops; else next = the other part and the walk goes on.
int RouteEnd_NextBeyondSymbol(int connectedCount, host::ObjectId symbol, host::ObjectId skip,
                              host::ObjectId& next, const host::ObjectIdList& connected,
                              host::Point3d& point);

// As RouteEnd_NextBeyondSymbol, stopping also when stop is set.
int RouteEnd_NextBeyond45(int connectedCount, host::ObjectId symbol, host::ObjectId skip,
                          host::ObjectId& next, const host::ObjectIdList& connected,
                          host::Point3d& point, int stop);

// As RouteEnd_NextBeyondSymbol; the next part is also added to ends (once) and removed from
// connected.
int RouteEnd_TakeNextBeyond(int connectedCount, host::ObjectId symbol, host::ObjectId skip,
                            host::ObjectId& next, host::ObjectIdList& connected,
                            host::ObjectIdList& ends, host::Point3d& point);

// A tee entered at one end of its straight run with branch clear is passed: the first route
// piece at the run's other end (searched among connected, no height filter) is next, its point
// the one of its points 0 and 1 farther from that end (point 0 when equally far), the other
// connected parts but skip go to ends, and the walk goes on; with no piece there all connected
// but skip go to ends and the walk stops. Entered at the branch, with branch set, or when its
// points give no run, all connected but skip go to ends and the walk stops; next and point are
// still set from a piece at the run's other end when the tee was entered on its run (the
// search looks at the origin otherwise).
int RouteEnd_NextBeyondTee(host::ObjectId skip, host::ObjectId tee, const host::Point3d& arrival,
                           const host::ObjectIdList& connected, host::ObjectIdList& ends,
                           host::ObjectId& next, host::Point3d& point, int branch);
