// How a symbol of a part standing vertically (view codes 3 to 6) or on a 45-degree slope (13 to
// 16) is taken from the parts library and turned out of the plan: the drawing's view, its plan
// rotation and its turn about a horizontal axis through its position.
#pragma once

#include "host/geom/point_vector.h"

namespace kxisopipe {

// The drawing's view: 2 for codes 3, 4, 14, 15; 1 for 5, 6, 13, 16; 0 for any other code.
int VerticalVariant(int code);

// The plan rotation in whole degrees (0 to 359) for the placement angle a.
int VerticalPlanRotation(int code, int a);

// The turn: a horizontal axis and an angle in radians (0 for a code without one).
struct SymbolTurn {
    host::Vector3d axis;
    double angleRad = 0.0;
};
SymbolTurn VerticalTurn(int code, int a);

}  // namespace kxisopipe
