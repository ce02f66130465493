/*
 * Answers plan questions about route lines and parts: direction, side of a line, foot on a
 * segment, position relative to a box or outline. Directions come from PlanarAngle and are mostly
 * compared as whole degrees from WholeDegrees. Several tests draw a ray from a point with RayFrom
 * and look at its crossings with a line. EndOutsidePart combines the box test, the part's
 * insertion point and SameDirection to choose an end. The functions keep no state between calls,
 * though RuleComn_IsinSide reads the working drawing's extents.
 */
#include "kxcomn/data/route/route_geometry_rules.h"

#include "hostutil/entities_core.h"
#include "hostutil/queries_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace kxcomn::route {

// The result lies from 0 up to but not including a full turn, and z is ignored. Coincident points
// give 0.
double PlanarAngle(const host::Point3d& a, const host::Point3d& b)
{
    double angle = std::atan2(b.y - a.y, b.x - a.x);
    if (angle < 0)
        angle += 2 * std::numbers::pi;
    // A tiny negative angle plus a full turn can round to exactly a full turn, which must read as
    // 0.
    return angle >= 2 * std::numbers::pi ? 0.0 : angle;
}

int WholeDegrees(const host::Point3d& a, const host::Point3d& b)
{
    // Rounds to the nearest degree, then wraps: 359.6 becomes 360 and so 0. The result stays
    // within 0 to 359.
    const int d = static_cast<int>(hostutil::RadiansToDialogDegrees(PlanarAngle(a, b)) + 0.5);
    return d >= 360 ? d - 360 : d;
}

bool SameDirection(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                   const host::Point3d& d, bool modulo180)
{
    int d1 = WholeDegrees(a, b);
    int d2 = WholeDegrees(c, d);
    // Makes opposite directions equal: 10 and 190 degrees both become 10.
    if (modulo180) {
        d1 = d1 >= 180 ? d1 - 180 : d1;
        d2 = d2 >= 180 ? d2 - 180 : d2;
    }
    if (d1 == d2)
        return true;
    // A second chance for angles that rounding puts on different sides of a half degree: 44.4 and
    // 45.3 round to 44 and 45 but differ by only 0.9, so they count as the same direction.
    auto exact = [&](const host::Point3d& p, const host::Point3d& q) {
        double deg = PlanarAngle(p, q) / 3.141592653589793 * 180.0;
        if (deg >= 360)
            deg -= 360;
        if (modulo180 && deg >= 180)
            deg -= 180;
        return deg;
    };
    return std::abs(exact(a, b) - exact(c, d)) < 1.0;
}

bool StrictlyInside(const host::Extents3d& extents, const host::Point3d& p)
{
    const host::Point3d& lo = extents.Min();
    const host::Point3d& hi = extents.Max();
    // A point on the border is outside, and z plays no part.
    return lo.x < p.x && p.x < hi.x && lo.y < p.y && p.y < hi.y;
}

std::optional<host::Point3d> InsertionPoint(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

}  // namespace kxcomn::route

