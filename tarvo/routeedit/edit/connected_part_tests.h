// Small connection tests of the route edit: whether two two-point parts lie on one line in whole
// degrees, on which side of a line entity a point lies, and where a part's moved-part record sits
// in the edit model. Read only. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {
struct RouteEditModel;
}

// 1 when both parts have exactly two connection points and lie on one line in whole degrees
// (opposite directions count as one); else 0.
int HaveSameWholeDegreeDirection(host::ObjectId a, host::ObjectId b);

// Which end of the route piece leads to the target within the group: the fittings at the end
// (equipment when there are none), or the fittings (else equipment) touching one of those, hold
// it. End A is tried first and wins when both lead. 0 with toward and other written; -1 when
// neither end leads to the target.
int FindRouteEndTowardPart(host::ObjectId group, host::ObjectId target, host::ObjectId piece,
                           const host::Point3d& endA, const host::Point3d& endB,
                           host::Point3d& toward, host::Point3d& other);

// 2 when the point lies left of the line entity (start to end) or on it, 1 right of it; -1 when
// the entity is no readable line.
int SideOfLine(host::ObjectId line, const host::Point3d& point);

// The index in the model's moved-part records of the one holding the part; -1 when none. Null
// records are skipped.
int FindMoveEntryById(const tarvo::routeedit::RouteEditModel& model, host::ObjectId part);
// Appends one index (or -1) per id.
void MapIdsToMoveEntries(const tarvo::routeedit::RouteEditModel& model, const host::ObjectIdList& ids,
                         std::vector<int>& indexes);
