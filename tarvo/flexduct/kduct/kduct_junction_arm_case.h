// The bend case of the single-line tee symbol of the flexible-duct engine: which arms the symbol
// joins by bend arcs and which run straight, from the gaps between its three arms. Main thread
// only.
#pragma once

#include "host/geom/fwd.h"

// The three arm ends go to the engine's symbol length from centre along the directions (z 0).
// bendCase := the gap analysis's first arm (1: arms 1 and 2 bend, 2: arms 2 and 3, 3: arms 1
// and 3) and forked := its second arm, which names the straight arm drawn with the bend; with
// armValue 2 (the two-sided branch) bendCase is the arrangement 4, 5 or 6 instead. Any armValue
// but 0 and 2 follows the gap table's mode 1. Neither is written when no row of the gap table
// applies.
void KDuctCore_CalcJunctionArmCase(const host::Point3d& centre, const double (&directionsDeg)[3],
                                   int& bendCase, int& forked, host::Point3d (&ends)[3],
                                   int armValue);
