// The add-in interface's foot of a perpendicular on a segment.
#pragma once

#include "host/geom/point_vector.h"

#include <optional>

namespace tarvo::addin {

// The foot of the perpendicular from point onto the segment start-end in the XY plane (a
// 100-unit normal through the point, extended, crossed with the segment), its z on the segment;
// nullopt when the foot falls outside the segment or the segment has no length.
std::optional<host::Point3d> FootOnSegment(const host::Point3d& start, const host::Point3d& end,
                                           const host::Point3d& point);

}  // namespace tarvo::addin

extern "C" {
// The foot of the perpendicular from point onto the segment start-end, in the XY plane (the
// normal through the point crossed with the segment's line), into foot: 0. 1, with point itself
// in foot, when the foot falls outside the segment or the segment has no length; -1 for a null
// foot.
[[gnu::visibility("default")]] int KXAddin_perpendicular(host::Point3d start, host::Point3d end,
                                                         host::Point3d point,
                                                         host::Point3d* foot) noexcept;
}
