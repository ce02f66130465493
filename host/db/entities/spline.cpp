// Spline: NURBS data, evaluation, transformation, curve queries, splitting by knot insertion,
// and DXF fields (SPLINE: counts 72-74, then knots 40, weights 41, control points 10, fit
// points 11).
#include "host/db/entities/spline.h"

#include <algorithm>
#include <cmath>

#include "host/db/dxf_fields.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/bulge_path.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/nurbs.h"
#include "host/geom/matrix.h"

namespace host {

namespace {

// Holds a spline as NURBS data, as fit points, or as both, and answers curve queries from the
// NURBS data. Nearly all of those queries first ask HasNurbs, because the evaluation beneath them
// indexes knots and control points without checks of its own. Searches, extents and area sample
// the curve knot span by knot span, while splitting inserts knots and so keeps the exact shape.
// The DXF table at the end reads the lists into locals and checks them together before the spline
// takes them over.
constexpr int kFlagClosed = 1;
constexpr int kFlagPeriodic = 2;
constexpr int kFlagRational = 4;
constexpr int kFlagPlanar = 8;
// Sampling density for extents and the closest-point search; Area takes eight times as many, 256
// per span.
constexpr int kSamplesPerSpan = 32;

// Decides whether the lists form a curve that can be evaluated. A cubic with 4 control points
// needs 4 + 3 + 1 = 8 knots, such as 0,0,0,0,1,1,1,1, and its parameters run from knots[3] to
// knots[4].
bool ValidNurbs(int degree, const std::vector<Point3d>& points, const std::vector<double>& knots,
                const std::vector<double>& weights)
{
    // The size checks come first because the next test indexes knots[degree] and
    // knots[points.size()], which exist only once the knot count is right.
    if (degree < 1 || points.size() < static_cast<std::size_t>(degree) + 1 ||
        knots.size() != points.size() + degree + 1)
        return false;
    // Knots may repeat but not decrease, and the parameter range must have some length, or there
    // would be no span to evaluate.
    if (!std::is_sorted(knots.begin(), knots.end()) || knots[degree] >= knots[points.size()])
        return false;
    if (!weights.empty() && weights.size() != points.size())
        return false;
    // Empty weights pass and mean a non-rational curve. Positive weights keep the divisor above
    // zero when homogeneous points are turned back into ordinary ones.
    return std::all_of(weights.begin(), weights.end(), [](double w) { return w > 0.0; });
}

}  // namespace

// Takes the data unchecked. Lists that do not fit together leave HasNurbs false, so the parameter
// queries answer NotApplicable.
Spline::Spline(int degree, const std::vector<Point3d>& controlPoints,
               const std::vector<double>& knots, const std::vector<double>& weights,
               bool periodic)
    : m_degree(degree),
      m_controlPoints(controlPoints),
      m_knots(knots),
      m_weights(weights),
      m_periodic(periodic)
{
}

Spline::~Spline() = default;

const ClassInfo& Spline::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbSpline", L"SPLINE", &Curve::Type(), &CreateInstance<Spline>});
    return info;
}

std::unique_ptr<DbObject> Spline::Clone() const
{
    return std::unique_ptr<DbObject>(new Spline(*this));
}

Status Spline::SetNurbsData(int degree, const std::vector<Point3d>& controlPoints,
                            const std::vector<double>& knots, const std::vector<double>& weights,
                            bool periodic)
{
    // Checked before PrepareToModify, so refused data leaves the spline and its modification state
    // alone. On success the fit points and tangents stay as they were.
    if (!ValidNurbs(degree, controlPoints, knots, weights))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_degree = degree;
    m_controlPoints = controlPoints;
    m_knots = knots;
    m_weights = weights;
    m_periodic = periodic;
    return Status::Ok;
}

// Stores the fit data without computing a curve through it. Until there is NURBS data, the end
// points and extents come straight from the fit points and parameter queries stay NotApplicable.
Status Spline::SetFitData(const std::vector<Point3d>& fitPoints, int degree, double fitTolerance,
                          const std::optional<Vector3d>& startTangent,
                          const std::optional<Vector3d>& endTangent)
{
    if (fitPoints.size() < 2 || degree < 1 || fitTolerance < 0.0)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_fitPoints = fitPoints;
    m_fitTolerance = fitTolerance;
    m_startTangent = startTangent;
    m_endTangent = endTangent;
    // Existing control points and knots belong to the old degree: 4 points with 8 knots suit
    // degree 3, while degree 2 would need 7 knots. The new degree is therefore taken only when
    // there are no control points.
    if (m_controlPoints.empty())
        m_degree = degree;
    return Status::Ok;
}

