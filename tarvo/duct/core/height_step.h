// The two values the duct engine derives from the height step between the piece before the
// fitting (H1) and the piece after it (H2): the height-reference offset the elbow calculator reads
// and the shift of a point by half the step. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}  // namespace tarvo::duct

// Half the step, c = (H1 - H2) / 2, by the palette's height reference (1-based): reference 1
// stores c and returns -c, reference 2 stores and returns 0, any other reference and no palette
// store -c and return c. Equal heights store and return 0.
double DuctCore_GetHeightRefOffset(const tarvo::duct::DuctPaletteModel* palette);

// Moves point by |H2 - H1| / 2 at right angles to angleDeg: +90 degrees for every side kind but
// 2, -90 degrees for side kind 2. Equal heights leave it where it is.
void DuctCore_ShiftByHalfHeightStep(host::Point3d& point, double angleDeg, int sideKind);
// The same shift under the name the reducer placements of the route drag call it by: side 2
// moves to the right of angleDeg, side 1 and every other side to the left.
void DuctCore_ShiftByHalfHeightDifference(host::Point3d& point, double angleDeg, int side);
