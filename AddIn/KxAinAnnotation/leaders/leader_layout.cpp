/*
 * Crosses the leader's first segment with each route, sorts the routes by those crossings and
 * builds the note geometry from that order. The order fixes the text, the text's width from the
 * caller's function fixes the length of the main leader, and only then are marks and stacked
 * leaders placed. Directions are in degrees, lengths are measured in x and y only, and no state is
 * kept between calls. SnappedLeaderPoint stands apart and corrects one cursor sample at a time.
 */
#include "AddIn/KxAinAnnotation/leaders/leader_layout.h"

#include "kxcomn/data/angle_snap.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace kxannotation {

namespace {

constexpr double kOnSegment = 0.5;

double WholeDirection(const host::Point3d& from, const host::Point3d& to)
{
    return KxComn_C4O5I(RootComn_Get2PointAngle(to, from));
}

host::Point3d Along(const host::Point3d& from, double distance, double directionDeg)
{
    host::Point3d to;
    RootComn_PointRotation2(from, distance, directionDeg, to);
    return to;
}

double Distance(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Clamping t to 0..1 measures a point beyond an end to that end; a zero-length segment uses a.
// From (0,0) to (10,0), the point (10.4,0) is 0.4 from the end and counts, (10.6,0) does not.
bool WithinSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double squared = dx * dx + dy * dy;
    const double t =
        squared > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / squared, 0.0, 1.0) : 0.0;
    return Distance(p, {a.x + t * dx, a.y + t * dy, 0}) <= kOnSegment;
}

// (90, 270] once made non-negative: the leader points left.
bool PointsLeft(double directionDeg)
{
    // -90 becomes 270 and counts as left, while exactly 90 does not.
    const double d = directionDeg < 0 ? directionDeg + 360.0 : directionDeg;
    return d > 90.0 && d <= 270.0;
}

}  // namespace

std::variant<LeaderLayout, LeaderRefusal> LayOutLeaders(const std::vector<LeaderRoute>& routes,
                                                         std::vector<host::Point3d> points,
                                                         const LeaderSizes& sizes,
                                                         const LeaderTextWidth& width)
{
    const std::size_t b = points.size();
    const std::size_t n = routes.size();
    if (n < 1 || b < 2)
        return LeaderRefusal::TooFew;
    const bool joined = b == 2;
    // With a knee, alpha is the direction of the segment before the last and beta that of the
    // last, which carries the text. For three points these are the first and second segments.
    const double alpha = joined ? WholeDirection(points[0], points[1])
                                : WholeDirection(points[b - 3], points[b - 2]);
    const double beta = joined ? alpha : WholeDirection(points[b - 2], points[b - 1]);
    const bool flip = PointsLeft(RootComn_Get2PointAngle(points[b - 1], points[b - 2]));
    const double back = WholeDirection(points[0], points[1]) + 180.0;

    std::vector<host::Point3d> crossing(n);
    std::vector<bool> on(n);
    std::vector<double> d(n);
    for (std::size_t j = 0; j < n; ++j) {
        if (RootComn_IntersectionLineAndLine(routes[j].first, routes[j].second, points[0],
                                             points[1], crossing[j]) != 0)
            return LeaderRefusal::ParallelToRoute;
        crossing[j].z = 0;
        // The crossing can lie off the picked segment; such a route still takes part in the order
        // and the text but gets no mark.
        on[j] = WithinSegment(crossing[j], points[0], points[1]);
        d[j] = Distance(points[1], crossing[j]);
    }
    LeaderLayout layout;
    layout.order.resize(n);
    std::iota(layout.order.begin(), layout.order.end(), std::size_t{0});
    // The farthest from the second point comes first. With the start at x = 0, the second point at
    // 10 and crossings at 8, 2 and 5, d is 2, 8 and 5 and the order is 1, 2, 0. Equal distances
    // keep the order of the routes passed in.
    std::stable_sort(layout.order.begin(), layout.order.end(),
                     [&](std::size_t x, std::size_t y) { return d[x] > d[y]; });

    if (joined) {
        std::vector<std::size_t> textOrder = layout.order;
        // Routes A, B, C counted from the start give "C,B,A" on a leader pointing left.
        if (flip)
            std::reverse(textOrder.begin(), textOrder.end());
        for (std::size_t k = 0; k < textOrder.size(); ++k)
            layout.text += (k == 0 ? L"" : L",") + routes[textOrder[k]].text;
    } else {
        layout.text = routes[layout.order.front()].text;
    }
    const double s = sizes.scale;
    const double w = sizes.charWidth;
    const double j = width(layout.text);
    if (joined) {
        const double span = Distance(crossing[layout.order.front()], crossing[layout.order.back()]);
        // The picked end gives only the direction. With a span of 6, w 1.6, s 1 and a text width
        // of 10 the leader becomes 6 + 6.4 + 10 = 22.4 long.
        points[1] = Along(points[0], span + 4.0 * w * s + j, alpha);
    } else {
        points[b - 1] = Along(points[b - 2], 0.1 * w * s + j, beta);
    }

    for (std::size_t k = 1; k < n; ++k)
        if (on[layout.order[k]])
            layout.marks.push_back({crossing[layout.order[k]], back});

    if (!joined && n >= 2) {
        double spacing = sizes.spacing >= 0.1 ? sizes.spacing * s
                                              : (2.0 * sizes.distance + sizes.height) * s;
        const double sine = std::sin((alpha - beta) * std::numbers::pi / 180.0);
        // Steps run along alpha, so dividing by the sine keeps the text lines the wanted distance
        // apart: 3 at 60 degrees gives a step of about 3.46. Near-parallel directions skip this,
        // as the step would grow without bound.
        if (std::fabs(sine) > 0.1)
            spacing = std::fabs(spacing / std::fabs(sine));
        host::Point3d corner = points[b - 2];
        for (std::size_t k = 1; k < n; ++k) {
            StackedLeader extra;
            extra.text = routes[layout.order[k]].text;
            extra.points[0] = corner;
            extra.points[1] = Along(corner, spacing, alpha);
            double own = width(extra.text);
            if (own < 0.1)
                own = j;
            extra.points[2] = Along(extra.points[1], own + 0.1 * w * s, beta);
            // Each stacked leader starts at the knee of the one before, so together they prolong
            // the main leader's segment along alpha.
            corner = extra.points[1];
            layout.stacked.push_back(extra);
        }
    }
    layout.points = std::move(points);
    return layout;
}

std::optional<host::Point3d> SnappedLeaderPoint(const host::Point3d& base,
                                                const host::Point3d& cursor,
                                                double correctionAngle)
{
    if (correctionAngle <= 0.5)
        return cursor;
    if (std::fabs(cursor.x - base.x) <= 0.1 && std::fabs(cursor.y - base.y) <= 0.1)
        return std::nullopt;
    const double snapped =
        KxComn_C4O5I(KxComn_SnapAngle(correctionAngle, RootComn_Get2PointAngle(cursor, base)));
    const double rad = snapped * std::numbers::pi / 180.0;
    const double ux = std::cos(rad), uy = std::sin(rad);
    // t is the cursor's offset projected on the snapped direction. For the offset (10,5) and a
    // direction of 30 degrees, t is about 11.16 and the point lies at about (9.67, 5.58) from
    // base.
    const double t = (cursor.x - base.x) * ux + (cursor.y - base.y) * uy;
    return host::Point3d{base.x + t * ux, base.y + t * uy, base.z};
}

}  // namespace kxannotation
