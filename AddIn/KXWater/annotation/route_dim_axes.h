// The axis a route dimension measures along in a water viewport turned by the frame rotation:
// the viewport axis nearest the measured direction, or the other one when the drag point lies
// beyond the measured segment, and the side its text reads from.
#pragma once

#include "host/geom/point_vector.h"

namespace kxwater {

struct RouteDimensionAxis {
    double rotationDeg = 0;     // the dimension's rotation in model space, 0 to 360
    bool textReversed = false;  // DIMTXTDIRECTION on and DIMTAD 4: below the line, right to left
};

// first and second are the measured points, at the drag point, frameRotationDeg the frame
// rotation of the viewport (0 without one).
RouteDimensionAxis RouteDimensionAxisFor(const host::Point3d& first, const host::Point3d& second,
                                         const host::Point3d& at, double frameRotationDeg);

}  // namespace kxwater
