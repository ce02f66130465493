// The point prompt by which the user chooses one standard drawing. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

namespace kxostd {

// Gives the drawing's window the keyboard and asks "\n標準図を指示: " until a point (true) or a
// cancel (false); an Enter or any other answer asks again.
bool StdDwg_PickPoint(host::Point3d& point);

}  // namespace kxostd
