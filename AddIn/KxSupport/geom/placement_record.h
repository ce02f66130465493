// Where one support stands and how its plan symbol is laid out: fourteen points, copied by value
// to every operation that keeps them and zeroed before the preview layout.
#pragma once

#include "host/geom/point_vector.h"

#include <array>

namespace kxsupport {

struct PlacementRecord {
    static constexpr size_t kOrigin = 0;     // on the route, height 0
    static constexpr size_t kLineEndA = 1;   // support line ends; with 3 to 8 the four plan
    static constexpr size_t kLineEndB = 2;   // lines of a vertical-duct support
    static constexpr size_t kDirection = 9;  // the way the support faces along the route
    static constexpr size_t kArrowTip = 10;  // preview arrow
    static constexpr size_t kArrowLeft = 11;
    static constexpr size_t kArrowRight = 12;
    static constexpr size_t kWallPoint = 13;
    std::array<host::Point3d, 14> points{};
};

}  // namespace kxsupport
