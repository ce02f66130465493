// Where a rebuilt route line ends at a part, and its measure points.
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/route/route_replacement.h"

#include "host/base/result.h"

namespace {

// Chooses the connection point at which a route line should end at a part, and the point from
// which that end is measured. FacingConnectPoint and RuleComn_rootReplace3 both sift the part's
// connection points down to those along the route, then let Pick decide by distance: the nearest
// to a reference for the former, the farthest from the route's first point for the latter. Each
// has its own fallback when no point lies along the route. MeasurePoint works separately, from the
// attached part's name.
constexpr double kSamePoint = 0.5;
constexpr double kParallel = 1e-4;

bool Parallel(const host::Point3d& origin, const host::Point3d& a, const host::Point3d& b)
{
    // The cross product of two unit vectors is the sine of their angle, so the tolerance does not
    // depend on length: 1000 units out, a point may lie about 0.1 off the line. Opposite
    // directions pass too. A point equal to origin has no direction and fails, which is why the
    // caller tests closeness separately.
    const host::Vector3d u = a - origin;
    const host::Vector3d v = b - origin;
    if (u.IsZeroLength() || v.IsZeroLength())
        return false;
    return u.Normal().CrossProduct(v.Normal()).Length() <= kParallel;
}

// The first of the points nearest (or farthest from) p.
host::Point3d Pick(const std::vector<host::Point3d>& points, const host::Point3d& p, bool farthest)
{
    host::Point3d best = points.front();
    for (const host::Point3d& q : points) {
        // Strict comparisons keep the earlier point on a tie. The list must not be empty, because
        // front() seeds the result.
        const double d = q.DistanceTo(p), b = best.DistanceTo(p);
        if (farthest ? d > b : d < b)
            best = q;
    }
    return best;
}

}  // namespace

std::optional<kxcomn::route::FacingEnd> kxcomn::route::FacingConnectPoint(
    host::ObjectId routeLine, host::ObjectId part, const std::optional<host::Point3d>& ref,
    int kind)
{
    const std::vector<host::Point3d> points = ConnectPointsOf(part);
    const std::vector<host::Point3d> ends = ConnectPointsOf(routeLine);
    if (points.empty() || ends.size() < 2)
        return std::nullopt;
    std::vector<host::Point3d> candidates;
    // A lone connection point counts as in line without any test, so inLine is then true even if
    // the point lies off the route.
    if (points.size() == 1)
        candidates = points;
    else
        for (const host::Point3d& c : points)
            if (Parallel(ends[0], c, ends[1]) || c.DistanceTo(ends[0]) <= kSamePoint)
                candidates.push_back(c);
    // Preset to the line's first point, so the reference is still usable if CountFreePoints leaves
    // it unwritten; its return value is ignored.
    host::Point3d reference = ends[0];
    if (ref)
        reference = *ref;
    else
        (void)CountFreePoints(routeLine, TouchingAtPointsOf(routeLine, 0, kind), nullptr,
                              &reference, L"RT", nullptr, nullptr);
    if (!candidates.empty())
        return FacingEnd{Pick(candidates, reference, false), true};
    return FacingEnd{Pick(points, reference, false), false};
}

int RuleComn_rootReplace2(host::ObjectId routeLine, host::ObjectId part, host::Point3d& out,
                          host::Point3d* ref, int kind) noexcept
{
    return host::Guarded(-1, [&] {
        const std::optional<host::Point3d> from =
            ref != nullptr ? std::optional<host::Point3d>(*ref) : std::nullopt;
        const auto facing = kxcomn::route::FacingConnectPoint(routeLine, part, from, kind);
        if (!facing)
            return -1;
        out = facing->point;
        return facing->inLine ? 0 : -1;
    });
}

int RuleComn_rootReplace3(std::vector<host::Point3d> pts, host::ObjectId part,
                          host::Point3d& out) noexcept
{
    return host::Guarded(-1, [&] {
        const std::vector<host::Point3d> points = kxcomn::route::ConnectPointsOf(part);
        if (points.empty() || pts.empty())
            return -1;
        // With a single route point there is no direction to compare, so a part with several
        // connection points can then match only within kSamePoint of pts[0].
        std::vector<host::Point3d> candidates;
        if (points.size() == 1)
            candidates = points;
        else
            for (const host::Point3d& c : points)
                if ((pts.size() > 1 &&
                     kxcomn::route::SameDirection(pts[0], c, pts[0], pts[1], false)) ||
                    c.DistanceTo(pts[0]) <= kSamePoint)
                    candidates.push_back(c);
        if (!candidates.empty()) {
            // Farthest, not nearest: with candidates 100 and 300 along the route from pts[0], the
            // one at 300 is taken.
            out = Pick(candidates, pts[0], true);
            return 0;
        }
        // Reached only without a candidate. The nearest point is sought from pts[1], not pts[0],
        // hence the size check first.
        if (pts.size() > 1 && hostutil::HasXData(part, kxcomn::kRotation3dApp)) {
            const auto nearest = kxcomn::route::NearestConnectPoint(part, pts[1]);
            if (!nearest)
                return -1;
            out = nearest->point;
            return 0;
        }
        return -1;
    });
}

host::Point3d kxcomn::route::MeasurePoint(host::ObjectId attached, const host::Point3d& p,
                                          host::ObjectId routeLine)
{
    const std::wstring name = PartNameOf(attached);
    // Equipment that yields no length point falls back to the line end p itself.
    if (name.starts_with(L"KK"))
        return LengthPointNear(p, routeLine).value_or(p);
    if (name.starts_with(L"RT"))
        return p;
    // Without a readable insertion point this gives a default-constructed point, not p.
    return InsertionPoint(attached).value_or(host::Point3d());
}

host::Point3d RuleComn_getMeasurePoint(host::Point3d& out, host::ObjectId attached, host::Point3d p,
                                       host::ObjectId routeLine) noexcept
{
    return host::Guarded(p, [&] {
        out = kxcomn::route::MeasurePoint(attached, p, routeLine);
        return out;
    });
}
