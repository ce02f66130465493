// Ellipse: geometry, extents, affine transformation, curve queries and DXF fields (parameters
// in radians there).
#include "host/db/entities/ellipse.h"

#include <algorithm>
#include <cmath>

#include "host/db/dxf_fields.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/entity_geometry.h"
#include "host/geom/matrix.h"

namespace host {

namespace {

// End moved above start, by whole turns, so the arc runs start -> end.
double EndAbove(double startRad, double endRad)
{
    // Leaves the end above the start by more than the tolerance and by at most one turn plus the
    // tolerance. Start 5 and end 1 give 7.283; equal values give a full turn, which is how a whole
    // ellipse comes about. Both values must be finite for the loops to finish.
    while (endRad <= startRad + GetTolerance().equalVector)
        endRad += kTwoPi;
    while (endRad > startRad + kTwoPi + GetTolerance().equalVector)
        endRad -= kTwoPi;
    return endRad;
}

}  // namespace

// A zero normal falls back to the Z axis. The other methods rely on a major axis perpendicular to
// the normal, a ratio above 0 and at most 1, and an end parameter above the start. Of these, the
// constructor arranges the last; the axis and ratio are stored as given, while Set checks them.
Ellipse::Ellipse(const Point3d& center, const Vector3d& normal, const Vector3d& majorAxis,
                 double radiusRatio, double startParamRad, double endParamRad)
    : m_center(center),
      m_normal(normal.IsZeroLength() ? Vector3d::kZAxis : normal.Normal()),
      m_majorAxis(majorAxis),
      m_radiusRatio(radiusRatio),
      m_startParamRad(startParamRad),
      m_endParamRad(EndAbove(startParamRad, endParamRad))
{
}

Ellipse::~Ellipse() = default;

const ClassInfo& Ellipse::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbEllipse", L"ELLIPSE", &Curve::Type(), &CreateInstance<Ellipse>});
    return info;
}

std::unique_ptr<DbObject> Ellipse::Clone() const
{
    return std::unique_ptr<DbObject>(new Ellipse(*this));
}

Status Ellipse::Set(const Point3d& center, const Vector3d& normal, const Vector3d& majorAxis,
                    double radiusRatio, double startParamRad, double endParamRad)
{
    // All checks run before PrepareToModify, so a rejected call changes nothing. Writing the ratio
    // test as !(radiusRatio > 0.0) also turns away NaN, and an infinite parameter would keep
    // EndAbove looping.
    if (normal.IsZeroLength() || majorAxis.IsZeroLength() ||
        !majorAxis.IsPerpendicularTo(normal, Tolerance{1e-10, 1e-9}) || !(radiusRatio > 0.0) ||
        radiusRatio > 1.0 + 1e-12 || !std::isfinite(startParamRad) ||
        !std::isfinite(endParamRad))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_center = center;
    m_normal = normal.Normal();
    m_majorAxis = majorAxis;
    // The check above lets a ratio exceed 1 by a rounding error; the stored one does not.
    m_radiusRatio = std::min(radiusRatio, 1.0);
    m_startParamRad = startParamRad;
    m_endParamRad = EndAbove(startParamRad, endParamRad);
    return Status::Ok;
}

Status Ellipse::SetCenter(const Point3d& center)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_center = center;
    return Status::Ok;
}

Status Ellipse::SetParams(double startParamRad, double endParamRad)
{
    if (!std::isfinite(startParamRad) || !std::isfinite(endParamRad))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_startParamRad = startParamRad;
    m_endParamRad = EndAbove(startParamRad, endParamRad);
    return Status::Ok;
}

Vector3d Ellipse::MinorAxis() const
{
    // Derived rather than stored, so it follows any change of normal, major axis or ratio. Normal
    // Z, major axis (4, 0, 0) and ratio 0.5 give (0, 2, 0). The sign of the normal thus decides
    // which way the parameter runs.
    return m_normal.CrossProduct(m_majorAxis) * m_radiusRatio;
}

Point3d Ellipse::At(double t) const
{
    // The parameter is not the angle seen from the centre. With axes 4 and 2, t = pi/4 gives the
    // offset (2.83, 1.41), which lies at about 26.6 degrees.
    return m_center + m_majorAxis * std::cos(t) + MinorAxis() * std::sin(t);
}

