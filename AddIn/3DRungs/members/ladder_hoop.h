// One hoop of the ladder's safety cage: a flat band of width B along a U in plan, two legs of
// length P leaving the rails towards -y joined behind the climber by an arc, extruded up by T.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace host {
class BlockRecord;
}

namespace rungs {

// The hoop's plan for the ladder whose middle on the rail line is the reference point (its z not
// used): the arc centre and centre-line radius R = W / 2 + C, the left leg edges' junctions with
// the arcs (I1 inner, I2 outer) and the closed outline, its last point on its first. A negative
// clearance counts as 0 (the legs would miss the arcs).
struct LadderHoopPlan {
    host::Point3d center;
    double radius = 0;
    host::Point3d innerJunction;  // I1
    host::Point3d outerJunction;  // I2
    std::vector<host::Point3d> outline;
};

LadderHoopPlan PlanLadderHoop(const host::Point3d& reference, double width, double holdWidth,
                              double legLength, double clearance);

// The hoop's solid at z, thickness T, in the colour index, on the ladder layer, appended to owner
// (model space without one); the null id when none was made (T below 0.5, a failed region or
// extrusion). Appends in every case eight points (z 0) to references: the outer left, back and
// right extremes of the arc, its centre, left leg end, left rail, right rail, right leg end.
host::ObjectId MakeCageHoop(const host::Point3d& reference, double, double z, double width,
                            double holdWidth, double legLength, double clearance,
                            double thickness, int colorIndex, host::BlockRecord* owner,
                            std::vector<host::Point3d>& references);

}  // namespace rungs