Status Spline::SetClosedFlag(bool closed)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_closed = closed;
    return Status::Ok;
}

// Worked out afresh on each call, so it follows every change to the lists. Once it returns true,
// StartParam and EndParam hold values and can be dereferenced, as the queries below do.
bool Spline::HasNurbs() const
{
    return ValidNurbs(m_degree, m_controlPoints, m_knots, m_weights);
}

// Evaluates in homogeneous coordinates and divides by the weight at the end, which makes rational
// curves come out right. There is no check here: the caller makes sure of HasNurbs and of u lying
// in the parameter range. Each call rebuilds the homogeneous list, so a loop over many parameters
// does better to build it once, as GeomExtents does.
Point3d Spline::At(double u) const
{
    return geometry::FromHomogeneous(geometry::DeBoor(
        m_degree, m_knots, geometry::ToHomogeneous(m_controlPoints, m_weights), u));
}

Vector3d Spline::DerivAt(double u) const
{
    return geometry::NurbsDerivative(m_degree, m_knots,
                                     geometry::ToHomogeneous(m_controlPoints, m_weights), u);
}

// Returns a unit normal when the points span a plane and all lie in it, and a zero vector when
// they do not. With fewer than three points, or collinear ones, it falls back on m_normal, which
// may itself be zero after a DXF read. Callers take zero to mean "not planar".
Vector3d Spline::PlaneNormal() const
{
    const std::vector<Point3d>& points = m_controlPoints.empty() ? m_fitPoints : m_controlPoints;
    if (points.size() < 3)
        return m_normal;
    // The first two independent directions span the plane; every point must lie in it.
    Vector3d n;
    // Both loops stop at the first non-zero cross product. For (0,0,0), (1,0,0), (2,0,0), (2,1,0)
    // the pair 1 and 2 gives zero, then 1 and 3 gives (0,0,1).
    for (std::size_t i = 1; i < points.size() && n.IsZeroLength(); ++i) {
        for (std::size_t j = i + 1; j < points.size() && n.IsZeroLength(); ++j)
            n = (points[i] - points[0]).CrossProduct(points[j] - points[0]);
    }
    if (n.IsZeroLength())
        return m_normal;  // collinear: any plane holding the line
    n = n.Normal();
    for (const Point3d& p : points) {
        // Since n has unit length, this dot product is the point's distance from the plane through
        // points[0], so the limit is an absolute distance.
        if (std::abs((p - points[0]).DotProduct(n)) > 1e-9)
            return Vector3d();
    }
    return n;
}

Result<Extents3d> Spline::GeomExtents() const
{
    Extents3d box;
    if (!HasNurbs()) {
        if (m_fitPoints.empty())
            return Status::NullExtents;
        for (const Point3d& p : m_fitPoints)
            box.AddPoint(p);
        return box;
    }
    const auto points = geometry::ToHomogeneous(m_controlPoints, m_weights);
    const int count = static_cast<int>(m_controlPoints.size());
    // The spans from index m_degree up to the control point count make up the whole parameter
    // range; knots outside them only shape the curve near its ends.
    for (int k = m_degree; k < count; ++k) {
        const double a = m_knots[k];
        const double b = m_knots[k + 1];
        // Repeated knots make empty spans. A cubic with 6 points and knots 0,0,0,0,1,1,2,2,2,2 has
        // spans 0 to 1, 1 to 1 and 1 to 2, and the middle one is skipped.
        if (b <= a)
            continue;
        // Runs to kSamplesPerSpan inclusive, so both ends of the span are in the box and the
        // curve's end points are not lost.
        for (int i = 0; i <= kSamplesPerSpan; ++i) {
            box.AddPoint(geometry::FromHomogeneous(
                geometry::DeBoor(m_degree, m_knots, points, a + (b - a) * i / kSamplesPerSpan)));
        }
    }
    return box;
}

