// Block references of route pieces and parts: their block, position and entities, and their
// connection points (point entities on "_KX_CONNECT" in the block definition). World positions
// add the reference's position only: its rotation and scale are not applied, as the route records
// expect.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Each false (or 0) when the id is no block reference.
bool CalComn_GetBlockRecordId(host::ObjectId reference, host::ObjectId& block);
bool CalComn_GetBlockPosition(host::ObjectId reference, host::Point3d& position);
// ids emptied, then every entity of the definition but attribute definitions.
bool CalComn_GetBlockEntityIds(host::ObjectId reference, host::ObjectIdList& ids);
// ids emptied, then the point entities whose layer is "_KX_CONNECT" exactly.
bool CalComn_GetConnectPointIds(host::ObjectId reference, host::ObjectIdList& ids);
// The point entity's position plus the reference's; 0 when either is not what it should be.
int CalComn_GetConnectPointWorld(host::ObjectId reference, host::ObjectId point,
                                 host::Point3d& world);
// points emptied, then the world positions of all connection points; true when any.
bool CalComn_GetConnectPoints(host::ObjectId reference, std::vector<host::Point3d>& points);
// The first two connection points in block coordinates (one point: both ends are it); false with
// both at the origin when there is none.
bool CalComn_GetPieceEnds(host::ObjectId reference, host::Point3d& start, host::Point3d& end);
// As CalComn_GetPieceEnds, moved by the reference's position.
bool CalComn_GetPieceEndsWorld(host::ObjectId reference, host::Point3d& start, host::Point3d& end);
