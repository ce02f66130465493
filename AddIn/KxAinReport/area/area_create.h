// KX_AIN_REPORT_AREA_CREATE's work: one area of the kind chosen in the area dialog, from a
// rectangle at an angle (taken from a picked line or route piece, typed, or 0 for Enter), from
// vertices picked one by one (keyword P), or traced from the walls around a picked room label.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace kxreport {

// The closed rectangle b, c2, e, c4, b whose sides run at angleDeg and angleDeg + 90 from the
// base point b to the opposite corner e.
std::vector<host::Point3d> AngledRectangle(const host::Point3d& base, const host::Point3d& end,
                                           double angleDeg);

// Runs the creation prompts in the current drawing.
void RunAreaCreation();

}  // namespace kxreport
