// The route-mark block of a straight rack run in the drag preview.
#pragma once

namespace host {
class BlockReference;
}

namespace tarvo::rack {

// A new "RTM-" block holding one point at its origin, and a reference to it at the origin that is
// not in the drawing (the caller owns it). The marker lines and the run's own drawing come with
// the straight-piece drawer of the "Cable-rack engine". 0, or -1 with reference null when no block
// name is free, the block table cannot be written or the reference cannot be made.
int MakeRouteMarkBlock(host::BlockReference*& reference);

}  // namespace tarvo::rack
