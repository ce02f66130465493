// Geometric questions about one entity: the C++ side of the query exports (queries.h), which
// code inside the suite calls. Host entities keep their geometry in world coordinates.
#pragma once

#include "hostutil/export.h"

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <utility>

struct entdata;

namespace hostutil {

// The side of point against a line or light-weight polyline (2 left, 1 right, 0 on it) or a
// circle (0 inside or at the centre, 1 outside, 2 on it), as ApiComn_isPointLeftside describes;
// 0 for any other kind.
HOSTUTIL_API int PointSideCode(const host::Entity& entity, const host::Point3d& point);

// The nearest defining point as ApiComn_GetNearPoint describes.
enum class NearPointFinding : int {
    Found = 0,
    NoPoint = 1,    // a polyline without vertices, or a point at a circle's centre
    OtherKind = 2,  // a kind without defining points here: nothing to answer
};
[[nodiscard]] HOSTUTIL_API NearPointFinding NearestDefiningPoint(const host::Entity& entity,
                                                                 const host::Point3d& point,
                                                                 host::Point3d& nearest);

// The minimum and maximum corners of the entity's extents in world coordinates; the origin
// twice for a text or multiline text with an empty string and for an entity without extents.
HOSTUTIL_API std::pair<host::Point3d, host::Point3d> ExtentsCorners(const host::Entity& entity);

// Empties record.points, fills layer, linetype and colour index, then the type and fields of
// the entity's kind and the owner block; false (layer, linetype, colour filled) for a kind the
// record does not describe.
[[nodiscard]] HOSTUTIL_API bool DescribeEntity(const host::Entity& entity, entdata& record);

}  // namespace hostutil
