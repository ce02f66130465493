// The rebuild of the route pieces of an accepted route edit: each piece's block is replaced by
// one of its new length between its new end targets (the moved parts at its ends, or the parts
// its unmoved ends touch), keeping its id, handle, group and records, with its notes and
// hidden-line gaps carried over and its quantity S304 recomputed. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <vector>

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;
struct RouteEditPart;

// Rebuilds the route piece of record index of the model from its preview in the drag. 0; -1
// when the index is out of range, the record's preview is missing or no block reference, or its
// block definition cannot be read, or in a section drawing the piece has fewer than two length
// points. The record takes the rebuilt piece's id; in a section drawing the piece's plan twin
// follows (piece_refit_section.h).
int RefitMovedPiece(RouteEditModel& model, CDrag& drag, unsigned index);

// Rebuilds the piece along the line from position, length long in the direction angleDeg
// (degrees), to its end targets: an end whose moved-part record holds no equipment ends at that
// part; an end without a record at the route-group member it touches; otherwise at its own end.
// The targets are dropped onto the piece's line. When the drag mirrored a fitting at one end,
// the piece meets it again and the fitting at its far end follows (RepairMirroredPieceEnds).
// piece takes the rebuilt piece's id. 0.
int ReconnectPieceEnds(const std::vector<std::unique_ptr<RouteEditPart>>& parts,
                       host::ObjectId& piece, const host::Point3d& position, double length,
                       double angleDeg, const RouteEditPart* startPart,
                       const RouteEditPart* endPart, const std::array<host::Point3d, 2>& ends);

}  // namespace tarvo::routeedit
