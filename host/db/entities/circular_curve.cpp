// Circles and arcs: centre, radius, normal, thickness and the "AcDbCircle" DXF section.
#include "host/db/entities/circular_curve.h"

#include "host/db/dxf_record.h"
#include "host/db/entities/entity_geometry.h"
#include "host/geom/matrix.h"

namespace host {

CircularCurve::CircularCurve(const Point3d& center, const Vector3d& normal, double radius)
    : m_center(center),
      m_radius(radius),
      m_normal(normal.IsZeroLength() ? Vector3d::kZAxis : normal.Normal())
{
}

CircularCurve::~CircularCurve() = default;

Status CircularCurve::SetCenter(const Point3d& center)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_center = center;
    return Status::Ok;
}

Status CircularCurve::SetRadius(double radius)
{
    if (!(radius > 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_radius = radius;
    return Status::Ok;
}

Status CircularCurve::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_normal = normal.Normal();
    return Status::Ok;
}

Status CircularCurve::SetThickness(double thickness)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_thickness = thickness;
    return Status::Ok;
}

void CircularCurve::AppendDxfFields(CodedList& out) const
{
    Curve::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbCircle")});
    if (m_thickness != 0.0)
        out.push_back({39, m_thickness});
    // DXF keeps the centre in the coordinates of the curve's plane.
    out.push_back({10, Matrix3d::WorldToPlane(m_normal) * m_center});
    out.push_back({40, m_radius});
    out.push_back({210, Point3d(m_normal.x, m_normal.y, m_normal.z)});
}

Status CircularCurve::ReadDxfFields(const DxfRecord& record)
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
