// The point-in-outline test: whether a point lies inside a closed outline held as a group list of
// lines, circles and arcs, by counting the crossings of a long test ray with the outline.
#pragma once

#include "ductform/export.h"
#include "ductform/model/entity_model.h"

extern "C" {

// 0 inside (an odd number of counted crossings), also for a point on a circle or arc of the
// outline, and for a point on a line of the outline when boundaryFlag is 1; 1 for a point on a
// line of the outline when boundaryFlag is not 1; -1 outside, and for a null, empty or
// degenerate outline (one line, or lines all parallel to the first). The ray runs from the point
// toward +(1000000, 500000), or +(500000, 1000000) for direction code 2, times the project unit
// factor f; lines and circles are met within f x 0.01, arcs within 0.5. Items of other kinds are
// passed over. The outline is not changed.
DUCTFORM_API int KXInsidePnt(int boundaryFlag, int direction, const KXGroup* outline, double x,
                             double y) noexcept;

}  // extern "C"
