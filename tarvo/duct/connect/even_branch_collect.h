// The branches of an even connection read from the drawing: a branch piece's free end, equipment
// at a point, the branch pieces of an equipment, the filter that keeps those crossing the chosen
// side, the trace of a branch back to its route and the branch records. Queries only; main
// thread only.
#pragma once

#include "tarvo/duct/connect/even_branch_records.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The piece's end away from the equipment into freeEnd and, when endIndex is given, the index of
// the piece's end at the equipment. False when the piece has fewer than two connection points.
bool DuctCore_GetBranchFreeEnd(host::ObjectId equipment, host::ObjectId piece,
                               host::Point3d& freeEnd, unsigned* endIndex = nullptr);

// The first equipment part connected to the piece at point through the piece's groups (directly,
// or one fitting further). False when there is none.
bool DuctCore_FindEquipmentAtPoint(host::ObjectId piece, const host::Point3d& point,
                                   host::ObjectId& equipment);

// The equipment's straight duct pieces other than leaveOut, each followed by the parts through
// which it reaches one of the equipment's connection points. False when the equipment belongs to
// no group (the list may be empty otherwise).
bool DuctCore_CollectEquipmentBranches(host::ObjectId equipment, host::ObjectId leaveOut,
                                       host::ObjectIdList& branches);

// Removes from branches the pieces (with the parts that follow them) that do not have two
// connection points, do not run parallel to directionDeg within 1 degree, or whose segment moved
// onto the equipment's axis does not cross side.
void DuctCore_FilterEvenBranches(host::ObjectId equipment, host::ObjectIdList& branches,
                                 int directionDeg, const tarvo::wiring::SideLine& side);

// Follows the branch from piece at point to its route: adds the lengths walked to length and
// gives the junction part and the route piece beyond it. True when a route piece was found.
// Parts that are the junction of a record of records are passed over.
bool DuctCore_TraceBranchToRoute(const ConnectRecordVector& records, host::ObjectId equipment,
                                 host::ObjectId piece, const host::Point3d& point, double& length,
                                 host::ObjectId& junction, host::ObjectId& mainPiece);

// Appends a record for every piece of branches (the parts that follow a piece are not records).
// A piece whose ends cannot be told apart prints "\nKikiEvenConnectError:connect point not
// found.\n" and gets no record: it has no end to space or re-route. False, as soon as it is met,
// when a piece's free end meets another equipment part.
bool DuctCore_MakeEvenBranchRecords(host::ObjectId equipment, const host::ObjectIdList& branches,
                                    ConnectRecordVector& records);

namespace tarvo::duct {

// The direction from `from` to `to` in whole degrees, 0 to 359.
int WholeDirectionDeg(const host::Point3d& from, const host::Point3d& to);

}  // namespace tarvo::duct
