// The riser a flexible-duct route may end in, built when the drag ends with the request the
// drag menu stored in the palette (1 downward, 2 upward, 3 and more branch risers).
#pragma once

#include "host/db/ids.h"

class CKDuctPaletteWindow;

namespace tarvo::flexduct {

// The riser at the end of the route's last piece: the vertical elbow of a downward (1) or
// upward (2) riser, or the riser tee of a branch riser (3 and more), with its KX_LINK, and the
// riser's vertical piece ("RBS-") at it: its short KX_LINK, the last piece's KX_ATTR with S401
// at the piece's level and S304 "-" (down) or "+" (up), and its KX_DUCTPARA (W1 and H1 the
// fitting's H1 and W1; a fitting without sizes in its parameters has the last piece's S121, S122
// and S120). A branch riser has a second piece running down, and on a rectangular route fitted
// straight on (shape index 0) its first piece is at "4000" with S304 "-5200". All join the last
// piece's route group and the route list; the last piece is cut back to the fitting (its rebuild
// takes its place in the list), the new parts get their hidden lines and go to the route core's
// drawing step. Nothing unless a riser is
// requested and the last piece is straight; the request is cleared in every case. The fitting
// made, else null.
host::ObjectId BuildFlexRiserEnd(CKDuctPaletteWindow& palette);

}  // namespace tarvo::flexduct
