// Plane-geometry routines of the wiring commit and drag.
#include "tarvo/wiring/wiring_commit_geometry.h"

#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kOnSegmentTolerance = 0.5;
constexpr double kRayLength = 10.0;

// Folding makes opposite directions compare equal: 190 becomes 10.
int FoldedAngle(const host::Point3d& from, const host::Point3d& to, bool fold)
{
    int angle = RuleComn_getIntAngle(from, to);
    if (fold && angle >= 180)
        angle -= 180;
    return angle;
}

}  // namespace

namespace tarvo::wiring {

host::Point3d SnapToAngleStep(const host::Point3d& reference, const host::Point3d& segmentStart,
                              const host::Point3d& segmentEnd, const host::Point3d& centre,
                              double step)
{
    if (step == 0 || !std::isfinite(step))
        return reference;
    // A negative step sweeps the same way as its positive value; zero, which would never advance
    // the loop, has already returned.
    const double stride = std::abs(step);
    std::optional<host::Point3d> best;
    // The small margin keeps a fractional step whose sum lands just under 360 from casting the 0
    // degree ray again.
    for (double degrees = 0; degrees < 360.0 - 1e-9; degrees += stride) {
        const double angle = degrees * std::numbers::pi / 180.0;
        const host::Point3d tip(centre.x + kRayLength * std::cos(angle),
                                centre.y + kRayLength * std::sin(angle), centre.z);
        const auto crossing = CrossingOfLines(centre, tip, segmentStart, segmentEnd);
        // With the centre at (0,0), the segment on x = 10, a step of 45 and the reference at
        // (10,8), the 0 degree ray gives (10,0) and the 45 degree ray (10,10), which wins at
        // distance 2.
        if (crossing && (!best || crossing->DistanceTo(reference) < best->DistanceTo(reference)))
            best = crossing;
    }
    if (!best)
        return reference;
    // The crossing carries the centre's z, so the reference's height is put back.
    best->z = reference.z;
    return *best;
}

std::optional<host::Point3d> PerpendicularFootOnPiece(host::ObjectId piece,
                                                      const host::Point3d& point)
{
    host::Point3d a, b;
    // A piece with coinciding ends has no direction to stand a perpendicular on.
    if (RuleComn_rootPoint(piece, a, b, false) != 0 || a.DistanceTo(b) == 0)
        return std::nullopt;
    const double angle = (RuleComn_getIntAngle(a, b) + 90) * std::numbers::pi / 180.0;
    const host::Point3d across(point.x + 100 * std::cos(angle), point.y + 100 * std::sin(angle),
                               point.z);
    const auto foot = CrossingOfLines(a, b, point, across);
    // The crossing may lie past either end of the piece, so it counts only within the segment's
    // tolerance.
    if (!foot || !IsPointOnSegment(a, b, *foot))
        return std::nullopt;
    return host::Point3d(foot->x, foot->y, point.z);
}

bool IsPointOnSegment(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0)
        return std::hypot(p.x - a.x, p.y - a.y) <= kOnSegmentTolerance;
    // Clamping turns the test into a distance to the nearest end once p is past it: for
    // (0,0)-(10,0) and p (10.4,0.2), t is cut from 1.04 to 1 and the distance of about 0.45 still
    // passes.
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) <= kOnSegmentTolerance;
}

host::Point3d ArcMidPoint(const host::Arc& arc)
{
    const double start = arc.StartAngleRad();
    // An arc from 350 to 10 degrees passes through 0: its end becomes 370 and the middle 360, not
    // 180.
    double end = arc.EndAngleRad();
    if (start > end)
        end += 2 * std::numbers::pi;
    double middle = (start + end) / 2;
    if (std::abs(middle - 2 * std::numbers::pi) < 1e-5)
        middle = 0;
    const host::Point3d c = arc.Center();
    return {c.x + arc.Radius() * std::cos(middle), c.y + arc.Radius() * std::sin(middle), c.z};
}

host::Point3d MidPointOf(const host::Point3d& a, const host::Point3d& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
}

std::optional<host::Point3d> CrossingOfLines(const host::Point3d& a, const host::Point3d& b,
                                             const host::Point3d& c, const host::Point3d& d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double denominator = rx * sy - ry * sx;
    if (std::abs(denominator) < 1e-12)
        return std::nullopt;
    // t is the position along a-b and is not limited to 0..1. For (0,0)-(10,0) and (4,-5)-(4,5) it
    // is 40 / 100 = 0.4, giving (4,0).
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / denominator;
    return host::Point3d(a.x + t * rx, a.y + t * ry, a.z);
}

bool ArePointsInLine(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b,
                     bool fold)
{
    // The test is not symmetric: p at a fails, while p at b can pass, so a caller that accepts
    // either end must also try a and b swapped.
    if (p.DistanceTo(a) < kOnSegmentTolerance)
        return false;
    const int toA = FoldedAngle(p, a, fold);
    if (p.DistanceTo(b) >= kOnSegmentTolerance && FoldedAngle(p, b, fold) != toA)
        return false;
    if (a.DistanceTo(b) >= kOnSegmentTolerance && FoldedAngle(a, b, fold) != toA)
        return false;
    return true;
}

std::optional<std::vector<host::Point3d>> GetBlockConnectPointsLocal(host::ObjectId reference,
                                                                     const std::wstring& layer)
{
    auto insert = host::OpenForRead<host::BlockReference>(reference);
    if (!insert)
        return std::nullopt;
    auto block = host::OpenForRead<host::BlockRecord>(insert->BlockRecordId());
    if (!block)
        return std::nullopt;
    const host::Point3d origin = block->Origin();
    std::vector<host::Point3d> points;
    for (const host::ObjectId id : block->EntityIds()) {
        auto mark = host::OpenForRead<host::PointEntity>(id);
        if (!mark || host::CompareCaseless(mark->Layer(), layer) != 0)
            continue;
        const host::Point3d at = mark->Position();
        // Only the origin is taken off; the reference's own position, rotation and scale are not
        // applied.
        points.emplace_back(at.x - origin.x, at.y - origin.y, 0);
    }
    // An empty list means the definition was read but holds no point on the layer, unlike nullopt.
    return points;
}

}  // namespace tarvo::wiring
