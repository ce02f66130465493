// What the refrigerant pattern reads of a piece of equipment: the outline of its block reference
// (the extents unturned, then turned about the insertion point) and the first line of its block
// through the connection point.
#pragma once

#include "tarvo/addin/autoroute/connection_patterns.h"

#include "host/db/ids.h"

namespace tarvo::addin::autoroute {

// The four corners (min x, min y), (min x, max y), (max x, max y), (max x, min y) of the
// reference's unturned extents, turned by its rotation about its insertion point, at elevation 0;
// empty when the object is no block reference or has no extents.
std::vector<host::Point3d> GetBlockOutline(host::ObjectId equipment);

// The direction in degrees, start to end, of the first line of the equipment's block (one level,
// in place) that lies on no layer of the suite's marks, has two apart ends and passes through
// point within 0.1.
std::optional<double> FindBlockLineAngleAt(host::ObjectId equipment, const host::Point3d& point);

inline EquipmentShape EquipmentShapeAt(host::ObjectId equipment, const host::Point3d& point)
{
    return {GetBlockOutline(equipment), FindBlockLineAngleAt(equipment, point)};
}

}  // namespace tarvo::addin::autoroute
