// An air terminal on the cursor follows the duct route piece the drag located while the palette
// places equipment ("単独"): onto the piece's side or axis, or a rise or drop elbow's sloped leg,
// turned with it, and the route's slope data kept for the placement.
#pragma once

#include "host/geom/point_vector.h"

class CKikiDlg;
struct dragdata;

namespace tarvo::equipment {

// In air-terminal mode on a located route piece, moves the cursor onto the piece and keeps the
// duct route's slope data (and the customer variant's record of the terminal on it); a side
// terminal on a duct route end goes onto the sloped leg of a rise or drop elbow. The kept data is
// cleared otherwise (a side terminal on another route end keeps the slope last computed). False
// when the update ends here: a side terminal that finds no side of the piece.
bool FollowRouteAsAirTerminal(CKikiDlg& palette, const dragdata& data, host::Point3d& cursor);

}  // namespace tarvo::equipment
