// The plan box of one piece of equipment as the route - equipment check tests it: its centre,
// its four corners (the order 4, 3, 1, 2 runs round it), its height band data and hit flag.
#pragma once

#include "host/geom/point_vector.h"

namespace kxta {

struct EquipmentBox {
    host::Point3d centre;   // elevation 0
    host::Point3d corner1;  // centre - L/2 along + W/2 across
    host::Point3d corner2;  // centre - L/2 along - W/2 across
    host::Point3d corner3;  // centre + L/2 along + W/2 across
    host::Point3d corner4;  // centre + L/2 along - W/2 across
    double height = 0.0;              // SSH0
    double rotation = 0.0;            // radians
    double installationHeight = 0.0;  // S401
    int hitFlag = 0;
    int levelMode = 3;  // 1: Z is the top, 2: the middle, 3: the bottom
};

}  // namespace kxta
