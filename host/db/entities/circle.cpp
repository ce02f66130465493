// Circle: geometry, extents, transformation, curve queries and DXF fields.
#include "host/db/entities/circle.h"

#include <algorithm>
#include <cmath>

#include "host/db/dxf_record.h"
#include "host/db/entities/entity_geometry.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {

Circle::Circle(const Point3d& center, const Vector3d& normal, double radius)
    : m_center(center),
      m_radius(radius),
      m_normal(normal.IsZeroLength() ? Vector3d::kZAxis : normal.Normal())
{
}

Circle::~Circle() = default;

const ClassInfo& Circle::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbCircle", L"CIRCLE", &Curve::Type(), &CreateInstance<Circle>});
    return info;
}

std::unique_ptr<DbObject> Circle::Clone() const
{
    return std::unique_ptr<DbObject>(new Circle(*this));
}

Status Circle::SetCenter(const Point3d& center)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_center = center;
    return Status::Ok;
}

Status Circle::SetRadius(double radius)
{
    if (!(radius > 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_radius = radius;
    return Status::Ok;
}

Status Circle::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_normal = normal.Normal();
    return Status::Ok;
}

Status Circle::SetThickness(double thickness)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_thickness = thickness;
    return Status::Ok;
}

Result<Extents3d> Circle::GeomExtents() const
{
    // Along each world axis the circle reaches r * sqrt(1 - n_i^2) from its centre.
    const Vector3d reach(m_radius * std::sqrt(std::max(0.0, 1.0 - m_normal.x * m_normal.x)),
                         m_radius * std::sqrt(std::max(0.0, 1.0 - m_normal.y * m_normal.y)),
                         m_radius * std::sqrt(std::max(0.0, 1.0 - m_normal.z * m_normal.z)));
    Extents3d box(m_center - reach, m_center + reach);
    if (m_thickness != 0.0) {
        const Vector3d lift = m_normal * m_thickness;
        box.AddExtents(Extents3d(m_center - reach + lift, m_center + reach + lift));
    }
    return box;
}

Status Circle::TransformBy(const Matrix3d& m)
{
    if (!m.IsUniScaledOrtho())
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_center = m * m_center;
    m_radius *= m.ScaleFactor();
    geometry::TransformNormalAndThickness(m, m_normal, m_thickness);
    return Status::Ok;
}

void Circle::PlaneAxes(Vector3d& xAxis, Vector3d& yAxis) const
{
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    xAxis = toWorld * Vector3d::kXAxis;
    yAxis = toWorld * Vector3d::kYAxis;
}

bool Circle::IsClosed() const { return true; }
bool Circle::IsPeriodic() const { return true; }
Result<double> Circle::StartParam() const { return 0.0; }
Result<double> Circle::EndParam() const { return kTwoPi; }
Result<Point3d> Circle::StartPoint() const { return PointAtParam(0.0); }
Result<Point3d> Circle::EndPoint() const { return PointAtParam(0.0); }

Result<Point3d> Circle::PointAtParam(double param) const
{
    Vector3d x, y;
    PlaneAxes(x, y);
    return m_center + x * (m_radius * std::cos(param)) + y * (m_radius * std::sin(param));
}

Result<double> Circle::ParamAtPoint(const Point3d& point) const
{
    Vector3d x, y;
    PlaneAxes(x, y);
    const Vector3d offset = point - m_center;
    const double along = offset.DotProduct(m_normal);
    const Vector3d inPlane = offset - m_normal * along;
    const double tol = GetTolerance().equalPoint;
    if (std::abs(along) > tol || std::abs(inPlane.Length() - m_radius) > tol)
        return Status::InvalidInput;
    return NormalizeAngle(std::atan2(inPlane.DotProduct(y), inPlane.DotProduct(x)));
}

Result<double> Circle::DistAtParam(double param) const
{
    return m_radius * NormalizeAngle(param);
}

Result<double> Circle::ParamAtDist(double dist) const
{
    return NormalizeAngle(dist / m_radius);
}

Result<Vector3d> Circle::FirstDeriv(double param) const
{
    Vector3d x, y;
    PlaneAxes(x, y);
    return x * (-m_radius * std::sin(param)) + y * (m_radius * std::cos(param));
}

Result<Point3d> Circle::ClosestPointTo(const Point3d& point, bool) const
{
    const Vector3d offset = point - m_center;
    const Vector3d inPlane = offset - m_normal * offset.DotProduct(m_normal);
    if (inPlane.IsZeroLength())
        return PointAtParam(0.0);  // every point of the circle is as near
    return m_center + inPlane.Normal() * m_radius;
}

Result<double> Circle::Area() const
{
    return kPi * m_radius * m_radius;
}

void Circle::AppendDxfFields(CodedList& out) const
{
    Curve::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbCircle")});
    if (m_thickness != 0.0)
        out.push_back({39, m_thickness});
    // DXF keeps the centre in the coordinates of the circle's plane.
    out.push_back({10, Matrix3d::WorldToPlane(m_normal) * m_center});
    out.push_back({40, m_radius});
    out.push_back({210, Point3d(m_normal.x, m_normal.y, m_normal.z)});
}

Status Circle::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Curve::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbCircle");
    if (auto n = section.Point(210)) {
        if (!geometry::ReadNormal(*n, m_normal))
            return Status::InvalidInput;
    }
    if (auto c = section.Point(10))
        m_center = Matrix3d::PlaneToWorld(m_normal) * *c;
    if (auto r = section.Real(40)) {
        if (!(*r > 0.0))
            return Status::InvalidInput;
        m_radius = *r;
    }
    if (auto t = section.Real(39))
        m_thickness = *t;
    return Status::Ok;
}

}  // namespace host
