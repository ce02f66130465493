// Geometric probes of the flexible-duct drag callbacks: where a part's nearest connection point
// lies against its outline, whether two directions are parallel, the 15-degree ray hit nearest
// a point, and the few offered forms nothing else needs. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
struct ViewParams;
}

// 1 when the part's connection point nearest point lies outside the part's outline (its block's
// hidden-line layer), 0 inside, -1 on errors (no such point among them).
int KDuctCore_CheckNearConnectPoint(host::ObjectId part, const host::Point3d& point);
// The same answer found from the world position of that point, the outline taken where the
// reference shows it.
int KDuctCore_IsNearConnectPointOutside(host::ObjectId part, const host::Point3d& point);

// The lines from the origin 100 along the two directions: 0 when they cross, 1 when parallel,
// 255 when the intersection fails.
int KDuctCore_DirectionsIntersect(double firstDeg, double secondDeg);

// Of the points where a line through rayOrigin at 0, 15, ..., 345 degrees meets the line through
// start and end (both unbounded), the one nearest reference; reference when none meets it.
void KDuctCore_FindNearestRayHit(host::Point3d& out, const host::Point3d& reference,
                                 const host::Point3d& start, const host::Point3d& end,
                                 const host::Point3d& rayOrigin);

// KDuctCore_SetViewRecord under the name the view forwarding offers.
void KDuctCore_ForwardViewRecord(host::ViewParams& view);
// Does nothing.
void KDuctCore_Nop();
// Takes a copy of the list and discards it: nothing changes.
void KDuctCore_DiscardIdList(const host::ObjectIdList& ids);
