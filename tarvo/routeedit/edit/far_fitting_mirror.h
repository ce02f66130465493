// The mirror carry-over of an accepted route edit: when the drag mirrored the fitting at one end
// of a pipe or duct piece and the piece runs across that fitting's mirror axis, the bend or tee
// at the piece's far end is turned and mirrored to match, its block repaired, and the piece
// rebuilt to meet it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <vector>

namespace tarvo::routeedit {

struct RouteEditPart;

// Whether the drag mirrored the part of the moved-part record at one of its joints (null: no).
bool HasMirroredEnd(const RouteEditPart* record);

// Whether the piece, from its first to its second connection point in whole degrees folded below
// 180, runs 90 degrees or more away from a mirror axis the record's part was mirrored about.
bool PieceCrossesMirrorAxis(host::ObjectId piece, const RouteEditPart& mirrored);

// Repairs the far fitting of the piece (pipe or duct, route kind 1 or 2) after its ends were
// reconnected; startPart and endPart are the moved-part records at its ends (null none), ends its
// two connection points before the edit. The piece takes its rebuilt id. True when a far fitting
// was turned or mirrored.
bool RepairFarFittingMirror(const std::vector<std::unique_ptr<RouteEditPart>>& parts,
                            host::ObjectId& piece, const RouteEditPart* startPart,
                            const RouteEditPart* endPart, const std::array<host::Point3d, 2>& ends);

}  // namespace tarvo::routeedit
