// The explanatory pictures of dialog 585: the sloped run between two hoppers seen from the side
// (a rectangular or a round duct), and the three face alignments of the plan and section rows.
#pragma once

#include "host/ui/geometry_px.h"
#include "host/ui/image.h"

namespace tarvo::routeedit {

// The run rising from a low duct to a high one through the sloped straight duct, the height
// difference marked on the right; a round duct shows its round ends.
host::Bitmap DrawSlopeRunPicture(bool round, host::SizePx size);
// A large and a small duct end to end: 0 centred on each other, 1 flush on the upper faces,
// 2 flush on the lower faces.
host::Bitmap DrawAlignmentPicture(int alignment, host::SizePx size);

}  // namespace tarvo::routeedit
