// The route-mark block of a straight rack run in the drag preview.
#pragma once

namespace host {
class BlockReference;
}

namespace tarvo::rack {

// A new "RTM" block holding the skeleton of a straight piece at its origin: two connection points
// (KXCONECT_LAYER) and two length points (KXLENGTH_LAYER), all in colour 2, and three zero-length
// lines that the piece drawers turn into the side lines and the pattern; and a reference to it at
// the origin, rotation 0, scale 1, that is not in the drawing (the caller owns it). 0, or -1 with
// reference null when no block name is free, the block table cannot be written or the reference
// cannot be made.
int MakeRouteMarkBlock(host::BlockReference*& reference);

}  // namespace tarvo::rack
