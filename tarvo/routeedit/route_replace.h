// The route-edit engine's rebuilds of one route piece along a new line, by route kind: ducts,
// flexible ducts, wiring and cable racks. Each takes the maker arguments of the route rules: the
// piece, the new route line, the two length points, out the piece made (the piece itself: it
// keeps its id and handle) and out the length between the length points (either may be null).
// RootReplaceBlockByKind (part_redraw.h) makes the line and picks the kind. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace host {
class Line;
}

// Rebuilds a duct piece along line inside its own block (an "RTM" piece from its route-mark
// drawing, another as its axis line); a flexible-duct piece goes to ReplaceDuctBlockAlongLine
// (route_edit_services.h), which rebuilds it through FlexDuct_rootReplaceBlock.
// The duct rebuild's result; -1 without a line.
int duct_rootReplaceBlock(host::ObjectId piece, host::Line* line, const host::Point3d& start,
                          const host::Point3d& end, host::ObjectId* made, double* length);
// Rebuilds a flexible-duct piece through the flexible-duct engine's twin of the in-block
// replacement (flexible_twins.h; the route-mark twin for an "RTM" piece). 0 once the twin ran; -1
// for no line, a piece that is no flexible duct or no twin registered (the piece unchanged).
int FlexDuct_rootReplaceBlock(host::ObjectId piece, host::Line* line, const host::Point3d& start,
                              const host::Point3d& end, host::ObjectId* made, double* length);
// Rebuilds a wiring piece (RebuildWiringPiece): the old reference takes the new drawing and the
// rebuild's own reference goes, so the piece keeps its id, handle, KX_LINK and KX_ATTR records.
// The rebuild's result; -1 without a line.
int wiring_rootReplaceBlock(host::ObjectId piece, host::Line* line, const host::Point3d& start,
                            const host::Point3d& end, host::ObjectId* made, double* length);
// Rebuilds a cable-rack piece through the rack builder (rack_builder.h); its answer; -1 without
// a line.
int crack_rootReplaceBlock(host::ObjectId piece, host::Line* line, const host::Point3d& start,
                           const host::Point3d& end, host::ObjectId* made, double* length);