Status Spline::TransformBy(const Matrix3d& m)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Moving the control points by an affine matrix moves the whole curve with them, so knots and
    // weights stay and each parameter still names the same spot on the curve.
    for (Point3d& p : m_controlPoints)
        p = m * p;
    for (Point3d& p : m_fitPoints)
        p = m * p;
    if (m_startTangent)
        m_startTangent = m * *m_startTangent;
    if (m_endTangent)
        m_endTangent = m * *m_endTangent;
    // A zero normal marks a spline read as not planar and has no direction to transform. The
    // helper also wants a thickness, which a spline does not have, hence the dummy.
    if (!m_normal.IsZeroLength()) {
        double unused = 0.0;
        geometry::TransformNormalAndThickness(m, m_normal, unused);
    }
    return Status::Ok;
}

bool Spline::IsClosed() const
{
    if (!HasNurbs())
        return m_closed;
    // The flag alone is enough; without it the curve counts as closed when its two ends meet
    // within the point tolerance.
    return m_closed || At(m_knots[m_degree]).IsEqualTo(At(m_knots[m_controlPoints.size()]));
}

Result<double> Spline::StartParam() const
{
    if (!HasNurbs())
        return Status::NotApplicable;
    // The range starts at knots[degree], not at the first knot. For a cubic with 4 points and
    // knots 0 to 7 in steps of 1, it runs from 3 to 4.
    return m_knots[m_degree];
}

Result<double> Spline::EndParam() const
{
    if (!HasNurbs())
        return Status::NotApplicable;
    return m_knots[m_controlPoints.size()];
}

Result<Point3d> Spline::StartPoint() const
{
    if (!HasNurbs())
        return m_fitPoints.empty() ? Result<Point3d>(Status::NotApplicable) : m_fitPoints.front();
    return At(m_knots[m_degree]);
}

Result<Point3d> Spline::EndPoint() const
{
    if (!HasNurbs())
        return m_fitPoints.empty() ? Result<Point3d>(Status::NotApplicable) : m_fitPoints.back();
    return At(m_knots[m_controlPoints.size()]);
}

Result<Point3d> Spline::PointAtParam(double param) const
{
    if (!HasNurbs())
        return Status::NotApplicable;
    if (!geometry::IsParamWithin(param, *StartParam(), *EndParam()))
        return Status::InvalidInput;
    return At(param);
}

// Finds the parameter with the smallest distance in two stages: a scan over all spans to pick the
// right dip, then a local search around the best sample. The scan compares strictly, so of equal
// samples the first wins. It needs valid NURBS data, and the callers check that.
template <class Distance>
double Spline::MinimizeOverParams(const Distance& distance) const
{
    const int count = static_cast<int>(m_controlPoints.size());
    double best = m_knots[m_degree];
    double bestDist = distance(best);
    double step = 0.0;
    for (int k = m_degree; k < count; ++k) {
        const double a = m_knots[k];
        const double b = m_knots[k + 1];
        if (b <= a)
            continue;
        for (int i = 1; i <= kSamplesPerSpan; ++i) {
            const double u = a + (b - a) * i / kSamplesPerSpan;
            const double d = distance(u);
            if (d < bestDist) {
                bestDist = d;
                best = u;
                step = (b - a) / kSamplesPerSpan;
            }
        }
    }
    // Golden-section search between the neighbouring samples.
    double lo = std::max(m_knots[m_degree], best - step);
    // The bracket is cut at the ends of the parameter range, since evaluation beyond them is not
    // defined.
    double hi = std::min(m_knots[count], best + step);
    constexpr double kGolden = 0.6180339887498949;
    // Each round keeps about 0.618 of the bracket, so a width of 1/16 falls to 1e-15 in some 66
    // rounds. The cap of 100 is needed for large parameters: near 100, neighbouring doubles lie
    // about 1.4e-14 apart, and the width test alone might never be met.
    for (int i = 0; i < 100 && hi - lo > 1e-15; ++i) {
        const double a = hi - (hi - lo) * kGolden;
        const double b = lo + (hi - lo) * kGolden;
        if (distance(a) < distance(b))
            hi = b;
        else
            lo = a;
    }
    const double refined = (lo + hi) / 2.0;
    // The search assumes one dip inside the bracket. Where there are more, it may settle in a
    // worse one, and then the sample is kept.
    return distance(refined) <= bestDist ? refined : best;
}

