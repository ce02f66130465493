// KX_DIM_EDITXLINE: moves the extension-line origins of the selected rotated dimensions onto one
// line through a base point, along their extension lines. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace kxdim {

// Moves both origins of the rotated dimension onto the line through base in the dimension's
// direction; false when it cannot be opened for write or is no rotated dimension.
bool AlignExtensionOrigins(host::ObjectId dimension, const host::Point3d& base);

void DimEditXLine_Command();

}  // namespace kxdim
