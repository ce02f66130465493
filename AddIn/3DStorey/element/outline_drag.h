// The element drag: a rectangle from the start point to the cursor at the reference angle, shown
// while the cursor moves; the accepted one becomes the element.
#pragma once

#include "host/geom/point_vector.h"

#include <array>
#include <optional>

namespace storey {

// The accepted rectangle's corners at the base level; none when the drag was cancelled.
std::optional<std::array<host::Point3d, 4>> DragOutline(const host::Point3d& start);

// The running drag's reference angle, replaced when the storey dialog's angle edit is left.
void SetDragAngle(double angleDeg);
bool DragRuns();

}  // namespace storey
