// Which drawing variant and rotation a flipped part symbol takes, and how an isometric one is
// tilted back into its plane. Angles in degrees.
#pragma once

#include "host/geom/point_vector.h"

namespace kxisopipe {

// What the fitting shows now: its view code, its angle and, for an isometric symbol, the
// KX_ISOMETRIC flag.
struct SymbolFacing {
    bool isometric = false;
    int viewCode = 0;
    double angle = 0;
    int flag = 0;
    bool bend45 = false;  // a 45-degree bend: turned 135 instead of 90 in the plan
};

struct Reversal {
    int variant = 1;
    double rotation = 0;  // in [0, 360)
};
Reversal ReversedSymbol(const SymbolFacing& facing);

struct Tilt {
    host::Vector3d axis;
    double angle = 0;
};
// The turn through the insertion point that stands an isometric symbol in its plane again.
Tilt ReversalTilt(int viewCode, double angle, int flag);

}  // namespace kxisopipe
