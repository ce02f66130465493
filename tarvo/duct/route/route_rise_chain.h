// The 2D repair of a route that follows a 3D rise, after each accepted point: the straight
// pieces of the rise chain are laid again over the fittings between them. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}

namespace tarvo::duct {

// With the option 3DSPECIAL_2DADJUST, a 3D-rise angle of the palette non-zero and more than two
// pieces: the last two pieces are repaired (DuctCore_FixRiseChainEnd), then the route group of
// the last piece is walked from the far connection point of the piece before it (seen from the
// midpoint of the last piece's first two connection points), fitting by fitting to each one's
// far connection point, at most as many steps as the group has members; the first straight
// piece reached is rebuilt (DuctCore_FixRiseChainPiece) unless it carries a KX_ROTATE3D record,
// and the walk ends there.
void RepairRiseChain(host::ObjectIdList& pieces, const tarvo::duct::DuctPaletteModel& palette);

}  // namespace tarvo::duct

// For a straight piece and a fitting of a 3D rise chain, in either slot: the piece is rebuilt
// from its connection point farther from the fitting's far connection point (seen from the
// midpoint of the piece's first two connection points) to that far point, and its slot takes
// the rebuilt piece. 1 when rebuilt; 0 (nothing changed) for another pair of kinds, a piece
// with fewer than two connection points or a fitting without one, or a rebuild that fails.
int DuctCore_FixRiseChainEnd(host::ObjectId& first, host::ObjectId& second);

// Rebuilds each straight piece of pieces between its first two connection points; pieces takes
// the rebuilt ids in place and rebuilt gets them (emptied first). Other entries, pieces with
// fewer than two connection points and failed rebuilds stay as they are. The number rebuilt.
int DuctCore_FixRiseChainPiece(host::ObjectIdList& pieces, host::ObjectIdList& rebuilt);
