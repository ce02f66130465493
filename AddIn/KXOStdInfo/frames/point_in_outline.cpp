#include "AddIn/KXOStdInfo/frames/point_in_outline.h"

#include "host/geom/lines.h"

#include <cstddef>

namespace kxostd {

bool PointInOutline(const host::Point3d& point, const std::vector<host::Point3d>& outline)
{
    if (outline.size() < 2)
        return false;
    int rightCrossings = 0;
    int leftCrossings = 0;
    const host::Point3d flat(point.x, point.y, 0.0);
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const host::Point3d start(outline[i].x, outline[i].y, 0.0);
        const host::Point3d end(outline[i + 1].x, outline[i + 1].y, 0.0);
        const double rayLength = flat.DistanceTo(start) + flat.DistanceTo(end);
        const host::Point3d right(flat.x + rayLength, flat.y, 0.0);
        const host::Point3d left(flat.x - rayLength, flat.y, 0.0);
        if (host::IntersectLines2d(flat, right, start, end, false))
            ++rightCrossings;
        if (host::IntersectLines2d(flat, left, start, end, false))
            ++leftCrossings;
    }
    return rightCrossings == 1 && leftCrossings == 1;
}

}  // namespace kxostd
