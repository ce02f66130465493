// Readers and erasers of the hide marks and the hidden-line outline inside route piece blocks.
#include "tarvo/routeedit/edit/rebuild/hide_mark_reads.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace {

// Reads and erases the hide marks in a part's block and measures its hidden-line outline. The
// part's connection points give an axis, and marks are reduced to reference points whose feet on
// that axis are compared as fractions of its length. Block members are in block coordinates, so
// code that compares them with the axis or a drawing point first adds the insertion point held in
// MarkPartFrame. Hatch centres feed both the erasers and the side lookups, and the outline
// crossing lookup in turn builds on GetHideMarkSideAt. An unreadable block or an axis of fewer
// than two points ends the work with zero or no change.
constexpr int kMarkRouteLinePiece = 1;  // PipeComn_PgetPartsType of an "RT" piece
constexpr double kMarkAxisLengthening = 1.0;
constexpr double kMarkSideReach = 5.0;
constexpr double kWidthProbeReach = 1000.0;

struct MarkPartFrame {
    host::Vector3d offset;  // the insertion point in plan
    host::ObjectIdList members;
};

// The member ids are handed back in a list of their own, so callers can open and erase members
// after the reference and block opened here have gone out of scope.
std::optional<MarkPartFrame> ReadMarkPartFrame(host::ObjectId part)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return std::nullopt;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return std::nullopt;
    const host::Point3d at = reference->Position();
    // The z of the offset is zero, so adding it moves a member in plan and leaves its height
    // alone.
    return MarkPartFrame{host::Vector3d(at.x, at.y, 0.0), block->EntityIds()};
}

host::Point3d Flat(const host::Point3d& p) { return {p.x, p.y, 0.0}; }

// Where the foot of p lies along a-b in plan: 0 at a, 1 at b; nullopt for a degenerate axis.
std::optional<double> MarkFootAlong(const host::Point3d& a, const host::Point3d& b,
                                    const host::Point3d& p)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    if (length2 == 0.0)
        return std::nullopt;
    // For a (0,0), b (10,0) and p (4,3) this is 40 / 100 = 0.4. The result is not clamped: p
    // (12,0) gives 1.2, which is why callers test for 0 to 1 themselves.
    return ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
}

host::Point3d MarkPointAlong(const host::Point3d& a, const host::Point3d& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0.0};
}

// The axis a-b lengthened by reach at both ends, in plan.
std::pair<host::Point3d, host::Point3d> Lengthened(const host::Point3d& a, const host::Point3d& b,
                                                   double reach)
{
    const double length = Flat(a).DistanceTo(Flat(b));
    if (length == 0.0)
        return {Flat(a), Flat(b)};
    // With an axis 10 long and a reach of 1, t is 0.1, so the ends move to -1 and 11 along the
    // axis.
    const double t = reach / length;
    return {MarkPointAlong(a, b, -t), MarkPointAlong(a, b, 1.0 + t)};
}

bool IsHideMarkMember(const host::Entity& entity)
{
    return host::EqualCaseless(entity.Layer(), KXHIDEMARK_LAYER);
}

// The reference points of a mark, block coordinates in plan; full adds a line's ends and an
// arc's centre (the place test of the eraser).
std::vector<host::Point3d> MarkReferencePoints(const host::Entity& entity, bool full)
{
    // An entity of a kind not handled below gives an empty list, as does a hatch without straight
    // edges. EraseStrayHideMarks treats such a mark as stray.
    std::vector<host::Point3d> points;
    if (const auto* point = host::Cast<host::PointEntity>(&entity)) {
        points.push_back(point->Position());
    } else if (const auto* line = host::Cast<host::Line>(&entity)) {
        const host::Point3d s = Flat(line->Start()), e = Flat(line->End());
        points.emplace_back((s.x + e.x) / 2, (s.y + e.y) / 2, 0.0);
        if (full)
            points.insert(points.end(), {line->Start(), line->End()});
    } else if (const auto* circle = host::Cast<host::Circle>(&entity)) {
        points.push_back(circle->Center());
    } else if (const auto* arc = host::Cast<host::Arc>(&entity)) {
        if (full)
            points.push_back(arc->Center());
        if (auto s = arc->StartPoint())
            points.push_back(Flat(*s));
        if (auto e = arc->EndPoint())
            points.push_back(Flat(*e));
    } else if (host::Cast<host::Hatch>(&entity) != nullptr) {
        host::Point3d centre;
        std::vector<host::Point3d> boundary;
        if (GetHatchBoundaryCentre(&entity, centre, boundary) > 0)
            points.push_back(centre);
    }
    return points;
}

