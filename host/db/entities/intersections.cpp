#include "host/db/entities/intersections.h"

#include "host/base/result.h"
#include "host/db/entities/curve_pieces.h"
#include "host/db/entity.h"
#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace host {
namespace {

using geometry::CurvePiece;
using Kind = CurvePiece::Kind;

// Chords per piece when a crossing is found numerically: fine enough that a chord's sag is a
// small part of its length, so every crossing has a chord pair close by.
constexpr int kConicChords = 256;
constexpr int kSampledChords = 512;
constexpr int kRefineSteps = 60;

struct Range {
    double first;
    double last;
};

struct Hit {
    double s;  // on the first piece
    double t;  // on the second
};

Range RangeOf(const CurvePiece& p, bool extended)
{
    return extended ? Range{p.extendedFirst, p.extendedLast} : Range{p.first, p.last};
}

// Points this close count as one: the global tolerance, or one part in a billion of their
// distance from the origin for results found numerically.
double MergeDistance(const Point3d& p)
{
    return std::max(GetTolerance().equalPoint, 1e-9 * (1.0 + p.AsVector().Length()));
}

double ConicRadius(const CurvePiece& p)
{
    return std::max(std::min(p.axisU.Length(), p.axisV.Length()), 1e-300);
}

// True when t lies on the piece within its range; a conic's angle is moved into the range.
bool Within(const CurvePiece& p, double& t, bool extended)
{
    const Range r = RangeOf(p, extended);
    const double pointTol = MergeDistance(p.At(t));
    if (p.kind == Kind::Conic) {
        const double eps = pointTol / ConicRadius(p);
        const double a = r.first + NormalizeAngle(t - r.first);
        if (a <= r.last + eps) {
            t = std::min(a, r.last);
            return true;
        }
        if (a >= r.first + kTwoPi - eps) {
            t = r.first;
            return true;
        }
        return false;
    }
    const double speed = std::max(p.DerivAt(t).Length(), 1e-300);
    const double eps = pointTol / speed;
    return t >= r.first - eps && t <= r.last + eps;
}

void StraightStraight(const CurvePiece& a, const CurvePiece& b, std::vector<Hit>& hits)
{
    const Vector3d w0 = a.origin - b.origin;
    const double aa = a.direction.DotProduct(a.direction);
    const double ab = a.direction.DotProduct(b.direction);
    const double bb = b.direction.DotProduct(b.direction);
    const double d = a.direction.DotProduct(w0);
    const double e = b.direction.DotProduct(w0);
    const double den = aa * bb - ab * ab;
    // Parallel (or overlapping) lines share no single point.
    if (den <= 1e-12 * aa * bb)
        return;
    const double s = (ab * e - bb * d) / den;
    const double t = (aa * e - ab * d) / den;
    const Point3d pa = a.At(s);
    if (pa.DistanceTo(b.At(t)) <= MergeDistance(pa))
        hits.push_back({s, t});
}

// Coordinates of an in-plane vector in the conic's (possibly skewed) axes.
std::optional<Vector2d> ConicCoords(const CurvePiece& c, const Vector3d& w)
{
    const double g00 = c.axisU.DotProduct(c.axisU);
    const double g01 = c.axisU.DotProduct(c.axisV);
    const double g11 = c.axisV.DotProduct(c.axisV);
    const double det = g00 * g11 - g01 * g01;
    if (det <= 1e-24 * g00 * g11)
        return std::nullopt;
    const double ru = c.axisU.DotProduct(w);
    const double rv = c.axisV.DotProduct(w);
    return Vector2d((g11 * ru - g01 * rv) / det, (g00 * rv - g01 * ru) / det);
}

// Hits as (line parameter, conic angle).
void StraightConic(const CurvePiece& line, const CurvePiece& conic, std::vector<Hit>& hits)
{
    const Vector3d normal = conic.axisU.CrossProduct(conic.axisV).Normal();
    if (normal.IsZeroLength())
        return;  // a conic seen edge-on
    const double tol = MergeDistance(conic.origin);
    const double dn = line.direction.DotProduct(normal);
    if (std::abs(dn) > 1e-12 * line.direction.Length()) {
        // The line pierces the conic's plane once.
        const double t = (conic.origin - line.origin).DotProduct(normal) / dn;
        const Point3d p = line.At(t);
        const auto c = ConicCoords(conic, p - conic.origin);
        if (!c)
            return;
        const double angle = std::atan2(c->y, c->x);
        if (p.DistanceTo(conic.At(angle)) <= MergeDistance(p))
            hits.push_back({t, angle});
        return;
    }
    if (std::abs((line.origin - conic.origin).DotProduct(normal)) > tol)
        return;  // parallel to the plane, off it
    const auto c0 = ConicCoords(conic, line.origin - conic.origin);
    const auto c1 = ConicCoords(conic, line.direction);
    if (!c0 || !c1)
        return;
    // In the conic's axes it is the unit circle: |c0 + c1 t| = 1.
    const double qa = c1->LengthSqrd();
    if (qa <= 0.0)
        return;
    const double tNear = -c0->DotProduct(*c1) / qa;
    const Vector2d nearest = *c0 + *c1 * tNear;
    const double r = nearest.Length();
    if (std::abs(r - 1.0) * ConicRadius(conic) <= tol) {
        hits.push_back({tNear, std::atan2(nearest.y, nearest.x)});  // touches
        return;
    }
    if (r > 1.0)
        return;
    const double half = std::sqrt((1.0 - r * r) / qa);
    for (double t : {tNear - half, tNear + half}) {
        const Vector2d at = *c0 + *c1 * t;
        hits.push_back({t, std::atan2(at.y, at.x)});
    }
}

std::vector<double> SampleParams(const CurvePiece& p, const Range& r)
{
    const int chords = p.kind == Kind::Conic ? kConicChords : kSampledChords;
    std::vector<double> params;
    for (int i = 0; i <= chords; ++i)
        params.push_back(r.first + (r.last - r.first) * i / chords);
    return params;
}

// The stretch of a line that can come near the given points (a line may be infinite).
std::vector<double> LineParamsNear(const CurvePiece& line, const Range& r,
                                   const std::vector<Point3d>& points)
{
    const double dd = line.direction.DotProduct(line.direction);
    double lo = INFINITY, hi = -INFINITY;
    for (const Point3d& p : points) {
        const double t = (p - line.origin).DotProduct(line.direction) / dd;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    const double pad = (hi - lo) * 0.1 + 1.0;
    return {std::max(r.first, lo - pad), std::min(r.last, hi + pad)};
}

std::vector<Point3d> PointsAt(const CurvePiece& p, const std::vector<double>& params)
{
    std::vector<Point3d> points;
    for (double t : params)
        points.push_back(p.At(t));
    return points;
}

// Fractions (u, v) of the closest points of segments p0-p1 and q0-q1, and their distance.
double SegmentGap(const Point3d& p0, const Point3d& p1, const Point3d& q0, const Point3d& q1,
                  double& u, double& v)
{
    const Vector3d d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const double a = d1.DotProduct(d1), e = d2.DotProduct(d2), f = d2.DotProduct(r);
    const double c = d1.DotProduct(r), b = d1.DotProduct(d2);
    const double den = a * e - b * b;
    u = (a > 0.0 && den > 1e-12 * a * e) ? std::clamp((b * f - c * e) / den, 0.0, 1.0) : 0.0;
    v = e > 0.0 ? (b * u + f) / e : 0.0;
    if (v < 0.0 || v > 1.0) {
        v = std::clamp(v, 0.0, 1.0);
        u = a > 0.0 ? std::clamp((b * v - c) / a, 0.0, 1.0) : 0.0;
    }
    return (p0 + d1 * u).DistanceTo(q0 + d2 * v);
}

// Gauss-Newton on |a(s) - b(t)|: true when the pieces meet there.
bool Refine(const CurvePiece& a, const CurvePiece& b, double& s, double& t)
{
    for (int i = 0; i < kRefineSteps; ++i) {
        const Vector3d r = a.At(s) - b.At(t);
        const Vector3d da = a.DerivAt(s);
        const Vector3d db = -b.DerivAt(t);
        const double g00 = da.DotProduct(da), g01 = da.DotProduct(db), g11 = db.DotProduct(db);
        // A touch of damping keeps tangent contacts (a singular system) solvable.
        const double damp = 1e-14 * (g00 + g11);
        const double det = (g00 + damp) * (g11 + damp) - g01 * g01;
        if (!(det > 0.0))
            break;
        const double r0 = da.DotProduct(r), r1 = db.DotProduct(r);
        const double ds = -((g11 + damp) * r0 - g01 * r1) / det;
        const double dt = -((g00 + damp) * r1 - g01 * r0) / det;
        s += ds;
        t += dt;
        if (a.kind == Kind::Sampled)
            s = std::clamp(s, a.first, a.last);
        if (b.kind == Kind::Sampled)
            t = std::clamp(t, b.first, b.last);
        if (std::abs(ds) + std::abs(dt) < 1e-15 * (1.0 + std::abs(s) + std::abs(t)))
            break;
    }
    const Point3d pa = a.At(s);
    return pa.DistanceTo(b.At(t)) <= MergeDistance(pa);
}

// Seeds from neighbouring chords refine to one crossing; at a tangent contact the refinement
// only settles to about the square root of the precision, so nearby results are one crossing,
// the one where the curves come closest.
void AddRefined(const CurvePiece& a, const CurvePiece& b, const Hit& hit, std::vector<Hit>& hits)
{
    const Point3d p = a.At(hit.s);
    const double gap = p.DistanceTo(b.At(hit.t));
    const double cluster = 1e-6 * (1.0 + p.AsVector().Length());
    for (Hit& other : hits) {
        const Point3d q = a.At(other.s);
        if (q.DistanceTo(p) <= cluster) {
            if (gap < q.DistanceTo(b.At(other.t)))
                other = hit;
            return;
        }
    }
    hits.push_back(hit);
}

// Crossings found from pairs of close chords, then refined on the curves themselves.
void Numeric(const CurvePiece& a, const CurvePiece& b, bool extendA, bool extendB,
             std::vector<Hit>& hits)
{
    std::vector<double> sa, sb;
    if (a.kind == Kind::Straight) {
        sb = SampleParams(b, RangeOf(b, extendB));
        sa = LineParamsNear(a, RangeOf(a, extendA), PointsAt(b, sb));
    } else {
        sa = SampleParams(a, RangeOf(a, extendA));
        sb = b.kind == Kind::Straight ? LineParamsNear(b, RangeOf(b, extendB), PointsAt(a, sa))
                                      : SampleParams(b, RangeOf(b, extendB));
    }
    if (sa.size() < 2 || sb.size() < 2 || sa.front() > sa.back() || sb.front() > sb.back())
        return;
    const std::vector<Point3d> pa = PointsAt(a, sa), pb = PointsAt(b, sb);
    for (std::size_t i = 0; i + 1 < pa.size(); ++i) {
        const double lenA = pa[i].DistanceTo(pa[i + 1]);
        for (std::size_t k = 0; k + 1 < pb.size(); ++k) {
            const double lenB = pb[k].DistanceTo(pb[k + 1]);
            const double gap = 0.05 * (lenA + lenB) + MergeDistance(pa[i]);
            if (pa[i].DistanceTo(pb[k]) > lenA + lenB + gap)
                continue;
            double u = 0.0, v = 0.0;
            if (SegmentGap(pa[i], pa[i + 1], pb[k], pb[k + 1], u, v) > gap)
                continue;
            double s = sa[i] + (sa[i + 1] - sa[i]) * u;
            double t = sb[k] + (sb[k + 1] - sb[k]) * v;
            if (Refine(a, b, s, t))
                AddRefined(a, b, {s, t}, hits);
        }
    }
}

std::vector<Hit> HitsBetween(const CurvePiece& a, const CurvePiece& b, bool extendA, bool extendB)
{
    std::vector<Hit> hits;
    if (a.kind == Kind::Straight && b.kind == Kind::Straight) {
        StraightStraight(a, b, hits);
    } else if (a.kind == Kind::Straight && b.kind == Kind::Conic) {
        StraightConic(a, b, hits);
    } else if (a.kind == Kind::Conic && b.kind == Kind::Straight) {
        StraightConic(b, a, hits);
        for (Hit& h : hits)
            std::swap(h.s, h.t);
    } else {
        Numeric(a, b, extendA, extendB, hits);
    }
    std::vector<Hit> kept;
    for (Hit h : hits) {
        if (Within(a, h.s, extendA) && Within(b, h.t, extendB))
            kept.push_back(h);
    }
    return kept;
}

Status Collect(const Entity& first, const Entity& second, Intersect mode,
               const std::optional<Vector3d>& along, std::vector<Point3d>& points)
{
    std::vector<std::unique_ptr<Entity>> keepAlive;
    std::vector<CurvePiece> piecesA, piecesB;
    if (geometry::MakeCurvePieces(first, piecesA, keepAlive) != Status::Ok ||
        geometry::MakeCurvePieces(second, piecesB, keepAlive) != Status::Ok)
        return Status::NotApplicable;
    const bool extendA = mode == Intersect::ExtendThis || mode == Intersect::ExtendBoth;
    const bool extendB = mode == Intersect::ExtendArgument || mode == Intersect::ExtendBoth;

    struct Found {
        int order;
        double key;  // increases along the first entity
        Point3d point;
    };
    std::vector<Found> found;
    for (const CurvePiece& rawA : piecesA) {
        const CurvePiece a = along ? rawA.ProjectedAlong(*along) : rawA;
        for (const CurvePiece& rawB : piecesB) {
            const CurvePiece b = along ? rawB.ProjectedAlong(*along) : rawB;
            for (const Hit& h : HitsBetween(a, b, extendA, extendB))
                found.push_back({rawA.order, rawA.reversed ? -h.s : h.s, rawA.At(h.s)});
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.order != y.order ? x.order < y.order : x.key < y.key;
    });
    std::vector<Point3d> unique;
    for (const Found& f : found) {
        const bool repeat = std::any_of(unique.begin(), unique.end(), [&](const Point3d& p) {
            return p.DistanceTo(f.point) <= MergeDistance(f.point);
        });
        if (!repeat)
            unique.push_back(f.point);
    }
    points.insert(points.end(), unique.begin(), unique.end());
    return Status::Ok;
}

}  // namespace

Status IntersectWith(const Entity& first, const Entity& second, Intersect mode,
                     std::vector<Point3d>& points)
{
    return Guarded(Status::Error,
                   [&] { return Collect(first, second, mode, std::nullopt, points); });
}

Status IntersectWithProjected(const Entity& first, const Entity& second, Intersect mode,
                              const Vector3d& planeNormal, std::vector<Point3d>& points)
{
    if (planeNormal.IsZeroLength())
        return Status::InvalidInput;
    return Guarded(Status::Error,
                   [&] { return Collect(first, second, mode, planeNormal, points); });
}

}  // namespace host
