// The four side lines of an equipment part as a route coming in at a given angle sees them: two
// lines across the route, either side of the part's insertion point, and two short lines joining
// them. Line k runs from corner k to corner k + 1, the corners following each other clockwise, so
// the start of each side lies to the left of a route leaving the part through it. A part whose
// SEVN attribute is set takes its sides from the outline element (line, circle or arc on the
// hidden-line layer) nearest to the point its route was started on; any other part from its
// geometric extents. Queries only; main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"
#include "tarvo/duct/connect/even_conn_sides.h"

#include <string>

namespace tarvo::wiring {

// The point at which the route being drawn was started, or last ended, on an equipment part
// whose SEVN is set; the origin otherwise. Kept in the wiring drag's state, which the drag's
// reset clears.
host::Point3d& EvenConnectReference();

// The nearest outline element of a part: its index among the outline elements of the block
// definition (-1 when there is none), its kind ("Line", "Circle", "Arc") and its box.
struct OutlineElement {
    int index = -1;
    std::wstring kind;
    host::Extents3d box;
};

}  // namespace tarvo::wiring

// 1 when the part's SEVN attribute holds a non-zero number, else 0 (missing, empty, "0").
int GetSevnFlag(host::ObjectId part);

// The side lines of the equipment for a route at routeAngleDeg (degrees). Parts with SEVN set go
// through GetOutlineSideLines. False, sides unchanged, when the part cannot be opened or is no
// block reference; other troubles give lines that no route crosses.
bool GetEquipmentSideLines(host::ObjectId equipment, double routeAngleDeg,
                           tarvo::wiring::OutlineSides& sides);

// The side lines taken from the outline element nearest to EvenConnectReference(). Without an
// outline element the lines lie about the drawing origin, where no route to the part crosses.
bool GetOutlineSideLines(host::ObjectId equipment, double routeAngleDeg,
                         tarvo::wiring::OutlineSides& sides);

// The side lines of a circle or arc element whose box runs from (centre x - radius, centre y) to
// (centre x + radius, centre y): a strip as long as the diameter, 0.5 beyond the insertion point's
// distance from the box's line, turned across the route.
void GetRoundOutlineSideLines(double routeAngleDeg, const host::Point3d& insertion,
                              const host::Extents3d& box, tarvo::wiring::OutlineSides& sides);

// Of the lines, circles and arcs on the hidden-line layer in the equipment's block definition,
// placed as the reference turned to rotation 0 about its insertion point places them, the one
// nearest to point (world, turned by -rotation into that frame first). A line counts only when
// the point's perpendicular foot falls on it; a circle or arc by the distance to its circle. The
// first wins a tie; element.box becomes its box. False when the part is no block reference.
bool FindNearestOutlineElement(host::ObjectId equipment, const host::Point3d& point,
                               tarvo::wiring::OutlineElement& element);
