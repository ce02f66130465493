#include "host/editor/selection_geometry.h"

#include "host/db/curve.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/detail/curve_points.h"
#include "host/geom/extents.h"
#include "host/geom/lines.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

struct Rect {
    double minX, minY, maxX, maxY;
    bool Contains(const Point3d& p) const
    {
        return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY;
    }
};

Rect RectOf(const Point3d& c1, const Point3d& c2)
{
    return {std::min(c1.x, c2.x), std::min(c1.y, c2.y), std::max(c1.x, c2.x), std::max(c1.y, c2.y)};
}

Point3d Flat(const Point3d& p)
{
    return {p.x, p.y, 0.0};
}

// Segments a-b and c-d share a point (in XY).
bool SegmentsTouch(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d)
{
    if (IntersectLines2d(Flat(a), Flat(b), Flat(c), Flat(d), false))
        return true;
    // Parallel or degenerate: touching when an end lies on the other segment.
    auto onSegment = [](const Point3d& p, const Point3d& s, const Point3d& e) {
        return Flat(p).DistanceTo(ClosestPointOnSegment(Flat(p), Flat(s), Flat(e))) <=
               GetTolerance().equalPoint;
    };
    return onSegment(a, c, d) || onSegment(b, c, d) || onSegment(c, a, b) || onSegment(d, a, b);
}

std::vector<Point3d> RectCorners(const Rect& r)
{
    return {{r.minX, r.minY, 0},
            {r.maxX, r.minY, 0},
            {r.maxX, r.maxY, 0},
            {r.minX, r.maxY, 0},
            {r.minX, r.minY, 0}};
}

// The entity as chains of segments: curves as drawn, other kinds as their extents' outline.
std::vector<Point3d> OutlineOf(const Entity& entity)
{
    if (const auto* curve = Cast<Curve>(&entity)) {
        detail::CurvePoints sampled = detail::SampleCurve(*curve);
        if (!sampled.points.empty()) {
            if (sampled.closed)
                sampled.points.push_back(sampled.points.front());
            return sampled.points;
        }
    }
    auto box = entity.GeomExtents();
    if (!box || !box->IsValid())
        return {};
    return RectCorners(RectOf(box->Min(), box->Max()));
}

bool ChainsTouch(const std::vector<Point3d>& a, const std::vector<Point3d>& b)
{
    if (a.size() == 1 && b.size() > 1) {
        for (std::size_t j = 1; j < b.size(); ++j)
            if (SegmentsTouch(a[0], a[0], b[j - 1], b[j]))
                return true;
        return false;
    }
    for (std::size_t i = 1; i < a.size(); ++i)
        for (std::size_t j = 1; j < b.size(); ++j)
            if (SegmentsTouch(a[i - 1], a[i], b[j - 1], b[j]))
                return true;
    return false;
}

// The polygon's edges as one chain closed back to its first point.
std::vector<Point3d> ClosedChain(const std::vector<Point3d>& polygon)
{
    std::vector<Point3d> chain(polygon);
    chain.push_back(polygon.front());
    return chain;
}

bool OnChain(const Point3d& p, const std::vector<Point3d>& chain)
{
    for (std::size_t i = 1; i < chain.size(); ++i)
        if (Flat(p).DistanceTo(ClosestPointOnSegment(Flat(p), Flat(chain[i - 1]), Flat(chain[i]))) <=
            GetTolerance().equalPoint)
            return true;
    return false;
}

// Inside by the even-odd rule of a ray towards +x; a point on an edge counts as inside.
bool InsideOrOnPolygon(const Point3d& p, const std::vector<Point3d>& chain)
{
    if (OnChain(p, chain))
        return true;
    bool inside = false;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const Point3d& a = chain[i - 1];
        const Point3d& b = chain[i];
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x > p.x)
                inside = !inside;
        }
    }
    return inside;
}

double Side(const Point3d& a, const Point3d& b, const Point3d& p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// The segments cross at one point inside both (a touch at an end or along an edge is no cross).
bool SegmentsCross(const Point3d& a, const Point3d& b, const Point3d& c, const Point3d& d)
{
    const double eps = GetTolerance().equalPoint;
    const double lengthAb = Flat(a).DistanceTo(Flat(b)), lengthCd = Flat(c).DistanceTo(Flat(d));
    if (lengthAb <= eps || lengthCd <= eps)
        return false;
    const double c1 = Side(a, b, c) / lengthAb, c2 = Side(a, b, d) / lengthAb;
    const double c3 = Side(c, d, a) / lengthCd, c4 = Side(c, d, b) / lengthCd;
    return ((c1 > eps && c2 < -eps) || (c1 < -eps && c2 > eps)) &&
           ((c3 > eps && c4 < -eps) || (c3 < -eps && c4 > eps));
}

}  // namespace