namespace {

using kxcomn::route::PlanarAngle;
using kxcomn::route::WholeDegrees;

constexpr double kRuleRayLength = 100.0;

// A line of length 100 from p in the direction of whole degrees; the far end at z.
host::Line RayFrom(const host::Point3d& p, double degrees, double farZ)
{
    const double rad = degrees * std::numbers::pi / 180.0;
    return host::Line(p, host::Point3d(p.x + kRuleRayLength * std::cos(rad),
                                       p.y + kRuleRayLength * std::sin(rad), farZ));
}

std::vector<host::Point3d> Crossings(const host::Entity& first, const host::Entity& second,
                                     host::Intersect mode)
{
    std::vector<host::Point3d> points;
    // A failed intersection counts as no crossing, so callers need to test only for an empty list.
    if (host::IntersectWith(first, second, mode, points) != host::Status::Ok)
        points.clear();
    return points;
}

// Whole degrees reduced to 0-179.
int HalfTurn(const host::Point3d& a, const host::Point3d& b)
{
    const int d = WholeDegrees(a, b);
    return d > 179 ? d - 180 : d;
}

// Half a degree either way, for recognising level and upright lines in RuleComn_isSide1.
bool Near(double value, double target)
{
    return std::abs(value - target) <= 0.5;
}

// Rays from `from` at angles start + step, start + 2 step, ... up to start + 180 against the
// line; the crossings seen from origin in the line's own direction.
std::vector<host::Point3d> FanCrossings(int step, int start, const host::Line& line,
                                        const host::Point3d& origin, const host::Point3d& toward,
                                        const host::Point3d& from, host::Intersect mode)
{
    std::vector<host::Point3d> found;
    // A crossing counts only when it lies ahead of origin on the way to toward; one behind origin
    // has the opposite angle and is passed over.
    const int lineAngle = WholeDegrees(origin, toward);
    // The start angle itself is left out because callers pass the line's own direction, which
    // would give a parallel ray. The end is tested after the ray: step 45 from 30 tries 75, 120,
    // 165 and 210, while step 50 tries 80, 130, 180 and 230. The step must be positive for the
    // loop to end.
    for (int g = start + step;; g += step) {
        const host::Line ray = RayFrom(from, g, 0.0);
        const auto hits = Crossings(line, ray, mode);
        if (!hits.empty() && WholeDegrees(origin, hits.front()) == lineAngle)
            found.push_back(hits.front());
        if (!(g < start + 180))
            break;
    }
    return found;
}

// Points into the caller's vector, so the result is valid only while that vector is unchanged. It
// is null for an empty list, and the earlier point wins a tie.
const host::Point3d* NearestTo(const std::vector<host::Point3d>& points, const host::Point3d& p)
{
    const host::Point3d* best = nullptr;
    for (const host::Point3d& q : points)
        if (best == nullptr || q.DistanceTo(p) < best->DistanceTo(p))
            best = &q;
    return best;
}

}  // namespace

int RuleComn_getIntAngle(host::Point3d a, host::Point3d b) noexcept
{
    return host::Guarded(0, [&] { return WholeDegrees(a, b); });
}

bool RuleComn_isDirection(host::Point3d a, host::Point3d b, host::Point3d c, host::Point3d d,
                          bool modulo180) noexcept
{
    return host::Guarded(false,
                         [&] { return kxcomn::route::SameDirection(a, b, c, d, modulo180); });
}

int RuleComn_isSide(host::Point3d a, host::Point3d b, host::Point3d p) noexcept
{
    // Positive when p lies to the left going from a to b. For a (0,0), b (10,0) and p (5,3) it is
    // 30, giving 2; p (5,-3) gives 1. A point on the line gives 2.
    const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    return cross >= 0 ? 2 : 1;
}

int RuleComn_isSide1(host::Point3d a, host::Point3d b, host::Point3d p) noexcept
{
    return host::Guarded(-1, [&] {
        double t = hostutil::RadiansToDialogDegrees(PlanarAngle(a, b));
        if (t >= 360)
            t -= 360;
        // A level line runs along the horizontal probe used further down and would give no useful
        // crossing, so y is compared directly.
        if (Near(t, 0) || Near(t, 180)) {
            if (a.y >= p.y - 0.1 && a.y <= p.y + 0.1)
                return 0;
            return p.y >= a.y ? 2 : 1;
        }
        if (Near(t, 90) || Near(t, 270)) {
            if (a.x >= p.x - 0.1 && a.x <= p.x + 0.1)
                return 0;
            return p.x >= a.x ? 1 : 2;
        }
        const host::Line line(a, b);
        const host::Line across(p, host::Point3d(p.x + 100, p.y, 0));
        const auto hits = Crossings(line, across, host::Intersect::ExtendBoth);
        if (hits.empty())
            return -1;
        // The horizontal line through p meets the route line at this x. For a (0,0), b (10,10) and
        // p (8,3) it is 3, and p to the right of it gives 1.
        const double x = hits.front().x;
        if (x >= p.x - 0.1 && x <= p.x + 0.1)
            return 0;
        return p.x >= x ? 1 : 2;
    });
}

