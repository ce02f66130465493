// The paths of the connection patterns: from the route piece to an equipment's connection point,
// as the points the pipe drawing takes one after another. The geometry only; which objects the
// first and last points stand for is the caller's.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>
#include <vector>

namespace tarvo::addin::autoroute {

// What a pattern knows of the route piece and the equipment.
struct ConnectionInput {
    host::Point3d first, second;     // the piece's connection points, already swapped as asked
    host::Point3d equipment;         // the equipment's connection point P
    std::optional<host::Point3d> freeEnd;  // in the first phase: the free end the route grows from
    bool firstPhase = false;
    bool pickedNearSecond = false;   // the direction flag: the pick was nearer `second`
    bool direct = false;             // drawn straight through the engine, not through the drag
    bool swapped = false;            // first and second were exchanged from their stored order
    double distance = 500.0;         // the separation distance x
};

// What pattern 3 knows of the equipment besides its point: the corners of its outline in order
// (empty without one) and the direction, in degrees, of the first line of its block through the
// connection point, when there is one.
struct EquipmentShape {
    std::vector<host::Point3d> outline;
    std::optional<double> lineDegrees;
};

// A path's points in order: the first stands on the route piece, the last on the equipment.
using ConnectionPath = std::vector<host::Point3d>;

// Pattern 1, general: at right angles to the route (or prolonged from its free end and then at
// right angles). None when the foot is not found (in the second phase: not on the piece).
std::optional<ConnectionPath> GeneralTeePath(const ConnectionInput& input);

// Pattern 2, Y with a 45-degree elbow: the branch leaves the route x from the foot, runs at 45
// degrees to the equipment's perpendicular and on straight to it. In direct mode none when the
// point where it leaves lies off the piece.
std::optional<ConnectionPath> Y45Path(const ConnectionInput& input);

// Pattern 3, refrigerant: the branch leaves the equipment along the route's direction, clear of its
// outline by x, and turns to the route. Where the equipment's line through its connection is
// parallel to the route, the around case. None without an outline or a crossing of it.
std::optional<ConnectionPath> RefrigerantPath(const ConnectionInput& input,
                                              const EquipmentShape& shape);

// The around case of pattern 3, on the piece's connection points in their stored order: when the
// way straight to the route crosses the equipment, the branch goes back from the route by x, along
// the route past the outline by x, then to the route; otherwise pattern 1.
std::optional<ConnectionPath> RefrigerantAroundPath(const ConnectionInput& input,
                                                    const EquipmentShape& shape);

// The foot the patterns start from: on the piece's infinite line in the first phase (and for
// pattern 2 in direct mode), on the piece itself afterwards.
std::optional<host::Point3d> RouteFoot(const ConnectionInput& input, const host::Point3d& point,
                                       bool onLine);

}  // namespace tarvo::addin::autoroute
