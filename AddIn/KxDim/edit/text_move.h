// KX_DIM_EDITTEXT: drags the texts of the selected rotated dimensions together, freely or locked
// to the direction across the first text, and places them on the final pick. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

namespace kxdim {

// The move of the texts for the cursor: in lock mode only across the first text (rotation
// rotationRad, starting at start), in free mode to the cursor.
host::Vector3d TextMoveFor(const host::Point3d& start, double rotationRad,
                           const host::Point3d& cursor, bool locked);

void DimEditText_Command();

}  // namespace kxdim
