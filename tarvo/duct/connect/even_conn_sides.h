// Geometry of an even connection shared by the duct and wiring routes: the four side lines of an
// equipment's outline box, which side a branch crosses, a branch moved onto the equipment's axis
// and on which side of a line a point lies. Queries only; main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <vector>

namespace tarvo::wiring {

// One side of the outline box, start to end. Seen from inside the box looking out through the
// side, the side runs from left to right, so branches ordered from left to right are spread from
// its start.
struct SideLine {
    host::Point3d start;
    host::Point3d end;
};

using OutlineSides = std::array<SideLine, 4>;

}  // namespace tarvo::wiring

// Side of point against the directed line from first to second, taken from their directions
// seen from first in whole thousandths of a degree, the fraction cut off: 1 right (clockwise),
// 2 left, 0 on the line or its extension (point equal to first included).
int EvenConn_PointSide(const host::Point3d& first, const host::Point3d& second,
                       const host::Point3d& point);

// Index 0 to 3 of the first side that the segment from a to b crosses (neither extended); -1 when
// it crosses none.
int EvenConn_FindCrossedSide(const host::Point3d& a, const host::Point3d& b,
                             const tarvo::wiring::OutlineSides& sides);

// The two ends of a piece, the one nearer to the foot of the perpendicular from the equipment's
// insertion point replaced by that foot; the ends unchanged when the foot cannot be found.
std::vector<host::Point3d> EvenConn_ExtendToEquipmentAxis(const host::Point3d& insertion,
                                                          const host::Point3d& first,
                                                          const host::Point3d& second);

// The four side lines of the equipment's outline box (the extents of its block's members in
// block coordinates, placed by the reference's transform) in world coordinates. Side 0 is the one
// whose outward direction is nearest to directionDeg, the others follow counter-clockwise. False,
// sides untouched, when the part is no block reference or its block has no extents.
bool EvenConn_GetOutlineSides(host::ObjectId equipment, double directionDeg,
                              tarvo::wiring::OutlineSides& sides);

// Side category of a branch piece against its main-route piece: a is the branch end within 0.2 of
// one of the equipment's connection points, b the other end; the midpoint of the main piece's
// first two connection points left of a->b gives 1, right 3, on the line 2. 2 when no end
// coincides or either piece has fewer than two connection points.
int EvenConn_GetBranchSide(host::ObjectId equipment, host::ObjectId branch,
                           host::ObjectId mainPiece);
