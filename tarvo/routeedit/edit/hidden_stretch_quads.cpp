// The plan geometry of hidden-stretch quadrilaterals.
#include "tarvo/routeedit/edit/hidden_stretch_quads.h"

#include "tarvo/routeedit/edit/gap_quad_hide.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "kxcomn/data/route/route_geometry_rules.h"

#include <cmath>

namespace {

// Sets the side first-second to length about its midpoint, keeping its direction.
void ResizeQuadSide(host::Point3d& first, host::Point3d& second, double length)
{
    const host::Vector3d along = second - first;
    const double current = std::hypot(along.x, along.y, along.z);
    // A side of no length has no direction to keep, and the division below needs a length above 0.
    if (current <= 0.0)
        return;
    const host::Vector3d half = along * (length / 2.0 / current);
    // Taken before either end moves. For (0,0)-(4,0) and length 6, half is (3,0) and middle (2,0),
    // so the ends become (-1,0) and (5,0).
    const host::Point3d middle = first + along / 2.0;
    first = middle - half;
    second = middle + half;
}

double QuadSideLength(const host::Point3d& a, const host::Point3d& b)
{
    const host::Vector3d d = b - a;
    return std::hypot(d.x, d.y, d.z);
}

}  // namespace

void GrowQuad(std::vector<host::Point3d>& quad, double margin)
{
    if (quad.size() != 4)
        return;
    // A 10 by 2 rectangle with margin 1 first gets cross sides of 4, then long sides of 12. One
    // side is measured for each pair, so both sides of the pair end equally long.
    const double across = QuadSideLength(quad[1], quad[2]) + 2.0 * margin;
    ResizeQuadSide(quad[0], quad[3], across);
    ResizeQuadSide(quad[1], quad[2], across);
    const double along = QuadSideLength(quad[0], quad[1]) + 2.0 * margin;
    ResizeQuadSide(quad[1], quad[0], along);
    ResizeQuadSide(quad[2], quad[3], along);
}

void MirrorPointsToSide(int side, const host::Point3d& b, const host::Point3d& c,
                        std::vector<host::Point3d>& points)
{
    for (host::Point3d& p : points) {
        if (RuleComn_isSide(b, c, p) == side)
            continue;
        host::Point3d foot = p;
        // Without a foot there is nothing to mirror about, so the point keeps its place.
        if (PerpendicularDistance(b, c, p, foot, 3) < 0)
            continue;
        // The mirror image lies as far beyond the foot as the point lies before it.
        host::Point3d image{2.0 * foot.x - p.x, 2.0 * foot.y - p.y, 0.0};
        // Across the x axis, (4,3) has its foot at (4,0) and lands on (4,-3).
        p = image;
    }
}

int HideUnderQuads(host::ObjectId part, std::vector<host::Point3d>& quads)
{
    // Read before the list is emptied, since the result depends on it.
    const bool enough = quads.size() >= 4;
    for (std::size_t at = 0; at + 4 <= quads.size(); at += 4)
        HideByGapQuad(part, std::vector<host::Point3d>(quads.begin() + static_cast<long>(at),
                                                       quads.begin() + static_cast<long>(at + 4)));
    quads.clear();
    return enough ? 0 : -1;
}