double Spline::ClosestParam(const Point3d& point) const
{
    double u = MinimizeOverParams([&](double v) { return point.DistanceTo(At(v)); });
    // The distance is flat at its minimum, so the search above stops near 1e-8; Newton steps on
    // (C(u) - P) . C'(u) = 0 sharpen it.
    const double lo = m_knots[m_degree];
    const double hi = m_knots[m_controlPoints.size()];
    // This is half the derivative of the squared distance; it is zero where the line from the
    // point meets the curve at a right angle.
    auto slope = [&](double v) { return (At(v) - point).DotProduct(DerivAt(v)); };
    for (int i = 0; i < 8; ++i) {
        const double h = 1e-7 * std::max(1.0, hi - lo);
        const double f = slope(u);
        // The second derivative is taken from a difference quotient. Near an end of the range one
        // side is clamped, and the divisor uses the same clamped values, so the quotient stays
        // correct there.
        const double df = (slope(std::min(hi, u + h)) - slope(std::max(lo, u - h))) /
                          (std::min(hi, u + h) - std::max(lo, u - h));
        if (df <= 0.0)
            break;  // not a minimum here: keep the searched value
        const double next = std::clamp(u - f / df, lo, hi);
        // Newton's method can overshoot, so a step that ends further from the point is dropped and
        // the last good parameter is returned.
        if (point.DistanceTo(At(next)) > point.DistanceTo(At(u)))
            break;
        u = next;
    }
    return u;
}

Result<double> Spline::ParamAtPoint(const Point3d& point) const
{
    if (!HasNurbs())
        return Status::NotApplicable;
    const double u = ClosestParam(point);
    // Every point has a closest parameter, even one far from the curve, so the point found there
    // must coincide with the one asked for.
    if (!At(u).IsEqualTo(point, Tolerance{1e-8, 1e-12}))
        return Status::InvalidInput;
    return u;
}

Result<double> Spline::DistAtParam(double param) const
{
    if (!HasNurbs())
        return Status::NotApplicable;
    if (!geometry::IsParamWithin(param, *StartParam(), *EndParam()))
        return Status::InvalidInput;
    // Span by span, so that kinks at knots do not spoil the quadrature.
    double total = 0.0;
    const int count = static_cast<int>(m_controlPoints.size());
    for (int k = m_degree; k < count; ++k) {
        const double a = m_knots[k];
        // Cuts the last span at param and leaves later spans empty. With spans 0 to 1 and 1 to 2,
        // a param of 1.5 integrates 0 to 1 and then 1 to 1.5.
        const double b = std::min(m_knots[k + 1], param);
        if (b <= a)
            continue;
        total += geometry::IntegrateSpeed([this](double u) { return DerivAt(u); }, a, b, 16);
    }
    return total;
}

// Inverts DistAtParam by bisection, which works because arc length never falls as the parameter
// grows. Each probe integrates again from the start of the curve, so this costs far more than
// DistAtParam.
Result<double> Spline::ParamAtDist(double dist) const
{
    if (!HasNurbs())
        return Status::NotApplicable;
    const double total = *DistAtParam(*EndParam());
    if (!geometry::IsParamWithin(dist, 0.0, total))
        return Status::InvalidInput;
    return geometry::ParamAtDistByBisection([this](double t) { return *DistAtParam(t); },
                                            *StartParam(), *EndParam(), dist);
}

Result<Vector3d> Spline::FirstDeriv(double param) const
{
    if (!HasNurbs())
        return Status::NotApplicable;
    if (!geometry::IsParamWithin(param, *StartParam(), *EndParam()))
        return Status::InvalidInput;
    return DerivAt(param);
}

// The extend argument is ignored: the answer lies on the curve between its own ends.
Result<Point3d> Spline::ClosestPointTo(const Point3d& point, bool) const
{
    if (!HasNurbs())
        return Status::NotApplicable;
    return At(ClosestParam(point));
}

Result<Point3d> Spline::ClosestPointTo(const Point3d& point, const Vector3d& along,
                                       bool extend) const
{
    if (!HasNurbs())
        return Status::NotApplicable;
    if (along.IsZeroLength())
        return Status::InvalidInput;
    const Vector3d normal = PlaneNormal();
    // For a planar curve the point is first carried along the direction onto the curve's plane,
    // and the ordinary search runs from there. A projection that fails passes its status on.
    if (!normal.IsZeroLength()) {
        auto onPlane = geometry::ProjectAlong(point, m_controlPoints.front(), normal, along);
        if (!onPlane)
            return onPlane.status();
        return ClosestPointTo(*onPlane, extend);
    }
    const Vector3d dir = along.Normal();
    // With no plane to project onto, this minimises the distance between the curve and the line
    // through the point along dir. Removing the part of the offset along dir leaves that distance:
    // (3,4,5) with dir Z becomes (3,4,0), length 5.
    return At(MinimizeOverParams([&](double u) {
        const Vector3d offset = At(u) - point;
        return (offset - dir * offset.DotProduct(dir)).Length();
    }));
}

