// How a cable-rack route ends on an existing rack part: the joint it makes there (a tee in the
// part's middle or a joint at an end) with its points, the equipment joined to a riser or
// 45-degree part, and the records a straight piece hands to its replacement. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>

class CCRackView;
struct dragdata;

namespace tarvo::rack {

// The joint of the new route's last piece (its first two connection points P0, P1) with the rack
// part the drag ended on (RackDragTarget; T0, T1). Nothing is set when either has fewer than two
// connection points or the target has no rack route group (kind 4). A tee when the target's
// first route group holds exactly two parts other than straight segments joined to it, or the
// target has no free end at the pick point: middle 1, points T0, T1, P0, and the target's width,
// height and level become the branch values of the rack fitting state. Otherwise a joint at an
// end, middle 0, point 2 = P0 and point 1 = with exactly one such neighbour the end touching it,
// else the end of T0, T1 farther from where the drag's line meets the target's axis. Always -1.
int ComputeRackJoinPoints(const dragdata& drag, const host::ObjectIdList& pieces,
                          CCRackView& palette, int& middle, const host::Point3d& pick,
                          host::Point3d& point1, host::Point3d& point2, host::Point3d& point3);

// What FindEquipmentAtRackPart reads of the 45-degree part; every output optional.
struct RackEquipmentJoinOut {
    std::wstring* girderField = nullptr;     // KX_LINK field 1
    std::array<double, 3>* sizes = nullptr;  // the first three numbers of SSP1 and SSP2
};

// For equipment: whether a 45-degree part of its route group is joined at its connection point
// nearest to point (that part's data go to the outputs). For a riser part the 45-degree part
// joined at its first connection point gives the outputs and only that point is tested; any
// other part gives its own data and tests all its connection points. At the first tested point
// where equipment of the group is joined: found = that equipment, the part is unhighlighted,
// point = the connection point, true. False when nothing is found (or the part has no group).
bool FindEquipmentAtRackPart(host::ObjectId part, host::Point3d& point, host::ObjectId& found,
                             const RackEquipmentJoinOut& out = {});

// The new straight piece takes the old one's KX_LINK and KX_ATTR, S304 set to the distance of
// its own first two length points ("%g"; kept without two), and joins the old piece's rack route
// group when it has one.
void TransferRackSegmentRecords(host::ObjectId oldPiece, host::ObjectId newPiece);

}  // namespace tarvo::rack