// The connection points of a part in the order nearer its insertion point first.
std::vector<host::Point3d> AxisFromNearEnd(host::ObjectId part)
{
    std::vector<host::Point3d> axis;
    GetRouteConnectPoints(part, axis);
    // An empty result tells callers there is no usable axis; otherwise exactly two points come
    // back.
    if (axis.size() < 2)
        return {};
    axis.resize(2);
    if (auto reference = host::OpenForRead<host::BlockReference>(part)) {
        const host::Point3d at = Flat(reference->Position());
        // At equal distances, or when the reference cannot be opened, the order of
        // GetRouteConnectPoints stays.
        if (Flat(axis[1]).DistanceTo(at) < Flat(axis[0]).DistanceTo(at))
            std::swap(axis[0], axis[1]);
    }
    return axis;
}

std::optional<host::Point3d> CrossingOfLines(const host::Point3d& a, const host::Point3d& b,
                                             const host::Point3d& c, const host::Point3d& d)
{
    host::Point3d at;
    if (IntersectSegmentsFlat(a, b, c, d, at, 3) != 0)
        return std::nullopt;
    return at;
}

}  // namespace

int GetHatchBoundaryCentre(const host::Entity* entity, host::Point3d& centre,
                           std::vector<host::Point3d>& points)
{
    centre = host::Point3d();
    points.clear();
    const auto* hatch = entity != nullptr ? host::Cast<host::Hatch>(entity) : nullptr;
    if (hatch == nullptr)
        return 0;
    std::vector<std::pair<host::Point2d, host::Point2d>> edges;
    for (int i = 0; i < hatch->NumLoops(); ++i) {
        auto loop = hatch->LoopAt(i);
        if (!loop)
            continue;
        if (loop->IsPolyline()) {
            const std::size_t n = loop->vertices.size();
            // A closed loop of 4 vertices has 4 edges, the last running from vertex 3 back to 0
            // through the modulo below; an open one has 3. The n >= 2 test keeps a single closed
            // vertex from forming an edge with itself.
            const std::size_t count = loop->closed ? n : (n > 0 ? n - 1 : 0);
            for (std::size_t k = 0; k < count && n >= 2; ++k) {
                // A vertex without a bulge entry counts as the start of a straight edge. Curved
                // edges are left out, so they don't influence the centre.
                const bool bulged = k < loop->bulges.size() && loop->bulges[k] != 0.0;
                if (!bulged)
                    edges.emplace_back(loop->vertices[k], loop->vertices[(k + 1) % n]);
            }
        } else {
            for (const host::HatchEdge& edge : loop->edges)
                if (edge.kind == host::HatchEdge::Kind::Line)
                    edges.emplace_back(edge.start, edge.end);
        }
    }
    // Each edge adds its two ends side by side, so entries 2k and 2k + 1 belong together.
    // EraseHideMarksNearPoint walks the list in such pairs and depends on this layout.
    for (auto it = edges.rbegin(); it != edges.rend(); ++it) {
        points.emplace_back(it->first.x, it->first.y, 0.0);
        points.emplace_back(it->second.x, it->second.y, 0.0);
    }
    if (points.empty())
        return 0;
    double x = 0.0, y = 0.0;
    for (const host::Point3d& p : points) {
        x += p.x;
        y += p.y;
    }
    // In a closed straight loop each corner is counted twice, which leaves the mean unchanged: the
    // square (0,0), (2,0), (2,2), (0,2) gives 8 points with x and y sums of 8, so the centre is
    // (1,1).
    const double n = static_cast<double>(points.size());
    centre = host::Point3d(x / n, y / n, 0.0);
    return static_cast<int>(points.size());
}

