// Point queries of the duct drag and fitting insertion: the connection point of a part facing a
// direction, the levels of two meeting parts, the group members sitting at a point and the
// equipment one step beyond a piece. Queries only; main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

// Of the part's connection points, the one whose direction from the part's insertion point is
// nearest to angleDeg; the search stops at the first within 0.5 degrees. A connection point at
// the insertion point has no direction and is passed over unless no other point is there (it is
// then the answer). 0; -1 when the part has no connection points (out untouched).
int DuctCore_GetConnectPointToward(host::ObjectId part, double angleDeg, host::Point3d& out);

// The level texts (S401) of two parts. When only the second is a route part (a classified part
// other than equipment), the first's level is its port height at its connection point nearest
// the second's insertion point (its S401 when the port has no duct record).
void DuctCore_GetTwoPartLevels(host::ObjectId first, host::ObjectId second,
                               std::wstring& firstLevel, std::wstring& secondLevel);

// Appends to ids the members of the group whose insertion point lies within 0.5 of point, except
// those listed already and those of exclude (may be null).
void DuctCore_CollectPartsAtPoint(host::ObjectId group, const host::Point3d& point,
                                  host::ObjectIdList& ids,
                                  const host::ObjectIdList* exclude = nullptr);

// The "RB" parts of the group connected to the piece at point, any route kind; for the first of
// them that has equipment ("KK" parts) of the group connected to it, that equipment into out
// (emptied first). 0 found; -1 none.
int DuctCore_FindPartBeyond(host::ObjectId group, host::ObjectId piece, const host::Point3d& point,
                            host::ObjectIdList& out);
