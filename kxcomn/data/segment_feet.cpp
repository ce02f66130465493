#include "kxcomn/data/segment_feet.h"

#include "kxcomn/data/numeric.h"
#include "kxcomn/data/plane_points.h"

#include "host/base/result.h"
#include "host/geom/lines.h"
#include "host/geom/point_vector.h"

int RootComn_IsFootWithinSegment(const host::Point3d& start, const host::Point3d& end,
                                 const host::Point3d& point) noexcept
{
    return host::Guarded(0, [&] {
        const double direction = kxcomn::RoundWhole(kxcomn::DirectionDeg(end, start));
        const host::Point3d away = kxcomn::PointAtDeg(point, 100.0, direction + 90.0);
        return host::IntersectLines2d(point, away, start, end, false) ? 1 : 0;
    });
}
