// What the piece makers give the layers below them: the route-mark redraw core routines hand a
// piece to (registered at load), and the 3D-keeping route merge run with the piece rebuild.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

// Rebuilds the route piece between first and second (RuleComn_rootMerge with the piece makers'
// rebuild, the merge mode and the group option) keeping its 3D records: a piece with KX_ROTATE3D
// is rebuilt from its old end instead of first (written back into first); with stretch set, the
// KX_CONNECT3D end follows the change of length. The new piece's id, also into newPiece; null when
// nothing was made (the old piece and its records stay).
host::ObjectId DuctCore_RootMergeKeep3D(host::ObjectId& newPiece, int stretch, host::ObjectId piece,
                                        host::Point3d& first, const host::Point3d& second,
                                        int mergeMode, int groupOption);

namespace tarvo::duct {

// Registers ReplaceRouteMarkBlock as the route-mark redraw of core (piece_seams.h); at load and
// after the process reset.
void InstallCorePieceRedraw();

}  // namespace tarvo::duct