int GetHideMarkCentres(host::ObjectId part, std::vector<host::Point3d>& points)
{
    const auto frame = ReadMarkPartFrame(part);
    if (!frame)
        return 0;
    for (const host::ObjectId id : frame->members) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || !IsHideMarkMember(*entity) || host::Cast<host::Hatch>(entity.get()) == nullptr)
            continue;
        host::Point3d centre;
        std::vector<host::Point3d> boundary;
        // A hatch with no straight edge has its centre reset to the origin, so it is skipped here
        // rather than reported at the insertion point.
        if (GetHatchBoundaryCentre(entity.get(), centre, boundary) > 0)
            points.push_back(centre + frame->offset);
    }
    return static_cast<int>(points.size());
}

void EraseHideMarksNearPoint(host::ObjectId part, const host::Point3d& point, double distance)
{
    std::vector<host::Point3d> axis;
    GetRouteConnectPoints(part, axis);
    if (axis.size() < 2)
        return;
    const host::Point3d c0 = Flat(axis[0]), c1 = Flat(axis[1]);
    const double length = c0.DistanceTo(c1);
    const auto at = MarkFootAlong(c0, c1, point);
    const double foot = at && *at >= 0.0 && *at <= 1.0 ? *at : 0.0;
    const auto frame = ReadMarkPartFrame(part);
    if (!frame || length == 0.0)
        return;
    for (const host::ObjectId id : frame->members) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || !IsHideMarkMember(*entity))
            continue;
        bool hit = false;
        for (const host::Point3d& local : MarkReferencePoints(*entity, true)) {
            const auto t = MarkFootAlong(c0, c1, local + frame->offset);
            // Multiplying by the length turns the difference of fractions into a drawing distance.
            // On a piece 200 long, feet at 0.50 and 0.47 lie 6 apart: a distance of 10 erases the
            // mark, a distance of 5 does not. One matching reference point is enough.
            hit = hit || (t && *t >= 0.0 && *t <= 1.0 && std::fabs(*t - foot) * length <= distance);
        }
        // A long hatch can cover the point although its centre is farther away than distance, so
        // its edges are tested as well. For other kinds of mark the boundary comes back empty and
        // the loop does nothing.
        if (!hit && at) {
            host::Point3d centre;
            std::vector<host::Point3d> boundary;
            (void)GetHatchBoundaryCentre(entity.get(), centre, boundary);
            for (std::size_t k = 0; k + 1 < boundary.size() && !hit; k += 2) {
                const auto p = MarkFootAlong(c0, c1, boundary[k] + frame->offset);
                const auto q = MarkFootAlong(c0, c1, boundary[k + 1] + frame->offset);
                // The edge's feet may come in either order, hence the min and max: feet at 0.6 and
                // 0.3 span a point at 0.45.
                hit = p && q && *at >= std::min(*p, *q) && *at <= std::max(*p, *q);
            }
        }
        if (hit)
            (void)entity->Erase();
    }
}

void EraseHideMarksAtPoints(const std::vector<host::Point3d>& points, host::ObjectId piece,
                            double distance)
{
    // The check stands before the loop because EraseHideMarksNearPoint itself accepts parts of
    // other types.
    if (PipeComn_PgetPartsType(piece) != kMarkRouteLinePiece)
        return;
    for (auto it = points.rbegin(); it != points.rend(); ++it)
        EraseHideMarksNearPoint(piece, *it, distance);
}

void EraseStrayHideMarks(host::ObjectId piece)
{
    if (PipeComn_PgetPartsType(piece) != kMarkRouteLinePiece)
        return;
    std::vector<host::Point3d> axis;
    GetRouteConnectPoints(piece, axis);
    if (axis.size() < 2)
        return;
    // The added length spares marks sitting right at an end. For an axis from 0 to 100 the tested
    // range is -1 to 101, so a mark with its foot at 100.5 stays and one at 101.5 goes.
    const auto [from, to] = Lengthened(axis[0], axis[1], kMarkAxisLengthening);
    const auto frame = ReadMarkPartFrame(piece);
    if (!frame)
        return;
    for (const host::ObjectId id : frame->members) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || !IsHideMarkMember(*entity))
            continue;
        bool onPiece = false;
        // Passing false leaves out line ends and arc centres, so a line is judged by its middle
        // alone and goes when that lies beyond the range, even if one end still reaches the piece.
        for (const host::Point3d& local : MarkReferencePoints(*entity, false)) {
            const auto t = MarkFootAlong(from, to, local + frame->offset);
            onPiece = onPiece || (t && *t >= 0.0 && *t <= 1.0);
        }
        if (!onPiece)
            (void)entity->Erase();
    }
}

