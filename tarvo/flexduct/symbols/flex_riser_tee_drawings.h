// The hand-drawn plan contents of the flexible-duct riser tees, going down ("RBSTD") and going up
// ("RBSTU"): the riser's outline (the square of side 200 or the circle of radius 80 about the
// origin, opened where an arm passes through it) and the arms of the symbol length along the
// directions d1-d3 (degrees). rect 1 rectangular, any other value round; upDown picks the outline;
// with whisker the arm ends get whisker marks and the round outline goes on the fine-line layer.
// forked is not read. Each returns 0. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// The riser-down tee: arms 1 and 2 along d1 and d2; with upDown the square turned by d1 with its
// left and right sides open, or two arcs of 120 degrees beside the arms; without it no outline,
// the arms starting where they leave the square turned by d3 or the circle. Connection points
// (in the block only) at the arm ends and the origin, in that order.
int KDuctCore_DrawRiserTeeSymbol(host::BlockRecord& block, int rect, int forked, int whisker,
                                 int upDown, double d1, double d2, double d3);

// The riser-up tee. Rectangular without upDown: the square turned by d3, open on the side the arm
// along d3 leaves by; with upDown only the arm along d3 from where it leaves the square turned by
// d1. Round: arms along d1 and d2 from the origin, with upDown the two arcs. c1 the origin, c2
// the first arm's end, c3 the second's (the origin for a rectangular tee), also as connection
// points in the block.
int KDuctCore_DrawRiserUpTeeSymbol(host::BlockRecord& block, int rect, int forked, int whisker,
                                   int upDown, double d1, double d2, double d3, host::Point3d& c1,
                                   host::Point3d& c2, host::Point3d& c3);