std::optional<PickHit> PickDistance(const Entity& entity, const Point3d& point)
{
    if (const auto* curve = Cast<Curve>(&entity)) {
        auto nearest = curve->ClosestPointTo(point);
        if (nearest) {
            PickHit hit{Flat(point).DistanceTo(Flat(*nearest)), *nearest, 0};
            if (Cast<Polyline>(curve) != nullptr) {
                if (auto param = curve->ParamAtPoint(*nearest))
                    hit.marker = static_cast<int>(std::floor(*param)) + 1;
            }
            return hit;
        }
    }
    auto box = entity.GeomExtents();
    if (!box || !box->IsValid())
        return std::nullopt;
    const Point3d clamped{std::clamp(point.x, box->Min().x, box->Max().x),
                          std::clamp(point.y, box->Min().y, box->Max().y),
                          std::clamp(point.z, box->Min().z, box->Max().z)};
    return PickHit{Flat(point).DistanceTo(Flat(clamped)), clamped, 0};
}

bool IsInsideWindow(const Entity& entity, const Point3d& c1, const Point3d& c2)
{
    auto box = entity.GeomExtents();
    if (!box || !box->IsValid())
        return false;
    const Rect r = RectOf(c1, c2);
    return r.Contains(box->Min()) && r.Contains(box->Max());
}

bool TouchesCrossing(const Entity& entity, const Point3d& c1, const Point3d& c2)
{
    if (IsInsideWindow(entity, c1, c2))
        return true;
    const Rect r = RectOf(c1, c2);
    const std::vector<Point3d> outline = OutlineOf(entity);
    if (outline.empty())
        return false;
    if (std::any_of(outline.begin(), outline.end(),
                    [&](const Point3d& p) { return r.Contains(p); }))
        return true;
    if (ChainsTouch(outline, RectCorners(r)))
        return true;
    // The window may lie wholly inside a text's or reference's box.
    if (Cast<Curve>(&entity) == nullptr) {
        auto box = entity.GeomExtents();
        return box && RectOf(box->Min(), box->Max()).Contains(c1);
    }
    return false;
}

bool TouchesFence(const Entity& entity, const std::vector<Point3d>& fence)
{
    if (fence.size() < 2)
        return false;
    const std::vector<Point3d> outline = OutlineOf(entity);
    return !outline.empty() && ChainsTouch(fence, outline);
}

bool IsInsidePolygon(const Entity& entity, const std::vector<Point3d>& polygon)
{
    if (polygon.size() < 3)
        return false;
    const std::vector<Point3d> outline = OutlineOf(entity);
    if (outline.empty())
        return false;
    const std::vector<Point3d> chain = ClosedChain(polygon);
    if (!std::all_of(outline.begin(), outline.end(),
                     [&](const Point3d& p) { return InsideOrOnPolygon(p, chain); }))
        return false;
    for (std::size_t i = 1; i < outline.size(); ++i) {
        for (std::size_t j = 1; j < chain.size(); ++j)
            if (SegmentsCross(outline[i - 1], outline[i], chain[j - 1], chain[j]))
                return false;
        // A segment between two edge points may still run outside a notch of the polygon.
        const Point3d middle((outline[i - 1].x + outline[i].x) / 2,
                             (outline[i - 1].y + outline[i].y) / 2, 0.0);
        if (!InsideOrOnPolygon(middle, chain))
            return false;
    }
    return true;
}

bool TouchesPolygon(const Entity& entity, const std::vector<Point3d>& polygon)
{
    if (polygon.size() < 3)
        return false;
    if (IsInsidePolygon(entity, polygon))
        return true;
    const std::vector<Point3d> outline = OutlineOf(entity);
    if (outline.empty())
        return false;
    const std::vector<Point3d> chain = ClosedChain(polygon);
    if (ChainsTouch(outline, chain))
        return true;
    return std::any_of(outline.begin(), outline.end(),
                       [&](const Point3d& p) { return InsideOrOnPolygon(p, chain); });
}

}  // namespace host
