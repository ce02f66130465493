// Circle: geometry, extents, transformation, curve queries and DXF fields.
#include "host/db/entities/circle.h"

#include <algorithm>
#include <cmath>

#include "host/db/dxf_record.h"
#include "host/db/entities/entity_geometry.h"
#include "host/geom/angles.h"
#include "host/geom/matrix.h"

namespace host {

// Answers curve queries for a full circle by treating the parameter as an angle in the circle's
// plane. PlaneAxes derives the two in-plane axes from the normal whenever a query needs them, so
// there is no stored axis to keep in step. The formulas rely on the unit normal that the base
// class constructor and SetNormal store. Points given by the caller are split into a part along
// the normal and a part in the plane before they are measured.
Circle::Circle(const Point3d& center, const Vector3d& normal, double radius)
    : CircularCurve(center, normal, radius)
{
}

Circle::~Circle() = default;

const ClassInfo& Circle::Type()
{
    // Registered once, on the first call. The call to Curve::Type() is evaluated first, so the
    // parent's information exists by then.
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbCircle", L"CIRCLE", &Curve::Type(), &CreateInstance<Circle>});
    return info;
}

std::unique_ptr<DbObject> Circle::Clone() const
{
    // The copy constructor is private, which rules out std::make_unique here.
    return std::unique_ptr<DbObject>(new Circle(*this));
}

Result<Extents3d> Circle::GeomExtents() const
{
    // Along each world axis the circle reaches r * sqrt(1 - n_i^2) from its centre.
    const Vector3d reach(m_radius * std::sqrt(std::max(0.0, 1.0 - m_normal.x * m_normal.x)),
                         m_radius * std::sqrt(std::max(0.0, 1.0 - m_normal.y * m_normal.y)),
                         m_radius * std::sqrt(std::max(0.0, 1.0 - m_normal.z * m_normal.z)));
    // A circle of radius 2 about the Z axis reaches (2, 2, 0). The max() above stops a normal
    // component rounded past 1 from giving the root of a negative number.
    Extents3d box(m_center - reach, m_center + reach);
    // The extruded circle lies between its two end circles, so their boxes together bound it, for
    // a negative thickness too.
    if (m_thickness != 0.0) {
        const Vector3d lift = m_normal * m_thickness;
        box.AddExtents(Extents3d(m_center - reach + lift, m_center + reach + lift));
    }
    return box;
}

Status Circle::TransformBy(const Matrix3d& m)
{
    // Tested before PrepareToModify, so a refused matrix leaves the circle untouched.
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
// Evaluated at 0 rather than 2 pi, so that both ends are exactly equal despite rounding in the
// sine.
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
    // The point must lie on the circle within tolerance, both in height above the plane and in
    // distance from the centre.
    if (std::abs(along) > tol || std::abs(inPlane.Length() - m_radius) > tol)
        return Status::InvalidInput;
    return NormalizeAngle(std::atan2(inPlane.DotProduct(y), inPlane.DotProduct(x)));
}

Result<double> Circle::DistAtParam(double param) const
{
    // Counted within one turn: at radius 2, both pi/2 and 5 pi/2 give pi.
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
    // A point on the axis has no direction in the plane to normalise.
    if (inPlane.IsZeroLength())
        return PointAtParam(0.0);  // every point of the circle is as near
    return m_center + inPlane.Normal() * m_radius;
}

Result<double> Circle::Area() const
{
    return kPi * m_radius * m_radius;
}

}  // namespace host
