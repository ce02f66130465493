// Where the serial number of one take-off element goes: beside a route piece, to the right of
// its direction and clear of its drawn size, or at the insertion point of any other element;
// with the leader data a route piece also gives its connection points and its size.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace kxreport {

// The sizes one numbering run works with (paper millimetres and the drawing's scale).
struct NumberSizes {
    double textSize = 2.5;       // TS
    double scale = 1;            // S, the drawing's global scale
    double frameMargin = 0.5;    // the first leader proportion
    double numberClearance = 1;  // the second leader proportion
    bool pipeBSize = false;      // pipes are sized by B120
};

inline constexpr int kRoutePieceClass = 0;
inline constexpr int kOtherEntityClass = 1;

struct NumberPosition {
    host::Point3d point;           // P, z 0
    double angleDeg = 0;           // θ, upright
    int itemClass = kOtherEntityClass;
    host::Point3d insertion;       // the element's insertion point
    std::vector<host::Point3d> connectPoints;  // route pieces
    double size = 0;               // route pieces: the drawn size
};

// 0 with the position; -1 when the element gives no number point (a handle that does not
// resolve, no block name, a route piece of an unknown line kind, route kind or duct shape).
int NumberPositionOf(host::ObjectId element, const NumberSizes& sizes, NumberPosition& position);

// The number angle of a route piece drawn at angleDeg: 90 < θ <= 270 turned by 180, then below
// 360.
double UprightNumberAngle(double angleDeg);

// The element of a decimal whole handle in the working drawing; null when it does not resolve.
host::ObjectId ElementOfHandleText(const std::wstring& handle);

}  // namespace kxreport
