// De Boor evaluation, derivatives and knot insertion of NURBS curves.
#include "host/db/entities/nurbs.h"

#include <algorithm>
#include <cmath>

namespace host::geometry {

namespace {

// Evaluates rational curves on homogeneous points, where blending is plain linear mixing and the
// division by w comes last. DeBoor finds the knot span of u and mixes the control points acting
// there; NurbsDerivative applies it to the curve and to a difference curve of one degree less, and
// InsertKnot uses the same mixing to gain a control point. Knots must ascend; neither their order
// nor their number is checked.
Homogeneous Mix(const Homogeneous& a, const Homogeneous& b, double t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
}

// The span k with knots[k] <= u < knots[k + 1] inside the domain [degree, count).
int FindSpan(int degree, const std::vector<double>& knots, int count, double u)
{
    int k = degree;
    // Repeated knots are passed over, and the limit count - 1 puts the domain's end in the last
    // span: for degree 2 and knots 0 0 0 1 2 2 2 (count 4), u = 1 and u = 2 both give 3.
    while (k + 1 < count && knots[k + 1] <= u)
        ++k;
    return k;
}

double KnotTolerance(const std::vector<double>& knots)
{
    // Relative to the knot range, but at least 1e-10: a range of 1000 gives 1e-7.
    return 1e-10 * std::max(1.0, std::abs(knots.back() - knots.front()));
}

}  // namespace

std::vector<Homogeneous> ToHomogeneous(const std::vector<Point3d>& points,
                                       const std::vector<double>& weights)
{
    std::vector<Homogeneous> h;
    h.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Non-empty weights must be at least as many as the points.
        const double w = weights.empty() ? 1.0 : weights[i];
        h.push_back({points[i].x * w, points[i].y * w, points[i].z * w, w});
    }
    return h;
}

Point3d FromHomogeneous(const Homogeneous& h)
{
    return Point3d(h.x / h.w, h.y / h.w, h.z / h.w);
}

Homogeneous DeBoor(int degree, const std::vector<double>& knots,
                   const std::vector<Homogeneous>& points, double u)
{
    const int count = static_cast<int>(points.size());
    u = std::clamp(u, knots[degree], knots[count]);
    const int k = FindSpan(degree, knots, count, u);
    std::vector<Homogeneous> d(points.begin() + (k - degree), points.begin() + k + 1);
    for (int r = 1; r <= degree; ++r) {
        // j runs down so that d[j - 1] still holds the previous round's value.
        for (int j = degree; j >= r; --j) {
            const int i = j + k - degree;
            const double span = knots[i + degree - r + 1] - knots[i];
            const double alpha = span == 0.0 ? 0.0 : (u - knots[i]) / span;
            d[j] = Mix(d[j - 1], d[j], alpha);
        }
    }
    return d[degree];
}

Vector3d NurbsDerivative(int degree, const std::vector<double>& knots,
                         const std::vector<Homogeneous>& points, double u)
{
    const Homogeneous c = DeBoor(degree, knots, points, u);
    if (degree < 1)
        return Vector3d();
    // The derivative of the homogeneous curve is a curve of one degree less on the inner knots.
    std::vector<Homogeneous> q;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double span = knots[i + degree + 1] - knots[i + 1];
        const double f = span == 0.0 ? 0.0 : degree / span;
        q.push_back({(points[i + 1].x - points[i].x) * f, (points[i + 1].y - points[i].y) * f,
                     (points[i + 1].z - points[i].z) * f, (points[i + 1].w - points[i].w) * f});
    }
    const std::vector<double> inner(knots.begin() + 1, knots.end() - 1);
    Homogeneous dh;
    // A degree 1 curve has one constant derivative per span; at an inner knot the span to its
    // right is taken.
    if (degree == 1) {
        const int count = static_cast<int>(q.size());
        const double v = std::clamp(u, inner[0], inner[count]);
        dh = q[std::clamp(FindSpan(0, inner, count, v), 0, count - 1)];
    } else {
        dh = DeBoor(degree - 1, inner, q, u);
    }
    // (A / w)' = (A' - w' C) / w.
    const Point3d p = FromHomogeneous(c);
    return Vector3d(dh.x - dh.w * p.x, dh.y - dh.w * p.y, dh.z - dh.w * p.z) / c.w;
}

int KnotMultiplicity(const std::vector<double>& knots, double u)
{
    const double tol = KnotTolerance(knots);
    return static_cast<int>(
        std::count_if(knots.begin(), knots.end(), [&](double k) { return std::abs(k - u) <= tol; }));
}

// Points up to k - degree stay, those after k move up by one, and the degree points between are
// mixes. For degree 2, knots 0 0 0 1 1 1 and u = 0.5, k is 2 and both mixes use alpha 0.5. Unlike
// in DeBoor, u is not clamped, so it must lie in the domain.
void InsertKnot(int degree, std::vector<double>& knots, std::vector<Homogeneous>& points,
                double u)
{
    const int count = static_cast<int>(points.size());
    const int k = std::min(FindSpan(degree, knots, count, u), count - 1);
    std::vector<Homogeneous> next(count + 1);
    for (int i = 0; i <= count; ++i) {
        if (i <= k - degree) {
            next[i] = points[i];
        } else if (i > k) {
            next[i] = points[i - 1];
        } else {
            const double span = knots[i + degree] - knots[i];
            const double alpha = span == 0.0 ? 0.0 : (u - knots[i]) / span;
            next[i] = Mix(points[i - 1], points[i], alpha);
        }
    }
    // Done last because the mixes above need the old knots; the place after knot k keeps them
    // ascending.
    knots.insert(knots.begin() + k + 1, u);
    points = std::move(next);
}

}  // namespace host::geometry
