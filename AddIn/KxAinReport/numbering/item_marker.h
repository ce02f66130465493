// Marking the element of a take-off list row: one circle round it on the check layer (the
// circles of the last marking erased first) and the current view centred on it, its height
// kept.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxreport {

// 0 with the mark point: a route piece's middle, else the insertion point; -1 for a null or
// erased element or one without a block name.
int MarkPointOf(host::ObjectId element, host::Point3d& point);

// Marks the element of the decimal whole handle: 0 marked; -1 when it gives no mark point or
// the circle could not be made (the old circles are gone either way, the view stays).
int MarkTakeOffElement(const std::wstring& handle);

}  // namespace kxreport