bool RuleComn_isLine(host::Point3d p, host::Point3d q, host::Point3d a, host::Point3d b) noexcept
{
    return host::Guarded(false, [&] {
        int d = WholeDegrees(a, b);
        if (d >= 180)
            d -= 180;
        const host::Line segment(a, b);
        for (const host::Point3d& from : {p, q}) {
            // A perpendicular to the segment, extended as far as needed while the segment is not.
            // For a (0,0) and b (10,0), p (5,4) has its foot at (5,0) and gives true; p (12,4)
            // with q (15,4) gives false. One of the two points is enough.
            const host::Line ray = RayFrom(from, d + 90, from.z);
            if (!Crossings(segment, ray, host::Intersect::ExtendArgument).empty())
                return true;
        }
        return false;
    });
}

int RuleComn_isOnLine(host::Point3d a, host::Point3d b, host::Point3d p) noexcept
{
    return host::Guarded(0, [&] {
        const host::Line segment(a, b);
        // The same perpendicular test for a single point: 1 when its foot falls on the segment, 0
        // when it falls beyond an end.
        const host::Line ray = RayFrom(p, WholeDegrees(a, b) + 90, 0.0);
        return static_cast<int>(Crossings(segment, ray, host::Intersect::ExtendArgument).size());
    });
}

int RuleComn_PtInRect(host::Extents3d extents, host::Point3d p) noexcept
{
    return kxcomn::route::StrictlyInside(extents, p) ? 1 : 0;
}

host::Point3d RuleComn_IntersectPoint(host::Extents3d extents, host::Point3d a, host::Point3d b,
                                      host::ObjectId part) noexcept
{
    return host::Guarded(a, [&] { return kxcomn::route::EndOutsidePart(extents, a, b, part); });
}

namespace kxcomn::route {

// Gives back a or b unchanged, never a point between them: the end that lies away from the part.
host::Point3d EndOutsidePart(const host::Extents3d& extents, const host::Point3d& a,
                             const host::Point3d& b, host::ObjectId part)
{
    const host::Point3d& lo = extents.Min();
    const host::Point3d& hi = extents.Max();
    host::Polyline outline;
    // The fifth corner repeats the first, so that the outline has its fourth side.
    const host::Point2d corners[] = {
        {lo.x, lo.y}, {lo.x, hi.y}, {hi.x, hi.y}, {hi.x, lo.y}, {lo.x, lo.y}};
    for (int i = 0; i < 5; ++i)
        outline.AddVertexAt(i, corners[i]);
    const host::Line segment(a, b);
    const auto hits = Crossings(outline, segment, host::Intersect::ExtendBoth);
    if (hits.empty())
        return a;
    host::Point3d x = hits.front();
    const bool aInside = StrictlyInside(extents, a);
    const bool bInside = StrictlyInside(extents, b);
    // One end in the box settles it: the other end is the outer one. The distances below are
    // needed only when both ends are inside or both outside.
    if (aInside != bInside)
        return aInside ? b : a;
    const host::Point3d position = InsertionPoint(part).value_or(host::Point3d());
    // A segment that starts at the part's position (a piece drawn from the corner a bend was put
    // on) has no direction towards it; the part stands at that end all the same, and the first
    // crossing with the box's border, on a side the segment may run along, would say nothing.
    if (a.IsEqualTo(position) || SameDirection(a, b, a, position, true))
        x = position;
    // x stands for where the part is, so the end farther from it is returned. With a (12,5), b
    // (30,5) and the part at (5,5), the distances are 7 and 25 and b is returned. Equal distances
    // give a.
    return x.DistanceTo(a) < x.DistanceTo(b) ? b : a;
}

}  // namespace kxcomn::route

