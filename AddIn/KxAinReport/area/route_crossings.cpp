/*
 * Cuts a straight piece of a route where it crosses an outline. OutlineCrossings finds the cut
 * points in order from a to b, and PieceSpans turns such an ordered list into adjoining spans.
 * Crossings are worked out in plan, with heights ignored and set to 0.
 */
#include "AddIn/KxAinReport/area/route_crossings.h"

#include "kxcomn/data/esg_geometry.h"

#include <algorithm>

namespace kxreport {

namespace {

double FlatDistance(const host::Point3d& p, const host::Point3d& q)
{
    return std::hypot(p.x - q.x, p.y - q.y);
}

}  // namespace

std::vector<host::Point3d> OutlineCrossings(const host::Point3d& a, const host::Point3d& b,
                                            const std::vector<host::Point3d>& outline)
{
    std::vector<host::Point3d> crossings;
    kxcomn::esg::Line piece{{a.x, a.y}, {b.x, b.y}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const host::Point3d& from = outline[i];
        // The index wraps round, so the last point is joined to the first and an outline that is
        // not closed is treated as closed.
        const host::Point3d& to = outline[(i + 1) % outline.size()];
        kxcomn::esg::Line edge{{from.x, from.y}, {to.x, to.y}};
        kxcomn::esg::Point at{};
        if (Esg_inter_i2i(&piece, &edge, &at) != 1)
            continue;
        const host::Point3d crossing(at.x, at.y, 0.0);
        // A crossing at either end of the piece would cut off a span of no length, so it is
        // dropped.
        if (FlatDistance(crossing, a) < kCrossingTolerance ||
            FlatDistance(crossing, b) < kCrossingTolerance)
            continue;
        // Two edges meeting on the line give one crossing, not a piece of no length.
        if (std::any_of(crossings.begin(), crossings.end(), [&](const host::Point3d& kept) {
                return FlatDistance(kept, crossing) < kCrossingTolerance;
            }))
            continue;
        crossings.push_back(crossing);
    }
    // Crossings are found in the order of the outline's edges; PieceSpans joins neighbours and
    // needs them ordered along the piece.
    std::stable_sort(crossings.begin(), crossings.end(),
                     [&](const host::Point3d& p, const host::Point3d& q) {
                         return FlatDistance(p, a) < FlatDistance(q, a);
                     });
    return crossings;
}

// Two crossings c1 and c2 give three spans: a to c1, c1 to c2 and c2 to b. The second pair of
// points repeats the first except at the outer ends, where l1 and l2 stand in for a and b. Without
// a crossing the result is empty, not one whole span.
std::vector<PieceSpan> PieceSpans(const host::Point3d& a, const host::Point3d& b,
                                  const host::Point3d& l1, const host::Point3d& l2,
                                  const std::vector<host::Point3d>& crossings)
{
    std::vector<PieceSpan> spans;
    if (crossings.empty())
        return spans;
    spans.push_back({a, crossings.front(), l1, crossings.front()});
    for (std::size_t i = 1; i < crossings.size(); ++i)
        spans.push_back({crossings[i - 1], crossings[i], crossings[i - 1], crossings[i]});
    spans.push_back({crossings.back(), b, crossings.back(), l2});
    return spans;
}

}  // namespace kxreport
