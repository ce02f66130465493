// One connection point of a part picked by distance or direction, the ends two parts share, and
// a stand symbol at a point. Parts that cannot be opened have no points; an output is left as
// passed when the part has no suitable point. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The connection point (on layer, the connection layer when null) farthest from point; among
// equal distances the later one. Returns 0.
int GetFarthestConnectPoint(host::ObjectId part, const host::Point3d& point,
                            host::Point3d& farthest, const wchar_t* layer);

// The same for a part the caller holds open (null: nothing).
int GetFarthestConnectPointOfEntity(host::Entity* entity, const host::Point3d& point,
                                    host::Point3d& farthest, const wchar_t* layer);

// As GetFarthestConnectPoint among the points whose whole-degree direction from point is
// angleDeg or its opposite (both rounded half up and brought into one turn). Returns 0.
int GetFarthestConnectPointInDirection(double angleDeg, host::ObjectId part,
                                       const host::Point3d& point, host::Point3d& farthest,
                                       const wchar_t* layer);

// Of the part's points 0 and 1, the one farther from point (point 0 when equally far); nothing
// with fewer than two points.
void GetOtherEndFrom(const host::Point3d& point, host::ObjectId part, host::Point3d& otherEnd);

// Of the part's points 0 and 1, the one farther from the reference part's insertion point (point
// 1 when equally far); its only point when it has one; the origin when it has none.
void GetFarEndFromOrigin(host::ObjectId reference, host::ObjectId part, host::Point3d& farEnd);

// With two points or more on both parts: the nearest pair of A's and B's points 0 and 1 (ties in
// the order A0-B0, A0-B1, A1-B0, A1-B1); joint gets B's point of it, farEnd B's other point.
void MatchPartEnds(host::ObjectId partA, host::ObjectId partB, host::Point3d& joint,
                   host::Point3d& farEnd);

// Mode 0 looks for names beginning "RBS-", mode 1 for names beginning "RBS" (any other mode: -1
// at once). index gets the last of the first unbroken run of ids that match and whose insertion
// point lies less than 0.2 from point. 0 when found, -1 otherwise.
int FindStandSymbolAt(int mode, const host::ObjectIdList& ids, const host::Point3d& point,
                      int& index);
