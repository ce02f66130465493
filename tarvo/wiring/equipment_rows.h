// The order, directions and rows of the equipment wired by the standard-equipment wiring: the
// picked parts sorted from the lowest one outwards, the directions in which the others lie from
// it, and the rows the equipment drag wires along a chosen direction. Plain data, no drawing.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace tarvo::wiring {

// A picked equipment part and its point (insertion or connection point).
struct EquipmentPoint {
    host::ObjectId id;
    host::Point3d point;
};

// One row of the equipment drag: indices into the picked parts and their points, in row order.
struct EquipmentRow {
    std::vector<int> items;
    std::vector<host::Point3d> points;
};

// How rows are formed: along the direction (ray mode), or all equipment in one row ordered along
// the x axis (rowAngle 0) or the y axis (rowAngle 90) (free mode).
struct EquipmentRowMode {
    bool freeMode = false;
    int rowAngle = 0;
};

// Sorted by Y (Y within 0.1 ordered by X), then by the distance from the first part's point.
std::vector<EquipmentPoint> OrderEquipmentForWiring(std::vector<EquipmentPoint> parts);

// The angle (degrees, [0, 360)) cut to three decimals: 33.33379 gives 33.333.
double TruncateToThousandths(double degrees);

// The distinct directions, ascending, from the first part's point to each other's, each cut to
// three decimals. Empty for fewer than two parts.
std::vector<double> EquipmentDirections(const std::vector<EquipmentPoint>& ordered);

// The rows along direction (degrees): each unused part in turn collects every other unused part
// within 0.625 of the line through it in that direction; a part that collects none forms no row.
// Parts without a point (nullopt) are skipped. used gets one flag per part (1 in a row).
std::vector<EquipmentRow> BuildEquipmentRows(const std::vector<std::optional<host::Point3d>>& points,
                                             double direction, const EquipmentRowMode& mode,
                                             std::vector<int>& used);

}  // namespace tarvo::wiring
