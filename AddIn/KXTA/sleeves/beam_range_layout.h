// Where a beam-through range and its three level texts go, worked out from the beam alone: the
// outline of the beam without its two end zones and the points, rotation and values of the
// TOP / CNT / BTM texts. No drawing is touched, so the drawing code and its tests share one
// computation.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

#include "host/geom/point_vector.h"

#include <array>

namespace kxta {

inline constexpr double kSteelEndZone = 1550.0;
inline constexpr double kDefaultThroughAllowance = 200.0;

// The length cut from each end of the beam: its depth for reinforced concrete (material 1),
// else the steel end zone.
double BeamEndZone(const BeamInfo& beam);

// The range outline around its centre: P1, P2 at the start (edge 1, edge 2), P3, P4 at the end
// (edge 1, edge 2), each already shifted by minus the centre (the plan midpoint of edge 1 start
// and edge 2 end).
struct BeamRangeOutline {
    host::Point3d centre;
    std::array<host::Point3d, 4> corners;
};
BeamRangeOutline BeamRangeOutlineOf(const BeamInfo& beam);

// One level text: its value, its alignment point (shifted by minus the texts' centre).
struct BeamLevelText {
    double value = 0.0;
    host::Point3d point;
};
// The three level texts of the beam with text height h (already times the drawing scale) and
// the allowance: rotation, the centre they are built around and TOP, CNT, BTM in that order.
struct BeamLevelLayout {
    double rotation = 0.0;
    host::Point3d centre;
    std::array<BeamLevelText, 3> texts;
};
BeamLevelLayout BeamLevelLayoutOf(const BeamInfo& beam, double height, double allowance);

}  // namespace kxta