// Counts how often a ray from p meets the part's hidden-layer outline. For a closed outline an odd
// count means inside and an even one outside; the caller draws that conclusion, since the count
// itself is returned.
int RuleComn_IsinSide(host::ObjectId part, host::Point3d p) noexcept
{
    return host::Guarded(-1, [&] {
        std::vector<std::unique_ptr<host::Entity>> pieces;
        host::Database* db = nullptr;
        {
            auto entity = host::OpenForRead<host::Entity>(part);
            if (!entity)
                return -1;
            db = entity->GetDatabase();
            entity->Explode(pieces);
        }
        host::Database* working = host::WorkingDatabase();
        double reach = 0.0;
        if (host::Database* extentsOf = working != nullptr ? working : db)
            reach = host::DrawingExtentsMax(*extentsOf).x;
        // A slanted ray does not run along level or upright edges, where a crossing count would
        // mean nothing.
        const double theta = hostutil::DialogDegreesToRadians(30.125);
        const host::Line ray(
            p, host::Point3d(p.x + reach * std::cos(theta), p.y + reach * std::sin(theta), p.z));
        std::vector<host::Point3d> crossings;
        for (const auto& piece : pieces) {
            // Only pieces on this layer form the outline; the part's visible drawing must not add
            // crossings.
            if (piece == nullptr || host::CompareCaseless(piece->Layer(), KXHIDE_LAYER) != 0)
                continue;
            std::vector<host::Point3d> hits;
            if (host::IntersectWith(*piece, ray, host::Intersect::OnBothOperands, hits) !=
                host::Status::Ok)
                continue;
            for (const host::Point3d& hit : hits) {
                // Where two pieces share a corner the ray can meet both at one point. Counting it
                // twice would turn an odd count even.
                bool listed = false;
                for (const host::Point3d& seen : crossings)
                    listed = listed || seen.IsEqualTo(hit);
                if (!listed)
                    crossings.push_back(hit);
            }
        }
        return static_cast<int>(crossings.size());
    });
}

int RuleComn_getCorrectPoint(int step, const std::vector<host::Point3d>& a,
                             const std::vector<host::Point3d>& b, host::Intersect mode,
                             host::Point3d& out) noexcept
{
    return host::Guarded(-1, [&] {
        // A step below 1 would never reach the half turn.
        if (step <= 0 || a.size() < 2 || b.size() < 2)
            return -1;
        const int eA = HalfTurn(a[0], a[1]);
        // Lines with the same whole-degree direction, either way round, are treated as parallel
        // and have no corner to find.
        if (eA == HalfTurn(b[0], b[1]))
            return -1;
        // This is the answer when no ray meets the line, and the call still returns 0. The other
        // overload returns 1 in that case and leaves out alone.
        out = b[0];
        const host::Line line(a[0], a[1]);
        const auto found = FanCrossings(step, eA, line, a[0], a[1], b[1], mode);
        if (const host::Point3d* best = NearestTo(found, b[0]))
            out = *best;
        return 0;
    });
}

int RuleComn_getCorrectPoint(int step, const std::vector<host::Point3d>& p, host::Point3d ref,
                             int index, host::Intersect mode, host::Point3d& out) noexcept
{
    return host::Guarded(-1, [&] {
        if (step <= 0 || p.size() < 4 || index < 0 || index >= static_cast<int>(p.size()))
            return -1;
        const int eA = HalfTurn(p[0], p[1]);
        if (eA == HalfTurn(p[2], p[3]))
            return -1;
        const host::Line line(p[0], p[1]);
        // The first two points give the line and the next two serve for the parallel test. index
        // picks the point the rays start from and may name any entry of p, also one beyond the
        // fourth.
        const auto found = FanCrossings(step, eA, line, p[0], p[1], p[index], mode);
        const host::Point3d* best = NearestTo(found, ref);
        if (best == nullptr)
            return 1;
        out = *best;
        return 0;
    });
}

host::Point3d RuleComn_getInsertPos(host::ObjectId id) noexcept
{
    return host::Guarded(host::Point3d(), [&] {
        return kxcomn::route::InsertionPoint(id).value_or(host::Point3d());
    });
}

void RuleComn_getRang(host::Entity* entity, std::vector<host::Point3d>* corners) noexcept
{
    if (corners == nullptr)
        return;
    // Cleared before the entity is looked at, so no corners of an earlier call remain. Afterwards
    // the list holds either nothing or the lower and then the upper corner.
    corners->clear();
    if (entity == nullptr)
        return;
    host::Guarded(0, [&] {
        if (!entity->BlockId().IsNull()) {
            const auto [min, max] = hostutil::ExtentsCorners(*entity);
            corners->push_back(min);
            corners->push_back(max);
            return 0;
        }
        // An entity that belongs to no block yet is measured by its own extents and flattened to z
        // 0.
        auto box = entity->GeomExtents();
        if (!box)
            return 0;
        host::Point3d lo = box->Min();
        host::Point3d hi = box->Max();
        lo.z = 0;
        hi.z = 0;
        corners->push_back(lo);
        corners->push_back(hi);
        return 0;
    });
}
