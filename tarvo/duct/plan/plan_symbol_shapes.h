// The geometry of the plan symbols of risers and their fittings, worked out before a drawer
// refits a block with it: drawn and hidden lines in the order their roles are given, circles,
// arcs and connection points. In the block's own coordinates about its origin; angles in
// degrees. Pure values: nothing here touches a drawing.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::duct::plan {

struct PlanSegment {
    host::Point3d start;
    host::Point3d end;
};

// Counter-clockwise from startDeg to endDeg about centre.
struct PlanArc {
    host::Point3d centre;
    double radius = 0.0;
    double startDeg = 0.0;
    double endDeg = 0.0;
};

// One symbol: every list in the order its entities take their roles.
struct PlanSymbolShape {
    std::vector<PlanSegment> drawnLines;
    std::vector<PlanSegment> hiddenLines;
    std::vector<double> circleRadii;  // circles about the origin: drawn first, then hidden
    std::vector<PlanArc> arcs;
    std::vector<host::Point3d> connectPoints;
};

}  // namespace tarvo::duct::plan
