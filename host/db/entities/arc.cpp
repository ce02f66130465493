// Arc: geometry, extents, transformation, curve queries and DXF fields (angles in degrees there).
#include "host/db/entities/arc.h"

#include <algorithm>
#include <cmath>

#include "host/db/dxf_fields.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/entity_geometry.h"
#include "host/geom/matrix.h"

namespace host {

Arc::Arc(const Point3d& center, const Vector3d& normal, double radius, double startAngleRad,
         double endAngleRad)
    : CircularCurve(center, normal, radius),
      m_startAngleRad(NormalizeAngle(startAngleRad)),
      m_endAngleRad(NormalizeAngle(endAngleRad))
{
}

Arc::~Arc() = default;

const ClassInfo& Arc::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbArc", L"ARC", &Curve::Type(), &CreateInstance<Arc>});
    return info;
}

std::unique_ptr<DbObject> Arc::Clone() const
{
    return std::unique_ptr<DbObject>(new Arc(*this));
}

Status Arc::SetStartAngleRad(double angleRad)
{
    if (!std::isfinite(angleRad))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_startAngleRad = NormalizeAngle(angleRad);
    return Status::Ok;
}

Status Arc::SetEndAngleRad(double angleRad)
{
    if (!std::isfinite(angleRad))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_endAngleRad = NormalizeAngle(angleRad);
    return Status::Ok;
}

double Arc::SweepRad() const
{
    const double sweep = geometry::AngleFrom(m_endAngleRad, m_startAngleRad) - m_startAngleRad;
    return sweep > 0.0 ? sweep : kTwoPi;
}

Point3d Arc::PointAtAngle(double angleRad) const
{
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    return m_center + toWorld * Vector3d(m_radius * std::cos(angleRad),
                                         m_radius * std::sin(angleRad), 0.0);
}

Result<Extents3d> Arc::GeomExtents() const
{
    const double end = m_startAngleRad + SweepRad();
    Extents3d box = geometry::ArcExtents(m_center, m_normal, m_radius, m_startAngleRad, end);
    if (m_thickness != 0.0) {
        const Vector3d lift = m_normal * m_thickness;
        box.AddExtents(Extents3d(box.Min() + lift, box.Max() + lift));
    }
    return box;
}

Status Arc::TransformBy(const Matrix3d& m)
{
    auto mapping = geometry::MapPlane(m, m_normal);
    if (!mapping)
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    Point3d from = m * PointAtAngle(m_startAngleRad);
    Point3d to = m * PointAtAngle(m_startAngleRad + SweepRad());
    // A mirrored arc still turns counter-clockwise about its normal, so its ends swap.
    if (mapping->mirrored)
        std::swap(from, to);
    m_thickness *= (m * m_normal).DotProduct(mapping->normal);
    m_center = m * m_center;
    m_radius *= mapping->scale;
    m_normal = mapping->normal;
    m_startAngleRad = geometry::AngleInPlane(m_center, m_normal, from);
    m_endAngleRad = geometry::AngleInPlane(m_center, m_normal, to);
    return Status::Ok;
}

Result<double> Arc::StartParam() const { return m_startAngleRad; }
Result<double> Arc::EndParam() const { return m_startAngleRad + SweepRad(); }
Result<Point3d> Arc::StartPoint() const { return PointAtAngle(m_startAngleRad); }
Result<Point3d> Arc::EndPoint() const { return PointAtAngle(m_startAngleRad + SweepRad()); }

Result<Point3d> Arc::PointAtParam(double param) const
{
    if (!geometry::IsParamWithin(param, m_startAngleRad, m_startAngleRad + SweepRad()))
        return Status::InvalidInput;
    return PointAtAngle(param);
}

