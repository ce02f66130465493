/*
 * Measures plan segments and decides, within tolerances, whether points and segments touch, line
 * up or run on. The full direction angle is folded to half a turn, and the folded angles decide
 * parallelism for both segment-pair tests. Shared ends are found with SamePlanPoint from the
 * wiring walk.
 */
#include "AddIn/KXPlotImage/pickup/pickup_geometry.h"

#include "AddIn/KXPlotImage/wiring/wiring_walk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kxplot {

namespace pickup_geometry_local {

double SegmentPlanDistance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Direction a -> b in degrees, 0 to 360.
double SegmentDirectionDeg(const host::Point3d& a, const host::Point3d& b)
{
    double deg = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / std::numbers::pi;
    if (deg < 0.0)
        deg += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which is brought back to 0.
    return deg >= 360.0 ? deg - 360.0 : deg;
}

double SegmentFoldedDeg(const host::Point3d& a, const host::Point3d& b)
{
    const double deg = SegmentDirectionDeg(a, b);
    return deg >= 180.0 ? deg - 180.0 : deg;
}

bool FoldedParallel(const host::Point3d& a1, const host::Point3d& a2, const host::Point3d& b1,
                    const host::Point3d& b2)
{
    // The difference wraps at the half turn: 179.95 and 0.02 degrees differ by 179.93, so 0.07
    // counts and they are parallel.
    const double d = std::fabs(SegmentFoldedDeg(a1, a2) - SegmentFoldedDeg(b1, b2));
    return std::min(d, 180.0 - d) < 0.1;
}

// Strictly inside the range: a point in line with a short segment past its end is not on it.
bool WithinRange(double v, double a, double b)
{
    return v > std::min(a, b) && v < std::max(a, b);
}

}  // namespace pickup_geometry_local
using namespace pickup_geometry_local;

bool NearInPlan(const host::Point3d& a, const host::Point3d& b, double tolerance)
{
    return std::fabs(a.x - b.x) < tolerance && std::fabs(a.y - b.y) < tolerance;
}

int ClassifyPointAgainstSegment(const host::Point3d& p1, const host::Point3d& p2,
                                const host::Point3d& q)
{
    // Ends are settled first because the strict range tests below exclude them.
    if (SamePlanPoint(q, p1) || SamePlanPoint(q, p2))
        return 0;
    // Cross product of p1->p2 and p1->q, positive on the left. With p1 (0,0) and p2 (100,0), the
    // point (50,1) gives 100 and returns -1, while (50,0.4) gives 40 and goes on to the range
    // tests.
    const double g = p1.x * p2.y - p1.y * p2.x + q.y * (p2.x - p1.x) + q.x * (p1.y - p2.y);
    if (std::fabs(g) >= 50.0)
        return g < 0.0 ? 1 : -1;
    const bool inX = WithinRange(q.x, p1.x, p2.x);
    const bool inY = WithinRange(q.y, p1.y, p2.y);
    // A nearly level or upright segment has hardly any range in its short axis, so only the long
    // axis is tested.
    if ((std::fabs(p1.y - p2.y) < 50.0 && inX) || (std::fabs(p1.x - p2.x) < 50.0 && inY) ||
        (inX && inY))
        return 0;
    return SegmentPlanDistance(q, p1) < SegmentPlanDistance(q, p2) ? 2 : 3;
}

bool OnSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    // The allowed detour is a length, not a sideways distance: 22 beside the middle of a 1000-long
    // segment adds only about 0.97 and still passes.
    return std::fabs(SegmentPlanDistance(a, b) - (SegmentPlanDistance(p, a) + SegmentPlanDistance(p, b))) < 1.0;
}

bool CollinearTouch(const host::Point3d& a1, const host::Point3d& a2, const host::Point3d& b1,
                    const host::Point3d& b2)
{
    if (!FoldedParallel(a1, a2, b1, b2))
        return false;
    return SamePlanPoint(a1, b1) || SamePlanPoint(a1, b2) || SamePlanPoint(a2, b1) ||
           SamePlanPoint(a2, b2);
}

int ParallelContinuation(const host::Point3d& a1, const host::Point3d& a2, const host::Point3d& b1,
                         const host::Point3d& b2)
{
    if (!FoldedParallel(a1, a2, b1, b2))
        return 0;
    // Each segment's direction leaving the shared end.
    const host::Point3d* aFrom = nullptr;
    const host::Point3d* aTo = nullptr;
    const host::Point3d* bFrom = nullptr;
    const host::Point3d* bTo = nullptr;
    for (const auto& [as, at] : {std::pair{&a1, &a2}, std::pair{&a2, &a1}})
        for (const auto& [bs, bt] : {std::pair{&b1, &b2}, std::pair{&b2, &b1}})
            if (aFrom == nullptr && SamePlanPoint(*as, *bs)) {
                aFrom = as, aTo = at, bFrom = bs, bTo = bt;
            }
    if (aFrom == nullptr)
        return 1;
    // Segments (0,0)-(100,0) and (100,0)-(200,0) leave (100,0) at 180 and 0 degrees, so they
    // continue each other; (100,0)-(50,0) leaves at 180 too and folds back.
    const double d = std::fabs(SegmentDirectionDeg(*aFrom, *aTo) - SegmentDirectionDeg(*bFrom, *bTo));
    return std::min(d, 360.0 - d) < 0.01 ? 0 : 1;
}

}  // namespace kxplot