Vector3d Ellipse::DerivAt(double t) const
{
    return m_majorAxis * -std::sin(t) + MinorAxis() * std::cos(t);
}

Result<Extents3d> Ellipse::GeomExtents() const
{
    Extents3d box;
    box.AddPoint(At(m_startParamRad));
    box.AddPoint(At(m_endParamRad));
    const Vector3d minor = MinorAxis();
    const double as[3] = {m_majorAxis.x, m_majorAxis.y, m_majorAxis.z};
    const double bs[3] = {minor.x, minor.y, minor.z};
    // Coordinate i is a cos t + b sin t: it peaks at atan2(b, a) and bottoms half a turn on.
    for (int i = 0; i < 3; ++i) {
        // This coordinate is constant along the curve, so the end points already cover it.
        if (as[i] == 0.0 && bs[i] == 0.0)
            continue;
        // With a = 3 and b = 4 the peak is at 0.927, where the coordinate is 5 above the centre's.
        const double peak = std::atan2(bs[i], as[i]);
        for (double t : {peak, peak + kPi}) {
            // The candidate is first brought into the turn that begins at the start parameter,
            // since the end parameter may exceed 2 pi. Extremes outside the arc must not widen the
            // box.
            if (geometry::AngleFrom(t, m_startParamRad) <= m_endParamRad)
                box.AddPoint(At(t));
        }
    }
    return box;
}

Status Ellipse::TransformBy(const Matrix3d& m)
{
    // u cos t + v sin t is the transformed ellipse; its axes are where |u cos t + v sin t| is
    // largest and smallest: tan 2 t0 = 2 u.v / (u.u - v.v).
    const Vector3d u = m * m_majorAxis;
    // MinorAxis reads the normal, major axis and ratio, so both vectors are taken before those
    // fields change.
    const Vector3d v = m * MinorAxis();
    const Vector3d n = u.CrossProduct(v);
    // The transformation flattens the ellipse to a line or a point. This is found before
    // PrepareToModify, so the object stays as it was.
    if (n.IsZeroLength())
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Using atan2 selects the longest direction, not just an extreme. For u = (2, 0, 0) and v =
    // (0, 3, 0) it gives pi, so t0 is pi/2 and the major axis becomes v. A circle gives atan2(0,
    // 0), which is 0, and keeps its axes.
    const double t0 = 0.5 * std::atan2(2.0 * u.DotProduct(v), u.DotProduct(u) - v.DotProduct(v));
    Vector3d major = u * std::cos(t0) + v * std::sin(t0);
    Vector3d minor = u * -std::sin(t0) + v * std::cos(t0);
    double shift = t0;
    // Since t0 already favours the longer axis, this branch matters when the two lengths are
    // nearly equal and rounding reverses them.
    if (minor.Length() > major.Length()) {
        // Take the other axis as major: t' = t - t0 - pi/2.
        const Vector3d oldMajor = major;
        major = minor;
        // The negation keeps major cross minor pointing along n, which MinorAxis depends on to
        // rebuild this vector.
        minor = -oldMajor;
        shift += kHalfPi;
    }
    m_center = m * m_center;
    // Taken from the transformed axes, so mirroring an ellipse in the XY plane turns its normal
    // over and the parameters still run from the same start point to the same end point.
    m_normal = n.Normal();
    m_majorAxis = major;
    m_radiusRatio = std::min(1.0, minor.Length() / major.Length());
    // The sweep is saved before the start moves and added back after it, so a closed ellipse stays
    // closed even though the start is normalized.
    const double sweep = m_endParamRad - m_startParamRad;
    m_startParamRad = NormalizeAngle(m_startParamRad - shift);
    m_endParamRad = m_startParamRad + sweep;
    return Status::Ok;
}

bool Ellipse::IsClosed() const
{
    // The margin is wider than one tolerance because EndAbove can itself leave the span that much
    // over a full turn.
    return std::abs(m_endParamRad - m_startParamRad - kTwoPi) <= GetTolerance().equalVector * 10;
}
bool Ellipse::IsPeriodic() const { return IsClosed(); }
Result<double> Ellipse::StartParam() const { return m_startParamRad; }
Result<double> Ellipse::EndParam() const { return m_endParamRad; }
Result<Point3d> Ellipse::StartPoint() const { return At(m_startParamRad); }
Result<Point3d> Ellipse::EndPoint() const { return At(m_endParamRad); }

