// The port layout of the test fittings at the origin: port 0 at (-200,0), port 1 at (200,0), the
// tee and cross adding (0,200) and (0,-200); picks 10 short of each port.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::testing {

inline const std::vector<host::Point3d> kTwoPorts = {{-200, 0, 0}, {200, 0, 0}};
inline const std::vector<host::Point3d> kFourPorts = {
    {-200, 0, 0}, {200, 0, 0}, {0, 200, 0}, {0, -200, 0}};
inline const host::Point3d kAtPort[] = {{-190, 0, 0}, {190, 0, 0}, {0, 190, 0}, {0, -190, 0}};
inline const host::Point3d kNearFirst = kAtPort[0];
inline const host::Point3d kNearSecond = kAtPort[1];

}  // namespace tarvo::testing
