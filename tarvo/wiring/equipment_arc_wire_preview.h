// The preview pieces of the arc wiring between two equipment parts: an arc wire (mode 2: two
// legs out of the parts joined by one arc that bulges towards the cursor) or an L-shaped wire
// (mode 3: one leg along x, one along y, with a bend where they meet). The pieces carry the
// records the equipment wiring commit reads (E_GROUP, E_KIKI1/2, E_SHIN1/2, E_SIZE, and $PAW on
// the arc) unless records are off. Not in a database; main thread only.
#pragma once

#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <vector>

namespace tarvo::wiring {

// The mode of an arc wiring for the direction between its two equipment points (degrees in
// [0, 360)): 2 (arc) when the remainder of direction + 90 over 90 is below 0.5, else 3.
int ArcWiringModeFor(double directionDeg);

// The two equipment of an arc wire: their points (connection points nearest the picks) and ids.
struct ArcWireEnds {
    host::Point3d first, second;
    host::ObjectId firstId, secondId;
};

// Mode 3. The first leg leaves the first point along x when the cursor lies on the side of the
// line first->second that, with the second point above the first, counts 2 (else along y); the
// second leg leaves the second point turned 90 further. The bend at their crossing has the radius
// of the shorter leg less 0.2; at radius 0 (or less) the wire is the two legs and a zero-length
// piece between them.
std::vector<std::unique_ptr<host::Entity>> BuildLShapedWirePieces(const ArcWireEnds& ends,
                                                                  const host::Point3d& cursor,
                                                                  bool noRecords);

// Where the arc wire's drag measures the cursor from: the middle of the two points, and the
// direction square to the line between them on the cursor's side (degrees in [0, 360)).
struct ArcWireBase {
    host::Point3d middle;
    double angle = 0;
};
ArcWireBase ArcWireBaseFor(const ArcWireEnds& ends, double bendAngle, const host::Point3d& cursor);

// Mode 2. The legs leave both points by the cursor's distance, turned by the cursor's angle from
// the perpendicular at the middle of the two points, and one arc (marked $PAW) joins them.
// bendAngle is the palette's bend angle (edit 270).
std::vector<std::unique_ptr<host::Entity>> BuildArcWirePieces(const ArcWireEnds& ends,
                                                              double bendAngle,
                                                              const host::Point3d& cursor,
                                                              bool noRecords);

}  // namespace tarvo::wiring
