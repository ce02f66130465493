// The riser a flexible-duct route may end in, built when the drag ends with the request the
// drag menu stored in the palette (1 downward, 2 upward, 3 and more branch risers).
#pragma once

#include "host/db/ids.h"

class CKDuctPaletteWindow;

namespace tarvo::flexduct {

// The vertical elbow of a downward (1) or upward (2) riser at the end of the route's last
// piece, added to the drawing and to the last piece's route group. Nothing unless a riser is
// requested and the last piece is straight; the request is cleared in every case. The fitting
// made, else null.
host::ObjectId BuildFlexRiserEnd(CKDuctPaletteWindow& palette);

}  // namespace tarvo::flexduct