Result<Point3d> Ellipse::PointAtParam(double param) const
{
    // A closed ellipse accepts any parameter, since the sine and cosine in At repeat each turn.
    if (!IsPeriodic() && !geometry::IsParamWithin(param, m_startParamRad, m_endParamRad))
        return Status::InvalidInput;
    return At(param);
}

double Ellipse::ClosestParam(const Point3d& point, bool wholeEllipse) const
{
    // The whole ellipse is searched from 0 to 2 pi, whatever its own start, so the result may lie
    // outside the stored parameter range.
    const double from = wholeEllipse ? 0.0 : m_startParamRad;
    const double to = wholeEllipse ? kTwoPi : m_endParamRad;
    // The distance to an ellipse can have more than one local minimum, and golden-section search
    // settles in just one. Sampling first picks the neighbourhood; over a full turn the step is
    // about 0.049.
    constexpr int kSamples = 128;
    double best = from;
    double bestDist = point.DistanceTo(At(from));
    for (int i = 1; i <= kSamples; ++i) {
        const double t = from + (to - from) * i / kSamples;
        const double d = point.DistanceTo(At(t));
        if (d < bestDist) {
            bestDist = d;
            best = t;
        }
    }
    // Refine by golden-section search in the neighbouring samples.
    double lo = std::max(from, best - (to - from) / kSamples);
    double hi = std::min(to, best + (to - from) / kSamples);
    constexpr double kGolden = 0.6180339887498949;
    // Each pass keeps 0.618 of the interval, so 80 passes shrink it by a factor of about 2e-17.
    for (int i = 0; i < 80; ++i) {
        const double a = hi - (hi - lo) * kGolden;
        const double b = lo + (hi - lo) * kGolden;
        if (point.DistanceTo(At(a)) < point.DistanceTo(At(b)))
            hi = b;
        else
            lo = a;
    }
    return (lo + hi) / 2.0;
}

Result<double> Ellipse::ParamAtPoint(const Point3d& point) const
{
    const double t = ClosestParam(point, false);
    // The search always yields a parameter, so the check below decides whether the point is really
    // on the curve. Passing false limits it to the arc, and a point on the missing part of the
    // ellipse is rejected.
    if (!At(t).IsEqualTo(point, Tolerance{1e-8, 1e-12}))
        return Status::InvalidInput;
    return t;
}

Result<double> Ellipse::DistAtParam(double param) const
{
    // Checked for closed ellipses too, unlike in PointAtParam, because the distance is counted
    // from the start parameter.
    if (!geometry::IsParamWithin(param, m_startParamRad, m_endParamRad))
        return Status::InvalidInput;
    // The arc length of an ellipse has no elementary formula, so the length of the derivative is
    // integrated numerically.
    return geometry::IntegrateSpeed([this](double t) { return DerivAt(t); }, m_startParamRad,
                                    param);
}

Result<double> Ellipse::ParamAtDist(double dist) const
{
    // The end parameter is within its own range, so the result can be dereferenced without a test.
    const double total = *DistAtParam(m_endParamRad);
    if (!geometry::IsParamWithin(dist, 0.0, total))
        return Status::InvalidInput;
    // Bisection works because the length grows steadily with the parameter.
    return geometry::ParamAtDistByBisection([this](double t) { return *DistAtParam(t); },
                                            m_startParamRad, m_endParamRad, dist);
}

Result<Vector3d> Ellipse::FirstDeriv(double param) const
{
    if (!IsPeriodic() && !geometry::IsParamWithin(param, m_startParamRad, m_endParamRad))
        return Status::InvalidInput;
    return DerivAt(param);
}

Result<Point3d> Ellipse::ClosestPointTo(const Point3d& point, bool extend) const
{
    return At(ClosestParam(point, extend));
}

Result<Point3d> Ellipse::ClosestPointTo(const Point3d& point, const Vector3d& along,
                                        bool extend) const
{
    // The point is first moved along the given direction into the ellipse's plane, and the closest
    // point is then measured from there, not from the original point.
    auto onPlane = geometry::ProjectAlong(point, m_center, m_normal, along);
    if (!onPlane)
        return onPlane.status();
    return ClosestPointTo(*onPlane, extend);
}

