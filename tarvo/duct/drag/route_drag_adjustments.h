// Adjustments of the duct route drag: the cursor held on rounded levels, and the next piece held
// clear of the last fitting of the route (the palette's drag limit).
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

// The record's cursor with its y rounded to the set decimals. When the last preview entity is a
// line whose direction from its start to the cursor is not a multiple of 90 degrees, the cursor
// slides along that direction to the rounded y; otherwise only y is rounded. Without a drag or
// a last line, the cursor as it is.
host::Point3d DuctCore_SnapCursorLevel(const dragdata* record);

// Sets the duct palette's drag limit from the last fitting or symbol of parts (detailed kind
// above 1): its arm (insertion point to the connection point nearest the reference point) and
// the arm of an elbow of the palette's angle. flag 1 first takes point as the reference point,
// which is kept between calls. The limit is cleared first and set active when the reference
// point lies within arm + elbow of the fitting; an arm of 0 leaves it inactive. Nothing without
// a palette.
void DuctCore_SetFittingClearance(int flag, const host::ObjectIdList& parts,
                                  const host::Point3d& point);
