// The connection records of evenly connected wiring routes: for each route on one side of an
// equipment part, where it touches the part, the first plain symbol met when following it away
// from the part (its corner), the piece after that corner, the length of the way there and the
// side it turns to. Queries only; the one message is the console line of a route whose far end
// cannot be found. Main thread only.
#pragma once

#include "tarvo/duct/connect/even_branch_records.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::wiring {

// The route's end away from the equipment and the index (0 or 1) of its end at the equipment:
// the end matching one of the equipment's connection points (within 0.2) is the near one, else
// the end nearer the equipment's insertion point. False when the route has fewer than two
// connection points.
bool GetRouteFarEnd(host::ObjectId equipment, host::ObjectId route, host::Point3d& farPoint,
                    unsigned& endIndex);

// The route's first connection point equal (within 0.2) to one of the equipment's.
bool GetRouteContactPoint(host::ObjectId equipment, host::ObjectId route, host::Point3d& point);

// Through the route's groups, the first equipment part ("KK", ETAT 0) connected to it at point.
bool FindEquipmentAtPoint(host::ObjectId route, const host::Point3d& point,
                          host::ObjectId& equipment);

// Follows the piece from point (its end away from the equipment) to the first plain symbol: the
// pieces' lengths add to length, cornerSymbol gets that symbol and nextPiece the piece after it;
// branch and riser symbols are passed straight through (within 1 degree). Symbols already some
// record's corner are skipped. False when no corner with a piece after it is found.
bool FollowRouteToCorner(const ConnectRecordVector& records, host::ObjectId equipment,
                         host::ObjectId piece, const host::Point3d& point, double& length,
                         host::ObjectId& cornerSymbol, host::ObjectId& nextPiece);

// 1 when the route turns left at its corner (the next piece's midpoint left of the route's
// direction away from the equipment), 3 right, 2 straight on or undetermined.
int GetTurnSide(host::ObjectId equipment, host::ObjectId route, host::ObjectId nextPiece);

// One record per sibling appended in list order. A sibling whose far end cannot be found prints
// "\nKikiEvenConnectError:connect point not found.\n" and takes turn side 2. False, records
// as they were up to that sibling, when a sibling leads to another equipment part.
bool BuildSiblingRecords(host::ObjectId equipment, const host::ObjectIdList& siblings,
                         ConnectRecordVector& records);

// The other wiring pieces ("RT", KX_LINK kind 3) of the equipment's groups that share a
// connection point with the equipment (within 0.1), each once. False when the equipment belongs
// to no group.
bool CollectSiblingRoutes(host::ObjectId equipment, host::ObjectId route,
                          host::ObjectIdList& siblings);

}  // namespace tarvo::wiring