Status Ellipse::SplitAtParams(const std::vector<double>& params,
                              std::vector<std::unique_ptr<Entity>>& parts) const
{
    const double tol = GetTolerance().equalVector;
    std::vector<double> wrapped = params;
    if (IsClosed()) {
        // On a closed ellipse a cut may be given in any turn: with a range of 0 to 2 pi, -pi/2
        // becomes 3 pi/2.
        for (double& p : wrapped)
            p = geometry::AngleFrom(p, m_startParamRad);
    }
    const std::vector<double> inside =
        geometry::ParamsInside(wrapped, m_startParamRad, m_endParamRad, tol);
    std::vector<double> cuts;
    if (IsClosed() && !inside.empty()) {
        // A closed ellipse opens at the first cut and runs round to it again.
        for (std::size_t i = 0; i < inside.size(); ++i)
            cuts.push_back(inside[i]);
        // Cuts at pi/2 and pi give the list pi/2, pi, 5 pi/2, so the second piece passes through
        // the old start. A single cut at pi/2 gives one closed piece that begins there.
        cuts.push_back(inside.front() + kTwoPi);
    } else {
        // Without cuts inside the range this leaves the start and end alone, and the result is one
        // full copy.
        cuts.push_back(m_startParamRad);
        cuts.insert(cuts.end(), inside.begin(), inside.end());
        cuts.push_back(m_endParamRad);
    }
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        // Cloning carries over everything but the parameters, which are then written directly. The
        // pieces are appended to parts, which owns them, and this ellipse is unchanged.
        auto piece = geometry::CloneAs(*this);
        piece->m_startParamRad = cuts[i];
        piece->m_endParamRad = cuts[i + 1];
        parts.push_back(std::move(piece));
    }
    return Status::Ok;
}

Result<double> Ellipse::Area() const
{
    const double a = m_majorAxis.Length();
    const double b = a * m_radiusRatio;
    if (IsClosed())
        return kPi * a * b;
    // Sector area in parameter terms minus the triangle to the chord.
    const double sweep = m_endParamRad - m_startParamRad;
    // For axes 4 and 2 and a sweep of pi this is 4 * pi = 12.57, half the full area. Past half a
    // turn the sine is negative, so the triangle is added instead.
    return std::abs(a * b / 2.0 * (sweep - std::sin(sweep)));
}

// Unlike arcs, ellipses are stored in world coordinates with parameters in radians.
template <>
struct DxfFields<Ellipse> {
    static constexpr auto kTable = dxf_fields::Table<Ellipse>(
        L"AcDbEllipse", dxf_fields::Point(10, &Ellipse::m_center),
        dxf_fields::Vector(
            11, [](const Ellipse& e) { return e.m_majorAxis; },
            [](Ellipse& e, const Vector3d& axis) {
                // A zero axis is refused, since every point of the curve and the ratio are
                // measured against it.
                if (axis.IsZeroLength())
                    return false;
                e.m_majorAxis = axis;
                return true;
            }),
        dxf_fields::Normal(210, &Ellipse::m_normal),
        dxf_fields::Real(
            40, [](const Ellipse& e) { return e.m_radiusRatio; },
            [](Ellipse& e, double ratio) {
                // The slack is wider than in Set, so a ratio rounded slightly above 1, such as
                // 1.0000000005, is accepted and stored as 1.
                if (!(ratio > 0.0) || ratio > 1.0 + 1e-9)
                    return false;
                e.m_radiusRatio = std::min(ratio, 1.0);
                return true;
            }),
        dxf_fields::Real(41, &Ellipse::m_startParamRad),
        dxf_fields::Real(42, &Ellipse::m_endParamRad));
};

void Ellipse::AppendDxfFields(CodedList& out) const
{
    Curve::AppendDxfFields(out);
    DxfFields<Ellipse>::kTable.Append(*this, out);
}

Status Ellipse::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Curve::ReadDxfFields(record); s != Status::Ok)
        return s;
    if (Status s = DxfFields<Ellipse>::kTable.Read(*this, record); s != Status::Ok)
        return s;
    // Has to follow the table, which fills both parameters separately. A record with 41 at 5 and
    // 42 at 1 ends up with an end of 7.283.
    m_endParamRad = EndAbove(m_startParamRad, m_endParamRad);
    return Status::Ok;
}

}  // namespace host