// Cuts the curve without changing its shape. Each pair of neighbouring bounds gives one piece, a
// spline with its own clamped knots that keeps the original parameter values. If a later piece
// fails, those already appended stay in parts.
Status Spline::SplitAtParams(const std::vector<double>& params,
                             std::vector<std::unique_ptr<Entity>>& parts) const
{
    if (!HasNurbs())
        return Status::NotApplicable;
    const double start = *StartParam();
    const double end = *EndParam();
    const double tol = 1e-10 * std::max(1.0, end - start);
    const std::vector<double> cuts = geometry::SplitBounds(params, start, end, tol, false);
    for (std::size_t c = 0; c + 1 < cuts.size(); ++c) {
        // Every piece starts again from the original lists, so the knots inserted for one pair of
        // bounds do not pile up in the next.
        std::vector<double> knots = m_knots;
        auto points = geometry::ToHomogeneous(m_controlPoints, m_weights);
        for (double u : {cuts[c], cuts[c + 1]}) {
            // Once a knot occurs m_degree times, the curve passes through a control point there,
            // and the list can be parted at it. Cutting the cubic 0,0,0,0,1,1,1,1 at 0.5 inserts
            // three knots and leaves 7 control points.
            while (geometry::KnotMultiplicity(knots, u) < m_degree)
                geometry::InsertKnot(m_degree, knots, points, u);
        }
        // After insertion the piece's first control point is the one before the last m_degree
        // copies of its start knot.
        const double a = cuts[c];
        const double b = cuts[c + 1];
        int lastA = -1;
        for (int i = 0; i < static_cast<int>(knots.size()); ++i) {
            if (std::abs(knots[i] - a) <= tol)
                lastA = i;
        }
        // In that cubic, the last knot equal to 0 has index 3, so the first piece takes points 0
        // to 3. The last 0.5 has index 6, so the second takes points 3 to 6 and shares point 3 at
        // the cut.
        const int first = lastA - m_degree;
        std::vector<double> pieceKnots(m_degree + 1, a);
        for (double k : knots) {
            // Copies of a and b are left out by the tolerance, because m_degree + 1 exact copies
            // of each are put at the ends of the list.
            if (k > a + tol && k < b - tol)
                pieceKnots.push_back(k);
        }
        const int interior = static_cast<int>(pieceKnots.size()) - (m_degree + 1);
        pieceKnots.insert(pieceKnots.end(), m_degree + 1, b);
        // This count keeps the rule of ValidNurbs: a cubic piece with one interior knot has 4 + 1
        // + 4 = 9 knots and 5 points, and 5 + 3 + 1 = 9.
        const int pieceCount = m_degree + 1 + interior;
        // Guards the copy below against reading outside the points. It also catches a start knot
        // that was not found, where lastA is still -1 and first is negative.
        if (first < 0 || first + pieceCount > static_cast<int>(points.size()))
            return Status::Error;
        // The piece begins as a clone so that it carries the degree and whatever else is not
        // replaced below.
        auto piece = geometry::CloneAs(*this);
        piece->m_controlPoints.clear();
        piece->m_weights.clear();
        for (int i = first; i < first + pieceCount; ++i) {
            piece->m_controlPoints.push_back(geometry::FromHomogeneous(points[i]));
            if (IsRational())
                piece->m_weights.push_back(points[i].w);
        }
        piece->m_knots = std::move(pieceKnots);
        // The fit points and tangents describe the whole curve, so they go; a piece is also open,
        // even when it is cut from a closed spline.
        piece->m_fitPoints.clear();
        piece->m_startTangent.reset();
        piece->m_endTangent.reset();
        piece->m_closed = false;
        piece->m_periodic = false;
        parts.push_back(std::move(piece));
    }
    return Status::Ok;
}

