// Where the flow arrows of an air terminal stand about its body: four at the corners, turned
// outwards, or one below it.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::equipment {

// The gap between the body's outline and its arrows: 150, or drawing scale / 100 x 150 when the
// drawing scale is above 0.5.
double AirTerminalArrowGap(double drawingScale);

struct ArrowPlace {
    host::Point3d at;
    double rotation = 0;  // radians
};

// About a body of half width c and half depth e at the origin, with gap f: one arrow at
// (0, -e-f) turned 270 degrees, or four at (c+f, e+f), (-c-f, e+f), (-c-f, -e-f), (c+f, -e-f)
// turned 45, 135, 225 and 315 degrees.
std::vector<ArrowPlace> AirTerminalArrowPlaces(double halfWidth, double halfDepth, double gap,
                                               bool onePlace);

}  // namespace tarvo::equipment
