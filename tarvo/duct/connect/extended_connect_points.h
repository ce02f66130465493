// Extended connection points of an equipment part: point entities on the connection layer inside
// its block definition, marked with KX_EXTEND_CPOINT "1", added where an evenly connected branch
// now ends and erased again once no part of the equipment's groups ends there. They live in the
// definition, so every reference of it shows them. Positions are world coordinates, compared
// exactly. Failures are silent: false, the block as it was up to that step. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

#include <vector>

// Adds to the equipment's block definition, for each piece, a marked point at the piece's
// connection point of the given end index (converted by worldToBlock) when no connection point of
// the definition is there yet, on the connection layer in the colour of the existing ones (1 when
// it has none). An end index past the piece's points adds nothing. before gets the world
// positions of the marked points the definition had before the call. False when the equipment is
// no block reference or its definition cannot be read.
bool EvenConn_AddExtendedConnectPoints(host::ObjectId equipment, const host::ObjectIdList& pieces,
                                       const std::vector<unsigned>& endIndexes,
                                       const host::Matrix3d& worldToBlock,
                                       std::vector<host::Point3d>& before);

// Of the marked points at positions, erases those that no member of the equipment's groups other
// than the equipment touches (members of excluded, when given, do not count) and refreshes the
// reference when any went. positions keeps the positions erased. True when positions is empty
// or the run got through; false when the equipment belongs to no group or is no block reference.
bool EvenConn_RemoveUnusedExtendedPoints(host::ObjectId equipment,
                                         std::vector<host::Point3d>& positions,
                                         const host::ObjectIdList* excluded);

// EvenConn_RemoveUnusedExtendedPoints over every marked point of the equipment. False when the
// equipment is no block reference or its definition cannot be read.
bool EvenConn_PruneExtendedPoints(host::ObjectId equipment, const host::ObjectIdList& excluded);

// Erases every marked point of the equipment's definition and refreshes the reference when any
// went; nothing for anything but a block reference.
void EvenConn_ClearExtendedPoints(host::ObjectId equipment);

namespace tarvo::wiring {

// After the branches of an even connection are re-routed: the marked points at the pieces' ends
// are added and the marked points the equipment had before that nothing touches any more are
// erased.
void UpdateExtendedConnectPoints(host::ObjectId equipment, const host::ObjectIdList& pieces,
                                 const std::vector<unsigned>& endIndexes,
                                 const host::Matrix3d& worldToBlock);

}  // namespace tarvo::wiring
