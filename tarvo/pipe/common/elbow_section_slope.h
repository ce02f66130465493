// The section rotation and slope angle of a programmed double-line elbow between a sloped route
// piece A and a flat piece B, by the view number of its linked-section row.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace tarvo::section {

struct ElbowSlopeInput {
    int view = 0;              // the row's suffix as a number
    double rotationDeg = 0.0;  // the row's rotation
    // A's ends in the (x, height) plane: R at its first length point, S at its second.
    host::Point3d r, s;
    // B's length points with their y replaced by B's height.
    host::Point3d b0, b1;
    // Distances from the elbow's insertion point to A's length points (u, v) and to B's
    // changed points (w, x).
    double u = 0.0, v = 0.0, w = 0.0, x = 0.0;
};

struct ElbowSlope {
    double rotationDeg = 0.0;
    // The "SA:" element to append; none for a view the table does not know.
    std::optional<std::wstring> element;
};

ElbowSlope ElbowSectionSlope(const ElbowSlopeInput& in);

}  // namespace tarvo::section
