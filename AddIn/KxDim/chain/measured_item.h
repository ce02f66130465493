// The measured items of a route-dimension chain: one per selected thing (a picked point, a line,
// a route piece, fitting or equipment) with the points the chain measures on it.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string_view>
#include <vector>

namespace kxdim {

inline constexpr int kPickedPoint = -2;
inline constexpr int kPlainLine = -1;
inline constexpr int kNoClass = -1;
inline constexpr int kEquipment = 0;
inline constexpr int kStraightPiece = 1;
inline constexpr int kRectangularPiece = 100;

struct MeasuredItem {
    int type = kPickedPoint;   // -2 point, -1 line, 0-6 the route kind of the KX_LINK record
    int partClass = kNoClass;  // from the part name; 100 a rectangular straight piece
    int side = 2;              // the chain's side, copied in before every sort
    double width = 0.0;        // rectangular pieces: S121
    std::vector<host::Point3d> points;
    host::ObjectId id;  // null for a picked point
    // Straight pieces: the two ends of the piece's route line, which the chain sorts by.
    std::vector<host::Point3d> routeLine;
};

// The class of a part name: "KK" 0; "RT" 1; "RB" by its third letter (L 2, T 3, C 4, "SL" 5,
// "ST" 6, other S 7, 4 8, 9 9, else 10); any other name -1.
int PartClassOfName(std::wstring_view partName);

}  // namespace kxdim
