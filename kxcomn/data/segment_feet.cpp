#include "kxcomn/data/segment_feet.h"

#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include "host/geom/lines.h"
#include "host/geom/point_vector.h"

int RootComn_IsFootWithinSegment(const host::Point3d& start, const host::Point3d& end,
                                 const host::Point3d& point) noexcept
{
    const double direction = KxComn_C4O5I(RootComn_Get2PointAngle(end, start));
    host::Point3d away;
    RootComn_PointRotation2(point, 100.0, direction + 90.0, away);
    return host::IntersectLines2d(point, away, start, end, false) ? 1 : 0;
}