int GetHideMarkSideNear(host::ObjectId part, const host::Point3d& point)
{
    const std::vector<host::Point3d> axis = AxisFromNearEnd(part);
    if (axis.size() < 2)
        return 0;
    const auto [from, to] = Lengthened(axis[0], axis[1], kMarkAxisLengthening);
    std::vector<host::Point3d> centres;
    (void)GetHideMarkCentres(part, centres);
    for (const host::Point3d& centre : centres) {
        const auto t = MarkFootAlong(from, to, centre);
        if (!t)
            continue;
        // The foot of the centre is compared with the point, not the centre itself, so a mark well
        // off to the side still matches. On an axis along x, a centre at (50,30) has its foot at
        // (50,0), which is 3 from a point at (47,0).
        if (MarkPointAlong(from, to, *t).DistanceTo(Flat(point)) <= kMarkSideReach)
            return std::max(0, RuleComn_isSide1(from, to, centre));
    }
    return 0;
}

void RotatePointsAboutOrigin(std::vector<host::Point3d>& points, double angleRad)
{
    // The angle is negated so that a direction of that angle ends up along x: with 90 degrees,
    // (0,5) becomes (5,0).
    const double c = std::cos(-angleRad), s = std::sin(-angleRad);
    for (host::Point3d& p : points)
        p = host::Point3d(p.x * c - p.y * s, p.x * s + p.y * c, 0.0);
}

void GetPointsBounds(const std::vector<host::Point3d>& points, host::Point3d& lower,
                     host::Point3d& upper)
{
    // Starting from the first point rather than the origin keeps the origin from stretching the
    // box of points that all lie away from it.
    lower = upper = points.empty() ? host::Point3d() : points.front();
    for (const host::Point3d& p : points) {
        lower = host::Point3d(std::min(lower.x, p.x), std::min(lower.y, p.y), std::min(lower.z, p.z));
        upper = host::Point3d(std::max(upper.x, p.x), std::max(upper.y, p.y), std::max(upper.z, p.z));
    }
}

double GetHideOutlineHeight(host::ObjectId reference, const int* parallelOnly)
{
    std::vector<host::Point3d> axis;
    GetRouteConnectPoints(reference, axis);
    if (axis.size() < 2)
        return 0.0;
    const auto frame = ReadMarkPartFrame(reference);
    if (!frame)
        return 0.0;
    // The insertion point isn't needed here: shifting all lines alike would leave the difference
    // between highest and lowest y unchanged.
    const double direction = std::atan2(axis[1].y - axis[0].y, axis[1].x - axis[0].x);
    std::vector<host::Point3d> points;
    for (const host::ObjectId id : frame->members) {
        auto line = host::OpenForRead<host::Line>(id);
        if (line && host::EqualCaseless(line->Layer(), KXHIDE_LAYER))
            points.insert(points.end(), {line->Start(), line->End()});
    }
    RotatePointsAboutOrigin(points, direction);
    if (parallelOnly != nullptr && *parallelOnly == 1) {
        std::vector<host::Point3d> along;
        // The points were added as start and end of each line, so a step of two takes one line at
        // a time.
        for (std::size_t k = 0; k + 1 < points.size(); k += 2) {
            const double degrees = std::atan2(points[k + 1].y - points[k].y,
                                              points[k + 1].x - points[k].x) *
                                   180.0 / std::numbers::pi;
            // Rounding to whole degrees lets slightly skewed lines count as parallel: 179.7
            // becomes 180 and -0.3 becomes 0, while 0.6 becomes 1 and is dropped. A result of -180
            // is lifted to 180 below, so the drawing direction of a line doesn't matter.
            int whole = static_cast<int>(std::lround(degrees)) % 360;
            if (whole < 0)
                whole += 360;
            if (whole == 0 || whole == 180)
                along.insert(along.end(), {points[k], points[k + 1]});
        }
        points = std::move(along);
    }
    if (points.empty())
        return 0.0;
    host::Point3d lower, upper;
    GetPointsBounds(points, lower, upper);
    // After the turn the axis runs along x, so the extent in y is the size across it.
    return upper.y - lower.y;
}

