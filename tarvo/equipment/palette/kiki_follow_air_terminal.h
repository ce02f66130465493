// An air terminal on the cursor follows the duct route piece the drag located while the palette
// places equipment ("単独"): onto the piece's side or axis, turned with it, and the route's slope
// data kept for the placement.
#pragma once

#include "host/geom/point_vector.h"

class CKikiDlg;
struct dragdata;

namespace tarvo::equipment {

// Clears the kept slope data, then, in air-terminal mode on a located route piece, moves the
// cursor onto the piece and keeps the duct route's slope data (and the customer variant's record
// of the terminal on it). False when the update ends here: a side terminal that finds no side of
// the piece.
bool FollowRouteAsAirTerminal(CKikiDlg& palette, const dragdata& data, host::Point3d& cursor);

}  // namespace tarvo::equipment