Result<double> Arc::ParamAtPoint(const Point3d& point) const
{
    const Vector3d offset = point - m_center;
    const double along = offset.DotProduct(m_normal);
    const double tol = GetTolerance().equalPoint;
    if (std::abs(along) > tol || std::abs(offset.Length() - m_radius) > tol)
        return Status::InvalidInput;
    double param = geometry::AngleFrom(geometry::AngleInPlane(m_center, m_normal, point),
                                       m_startAngleRad);
    const double end = m_startAngleRad + SweepRad();
    // The start point may come back a full turn late.
    if (param > end && PointAtAngle(m_startAngleRad).IsEqualTo(point))
        param = m_startAngleRad;
    if (!geometry::IsParamWithin(param, m_startAngleRad, end) &&
        !PointAtAngle(end).IsEqualTo(point))
        return Status::InvalidInput;
    return std::min(param, end);
}

Result<double> Arc::DistAtParam(double param) const
{
    if (!geometry::IsParamWithin(param, m_startAngleRad, m_startAngleRad + SweepRad()))
        return Status::InvalidInput;
    return m_radius * (param - m_startAngleRad);
}

Result<double> Arc::ParamAtDist(double dist) const
{
    if (!geometry::IsParamWithin(dist, 0.0, Length()))
        return Status::InvalidInput;
    return m_startAngleRad + dist / m_radius;
}

Result<Vector3d> Arc::FirstDeriv(double param) const
{
    if (!geometry::IsParamWithin(param, m_startAngleRad, m_startAngleRad + SweepRad()))
        return Status::InvalidInput;
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    return toWorld * Vector3d(-m_radius * std::sin(param), m_radius * std::cos(param), 0.0);
}

Result<Point3d> Arc::ClosestPointTo(const Point3d& point, bool extend) const
{
    const Vector3d offset = point - m_center;
    const Vector3d inPlane = offset - m_normal * offset.DotProduct(m_normal);
    if (inPlane.IsZeroLength())
        return PointAtAngle(m_startAngleRad);  // every point of the arc is as near
    const double angle = geometry::AngleFrom(
        geometry::AngleInPlane(m_center, m_normal, m_center + inPlane), m_startAngleRad);
    if (extend || angle <= m_startAngleRad + SweepRad())
        return m_center + inPlane.Normal() * m_radius;
    const Point3d start = PointAtAngle(m_startAngleRad);
    const Point3d end = PointAtAngle(m_startAngleRad + SweepRad());
    return point.DistanceTo(start) <= point.DistanceTo(end) ? start : end;
}

Result<Point3d> Arc::ClosestPointTo(const Point3d& point, const Vector3d& along, bool extend) const
{
    auto onPlane = geometry::ProjectAlong(point, m_center, m_normal, along);
    if (!onPlane)
        return onPlane.status();
    return ClosestPointTo(*onPlane, extend);
}

Status Arc::SplitAtParams(const std::vector<double>& params,
                          std::vector<std::unique_ptr<Entity>>& parts) const
{
    const double end = m_startAngleRad + SweepRad();
    const double tol = GetTolerance().equalPoint;
    const std::vector<double> cuts =
        geometry::SplitBounds(params, m_startAngleRad, end, tol, false);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        auto piece = geometry::CloneAs(*this);
        piece->m_startAngleRad = NormalizeAngle(cuts[i]);
        piece->m_endAngleRad = NormalizeAngle(cuts[i + 1]);
        parts.push_back(std::move(piece));
    }
    return Status::Ok;
}

// DXF keeps arc angles in degrees.
template <>
struct DxfFields<Arc> {
    static constexpr auto kTable = dxf_fields::Table<Arc>(
        L"AcDbArc",
        dxf_fields::AngleDeg(
            50, [](const Arc& a) { return a.m_startAngleRad; },
            [](Arc& a, double angleRad) {
                a.m_startAngleRad = NormalizeAngle(angleRad);
                return true;
            }),
        dxf_fields::AngleDeg(
            51, [](const Arc& a) { return a.m_endAngleRad; },
            [](Arc& a, double angleRad) {
                a.m_endAngleRad = NormalizeAngle(angleRad);
                return true;
            }));
};

void Arc::AppendDxfFields(CodedList& out) const
{
    CircularCurve::AppendDxfFields(out);
    DxfFields<Arc>::kTable.Append(*this, out);
}

Status Arc::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = CircularCurve::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<Arc>::kTable.Read(*this, record);
}

}  // namespace host
