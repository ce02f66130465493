// Solid: corners, extents, transformation and DXF fields.
#include "host/db/entities/solid.h"

#include "host/db/dxf_record.h"
#include "host/db/entities/entity_geometry.h"
#include "host/geom/matrix.h"

namespace host {

Solid::Solid(const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3)
    : FourCornerEntity(p0, p1, p2, p3)
{
}

Solid::~Solid() = default;

const ClassInfo& Solid::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbSolid", L"SOLID", &Entity::Type(), &CreateInstance<Solid>});
    return info;
}

std::unique_ptr<DbObject> Solid::Clone() const
{
    return std::unique_ptr<DbObject>(new Solid(*this));
}

Status Solid::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_normal = normal.Normal();
    return Status::Ok;
}

Status Solid::SetThickness(double thickness)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_thickness = thickness;
    return Status::Ok;
}

Result<Extents3d> Solid::GeomExtents() const
{
    Extents3d box;
    for (const Point3d& p : m_corners) {
        box.AddPoint(p);
        if (m_thickness != 0.0)
            box.AddPoint(p + m_normal * m_thickness);
    }
    return box;
}

Status Solid::TransformBy(const Matrix3d& m)
{
    // The plane's new normal comes from its transformed axes, not from the transformed normal,
    // which a non-uniform scale tilts.
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    Vector3d n =
        (m * (toWorld * Vector3d::kXAxis)).CrossProduct(m * (toWorld * Vector3d::kYAxis));
    if (n.IsZeroLength())
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    const Vector3d side = m * m_normal;
    n = n.Normal();
    if (n.DotProduct(side) < 0.0)
        n = -n;
    for (Point3d& p : m_corners)
        p = m * p;
    m_thickness *= side.DotProduct(n);
    m_normal = n;
    return Status::Ok;
}

void Solid::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbTrace")});
    const Matrix3d toPlane = Matrix3d::WorldToPlane(m_normal);
    AppendCorners(out, &toPlane);
    if (m_thickness != 0.0)
        out.push_back({39, m_thickness});
    out.push_back({210, Point3d(m_normal.x, m_normal.y, m_normal.z)});
}

Status Solid::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbTrace");
    if (auto n = section.Point(210)) {
        if (!geometry::ReadNormal(*n, m_normal))
            return Status::InvalidInput;
    }
    const Matrix3d toWorld = Matrix3d::PlaneToWorld(m_normal);
    ReadCorners(section, &toWorld);
    if (auto t = section.Real(39))
        m_thickness = *t;
    return Status::Ok;
}

}  // namespace host
