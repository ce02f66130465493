// One ladder per accepted placement point: a new block of rails, rungs, cage hoops and bars, top
// extension and wall plates around its origin (rails on y = 0 from x = 0 to the width, the wall
// on +y, the cage on -y), referenced at the point and turned by the angle, with the KX_STEEL
// record of every piece in the order made.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace rungs {

// What the placement dialog gives the ladder: its height (the reference's z) and the height and
// EL texts every record element carries.
struct LadderPlacementTexts {
    double height = 0;
    std::wstring heightText;
    std::wstring elText;
    std::wstring floorName;  // the floor combo's text, for the customer variant's frame record
};

// The rail length for the rung count: bottom, then middle between rungs, top above the last.
double LadderRailLength(int rungCount, double bottom, double middle, double top);
// The ladder of the ladder settings at point (x, y) turned by angleRad; the reference's id, null
// when no block name, block or reference could be made (nothing said).
host::ObjectId GenerateLadderWith(const host::Point3d& point, double angleRad,
                                  const LadderPlacementTexts& placement);

}  // namespace rungs
