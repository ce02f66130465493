// The plane polygon tests.
#include "tarvo/common/routines/plane_polygons.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

// Grows a low and a high corner over the points, then builds the four corners from them. Indexes 0
// and 2 are opposite corners, and IsPointInPolygon takes its diagonal from them, so this order
// must hold.
std::vector<host::Point3d> BoundingRectangle(const std::vector<host::Point3d>& points)
{
    if (points.empty())
        return {};
    // Starting from a real point rather than zero keeps the origin out of the extents.
    host::Point3d lo = points.front();
    host::Point3d hi = points.front();
    for (const host::Point3d& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    return {hi, {lo.x, hi.y, hi.z}, lo, {hi.x, lo.y, hi.z}};
}

bool IsPointInPolygon(const std::vector<host::Point3d>& polygon, const host::Point3d& p,
                      double extraLength)
{
    if (polygon.size() < 2)
        return false;
    const std::vector<host::Point3d> box = BoundingRectangle(polygon);
    const double reach = std::hypot(box[0].x - box[2].x, box[0].y - box[2].y) + extraLength;
    int crossings = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const host::Point3d& a = polygon[i];
        // The modulo joins the last point back to the first, closing the polygon.
        const host::Point3d& b = polygon[(i + 1) % polygon.size()];
        // Half-open: exactly one end strictly above the ray. Edges along the ray never count.
        if ((a.y > p.y) == (b.y > p.y))
            continue;
        // The test above leaves only edges whose ends differ in y, so the divisor is never zero.
        // For (0,0) to (4,2) and p.y 1, x is 0 + 1 * 4 / 2 = 2.
        const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x >= p.x && x <= p.x + reach)
            ++crossings;
    }
    return crossings % 2 == 1;
}