Result<double> Spline::Area() const
{
    const Vector3d normal = PlaneNormal();
    if (!HasNurbs() || !IsClosed() || normal.IsZeroLength())
        return Status::NotApplicable;
    // The polygon through densely evaluated points, in the plane's coordinates.
    const Matrix3d toPlane = Matrix3d::WorldToPlane(normal);
    std::vector<geometry::PathVertex> outline;
    const int count = static_cast<int>(m_controlPoints.size());
    for (int k = m_degree; k < count; ++k) {
        const double a = m_knots[k];
        const double b = m_knots[k + 1];
        // The end of each span is left out because the next span begins with it, and the closed
        // outline joins the last point to the first. The b > a test skips empty spans.
        for (int i = 0; b > a && i < kSamplesPerSpan * 8; ++i) {
            const Point3d p = toPlane * At(a + (b - a) * i / (kSamplesPerSpan * 8));
            outline.push_back({Point2d(p.x, p.y), 0.0});
        }
    }
    // All bulges are 0, so the sides are straight and the area is that of a fine polygon. The sign
    // depends only on the direction of travel, so it is dropped.
    return std::abs(geometry::BulgePath(std::move(outline), true, 0.0, normal).SignedArea());
}

namespace {

// The knots, weights, control points and fit points from a spline's section, checked against
// the counts before them. InvalidInput for a value of the wrong kind, a count that does not
// match or lists that make no spline.
Status ReadSplineLists(Spline& spline, const DxfSection& section, std::vector<double>& knots,
                       std::vector<double>& weights, std::vector<Point3d>& controls,
                       std::vector<Point3d>& fits)
{
    // Groups of the four kinds may be interleaved in the section; each list keeps the order of its
    // own groups.
    for (const CodedValue& g : section) {
        if (g.code == 40 || g.code == 41) {
            auto v = RealOf(g.value);
            if (!v)
                return Status::InvalidInput;
            (g.code == 40 ? knots : weights).push_back(*v);
        } else if (g.code == 10 || g.code == 11) {
            auto p = PointOf(g.value);
            if (!p)
                return Status::InvalidInput;
            (g.code == 10 ? controls : fits).push_back(*p);
        }
    }
    // Counts, when given, must match what follows.
    if (auto n = section.Int(72); n && *n != static_cast<int>(knots.size()))
        return Status::InvalidInput;
    if (auto n = section.Int(73); n && *n != static_cast<int>(controls.size()))
        return Status::InvalidInput;
    if (auto n = section.Int(74); n && *n != static_cast<int>(fits.size()))
        return Status::InvalidInput;
    // Files write weights of 1 for non-rational splines too; keep them only when rational.
    const int flags = section.Int(70).value_or(0);
    // Weights other than 1 are kept even when the rational flag is missing, so the curve's shape
    // does not hang on the flag.
    if (!(flags & kFlagRational) &&
        std::all_of(weights.begin(), weights.end(), [](double w) { return w == 1.0; }))
        weights.clear();
    // The test uses the degree the spline holds at this moment, so group 71 has to be read before
    // the lists.
    if (!controls.empty() && !ValidNurbs(spline.Degree(), controls, knots, weights))
        return Status::InvalidInput;
    // Without control points the spline has only its fit points to go by, and needs two of them,
    // as in SetFitData.
    if (controls.empty() && fits.size() < 2)
        return Status::InvalidInput;
    return Status::Ok;
}

}  // namespace

template <>
struct DxfFields<Spline> {
    // Works out the planar and rational bits from the data rather than storing them. A closed,
    // rational, planar spline gives 1 + 4 + 8 = 13.
    static int Flags(const Spline& s)
    {
        const bool planar = !s.PlaneNormal().IsZeroLength();
        return (s.m_closed ? kFlagClosed : 0) | (s.m_periodic ? kFlagPeriodic : 0) |
               (s.IsRational() ? kFlagRational : 0) | (planar ? kFlagPlanar : 0);
    }