double GetHideOutlineWidth(host::ObjectId part)
{
    std::vector<host::Point3d> axis;
    GetRouteConnectPoints(part, axis);
    if (axis.size() < 2)
        return 0.0;
    const auto frame = ReadMarkPartFrame(part);
    if (!frame)
        return 0.0;
    const host::Point3d a = Flat(axis[0]), b = Flat(axis[1]);
    const double length = a.DistanceTo(b);
    if (length == 0.0)
        return 0.0;
    const host::Point3d middle((a.x + b.x) / 2, (a.y + b.y) / 2, 0.0);
    // This is the unit perpendicular of the axis times the probe reach. For an axis from (0,0) to
    // (10,0) it is (0,1000), and the probe runs from (5,-1000) to (5,1000). An outline side
    // farther out than that is not met.
    const host::Vector3d across(-(b.y - a.y) / length * kWidthProbeReach,
                                (b.x - a.x) / length * kWidthProbeReach, 0.0);
    const host::Point3d probeFrom = middle - across, probeTo = middle + across;
    std::vector<host::Point3d> vertices;
    for (const host::ObjectId id : frame->members) {
        auto polyline = host::OpenForRead<host::Polyline>(id);
        if (!polyline || !host::EqualCaseless(polyline->Layer(), KXHIDE_LAYER))
            continue;
        // The vertices are moved to drawing coordinates because the probe is built from connection
        // points, which are in drawing coordinates already.
        for (int i = 0; i < polyline->NumVerts(); ++i)
            if (auto vertex = polyline->PointAt(i))
                vertices.push_back(Flat(*vertex) + frame->offset);
    }
    std::vector<host::Point3d> crossings;
    for (std::size_t k = 0; k + 1 < vertices.size() && crossings.size() < 2; ++k)
        if (auto at = CrossingOfLines(vertices[k], vertices[k + 1], probeFrom, probeTo))
            crossings.push_back(*at);
    if (crossings.size() < 2)
        return 0.0;
    return crossings[0].DistanceTo(crossings[1]);
}

int GetHideMarkSideAt(host::ObjectId part, const host::Point3d& point)
{
    const std::vector<host::Point3d> axis = AxisFromNearEnd(part);
    if (axis.size() < 2)
        return 0;
    std::vector<host::Point3d> centres;
    (void)GetHideMarkCentres(part, centres);
    const int endRule = 1;
    host::Point3d match;
    // Only a return of 1 is taken as a match; the side is then worked out from the matched centre,
    // not from the point asked for.
    if (MatchPointAlongAxis(axis[0], axis[1], point, centres, &endRule, &match, part) != 1)
        return 0;
    return std::max(0, RuleComn_isSide1(axis[0], axis[1], match));
}

void GetOutlineCrossingSides(host::ObjectId part, const std::vector<host::Point3d>& outline,
                             int& first, int& second)
{
    first = second = 0;
    const std::vector<host::Point3d> axis = AxisFromNearEnd(part);
    if (axis.size() < 2 || outline.empty())
        return;
    const auto [from, to] = Lengthened(axis[0], axis[1], kMarkAxisLengthening);
    std::vector<host::Point3d> crossings;
    for (std::size_t i = 0; i < outline.size() && crossings.size() < 2; ++i) {
        host::Point3d at;
        // The modulo joins the last outline point to the first, so callers pass the outline
        // without repeating its first point.
        if (IntersectSegmentsFlat(outline[i], outline[(i + 1) % outline.size()], from, to, at,
                                  2) == 0)
            crossings.push_back(at);
    }
    if (crossings.size() < 2)
        return;
    int a = GetHideMarkSideAt(part, crossings[0]);
    int b = GetHideMarkSideAt(part, crossings[1]);
    // Crossings are found in outline order, which need not follow the axis. If the first lies 80
    // from the start and the second 20, the sides are exchanged so that first belongs to the one
    // at 20.
    if (Flat(crossings[1]).DistanceTo(from) < Flat(crossings[0]).DistanceTo(from))
        std::swap(a, b);
    first = a;
    second = b;
}
