// The route frame: the reference axis the duct engine measures routes against (origin, angle,
// spacing and side, kept in the engine state), the conversions between world points and
// positions along it, and the connection point of a part chosen against a point. Main thread
// only; every point is in the plan (z 0 where one is built).
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

// Measures the point's perpendicular distance from the reference axis of the route frame and
// stores it, with the side, in the frame. spacing gets the distance, 0 when it is 1e-8 or less
// (the frame keeps the measured value). Returns the side: 0 on the axis, 1 right of the axis,
// 2 left of it or on the directed line through it.
int DuctCore_SetOffsetFromPoint(const host::Point3d& point, double& spacing);

// The world point at route.x along the axis, moved by the frame's spacing to its side (right
// for side 1, left for side 2; not at all on the axis or with no spacing). Only route.x is read.
host::Point3d DuctCore_RouteToWorld(const host::Point3d& route);

// (distance along the axis from its origin to the foot of point, value, 0). The distance has no
// sign: a point behind the origin gives a positive distance too.
host::Point3d DuctCore_WorldToRoute(const host::Point3d& point, double value);

// The part's connection point chosen against q: the first point when it is (one of) the nearest,
// otherwise the nearest one apart from the overall nearest (a part with two points always gives
// its first). index, when given, gets the 1-based number of the point met at the last change of
// choice. 0; a part without connection points gives the origin. -1, point and index untouched,
// when the part cannot be read.
int DuctCore_GetNearestConnect(host::ObjectId part, const host::Point3d& q, host::Point3d& point,
                               int* index = nullptr);