    static constexpr auto kTable = dxf_fields::Table<Spline>(
        L"AcDbSpline",
        // Written only for a planar spline; a zero or unusable normal reads as "not planar".
        dxf_fields::Normal(
            210, [](const Spline& s) { return s.PlaneNormal(); },
            [](Spline& s, const Vector3d& n) {
                if (!geometry::ReadNormal(Point3d(n.x, n.y, n.z), s.m_normal))
                    s.m_normal = Vector3d();
                return true;
            })
            .WrittenWhen([](const Spline& s) { return !s.PlaneNormal().IsZeroLength(); })
            .IfMissing([](Spline& s) { s.m_normal = Vector3d(); }),
        // The rational and planar bits follow from the weights and the points.
        dxf_fields::Int16(70, &Flags,
                          [](Spline& s, std::int32_t flags) {
                              s.m_closed = (flags & kFlagClosed) != 0;
                              s.m_periodic = (flags & kFlagPeriodic) != 0;
                              return true;
                          })
            .IfMissing([](Spline& s) { s.m_closed = s.m_periodic = false; }),
        dxf_fields::Int16(71, &Spline::m_degree),
        // The counts are checked against their lists when those are read.
        dxf_fields::Groups(
            [](const Spline& s, CodedList& out) {
                out.push_back({72, static_cast<std::int16_t>(s.m_knots.size())});
                out.push_back({73, static_cast<std::int16_t>(s.m_controlPoints.size())});
                out.push_back({74, static_cast<std::int16_t>(s.m_fitPoints.size())});
            },
            [](Spline&, const DxfSection&) { return Status::Ok; }),
        dxf_fields::FixedReal(42, 1e-10),  // knot tolerance
        dxf_fields::FixedReal(43, 1e-10),  // control point tolerance
        dxf_fields::Real(44, &Spline::m_fitTolerance)
            .WrittenWhen([](const Spline& s) { return !s.m_fitPoints.empty(); })
            .IfMissing([](Spline& s) { s.m_fitTolerance = 0.0; }),
        dxf_fields::Vector(
            12, [](const Spline& s) { return *s.m_startTangent; },
            [](Spline& s, const Vector3d& t) {
                s.m_startTangent = t;
                return true;
            })
            .WrittenWhen([](const Spline& s) { return s.m_startTangent.has_value(); })
            .IfMissing([](Spline& s) { s.m_startTangent.reset(); }),
        dxf_fields::Vector(
            13, [](const Spline& s) { return *s.m_endTangent; },
            [](Spline& s, const Vector3d& t) {
                s.m_endTangent = t;
                return true;
            })
            .WrittenWhen([](const Spline& s) { return s.m_endTangent.has_value(); })
            .IfMissing([](Spline& s) { s.m_endTangent.reset(); }),
        // Knots 40, weights 41, control points 10, fit points 11, each list in order.
        dxf_fields::Groups(
            [](const Spline& s, CodedList& out) {
                // Each item is made in place: moving a braced temporary into the list makes
                // GCC's optimiser see the variant's byte-list alternative as read unset.
                const auto append = [&out](int code, const auto& value) {
                    CodedValue& item = out.emplace_back();
                    item.code = code;
                    item.value = value;
                };
                for (double k : s.m_knots)
                    append(40, k);
                // A non-rational spline has no weights, so this loop then writes nothing.
                for (double w : s.m_weights)
                    append(41, w);
                for (const Point3d& p : s.m_controlPoints)
                    append(10, p);
                for (const Point3d& p : s.m_fitPoints)
                    append(11, p);
            },
            [](Spline& s, const DxfSection& section) {
                std::vector<double> knots;
                std::vector<double> weights;
                std::vector<Point3d> controls;
                std::vector<Point3d> fits;
                // The lists are filled as locals and moved in only after the check, so a refused
                // section never leaves new knots beside old control points.
                if (Status st = ReadSplineLists(s, section, knots, weights, controls, fits);
                    st != Status::Ok)
                    return st;
                s.m_knots = std::move(knots);
                s.m_weights = std::move(weights);
                s.m_controlPoints = std::move(controls);
                s.m_fitPoints = std::move(fits);
                return Status::Ok;
            }));
};

void Spline::AppendDxfFields(CodedList& out) const
{
    Curve::AppendDxfFields(out);
    DxfFields<Spline>::kTable.Append(*this, out);
}

Status Spline::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Curve::ReadDxfFields(record); s != Status::Ok)
        return s;
    // Without the section the spline stays as it is.
    const DxfSection section = record.Section(DxfFields<Spline>::kTable.Marker());
    if (!section.IsPresent())
        return Status::Ok;
    return DxfFields<Spline>::kTable.ReadSection(*this, section);
}

}  // namespace host
