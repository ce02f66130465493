// PointEntity: position, extents, transformation and DXF fields.
#include "host/db/entities/point_entity.h"

#include "host/db/dxf_record.h"
#include "host/db/entities/entity_geometry.h"
#include "host/geom/angles.h"

namespace host {

PointEntity::PointEntity(const Point3d& position) : m_position(position) {}

PointEntity::~PointEntity() = default;

const ClassInfo& PointEntity::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbPoint", L"POINT", &Entity::Type(), &CreateInstance<PointEntity>});
    return info;
}

std::unique_ptr<DbObject> PointEntity::Clone() const
{
    return std::unique_ptr<DbObject>(new PointEntity(*this));
}

Status PointEntity::SetPosition(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_position = p;
    return Status::Ok;
}

Status PointEntity::SetThickness(double thickness)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_thickness = thickness;
    return Status::Ok;
}

Status PointEntity::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_normal = normal.Normal();
    return Status::Ok;
}

Status PointEntity::SetEcsRotationRad(double angleRad)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_ecsRotationRad = angleRad;
    return Status::Ok;
}

Result<Extents3d> PointEntity::GeomExtents() const
{
    Extents3d box;
    box.AddPoint(m_position);
    if (m_thickness != 0.0)
        box.AddPoint(m_position + m_normal * m_thickness);
    return box;
}

Status PointEntity::TransformBy(const Matrix3d& m)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_position = m * m_position;
    geometry::TransformNormalAndThickness(m, m_normal, m_thickness);
    return Status::Ok;
}

void PointEntity::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbPoint")});
    out.push_back({10, m_position});
    if (m_thickness != 0.0)
        out.push_back({39, m_thickness});
    out.push_back({210, Point3d(m_normal.x, m_normal.y, m_normal.z)});
    if (m_ecsRotationRad != 0.0)
        out.push_back({50, RadToDeg(m_ecsRotationRad)});
}

Status PointEntity::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbPoint");
    if (auto p = section.Point(10))
        m_position = *p;
    if (auto t = section.Real(39))
        m_thickness = *t;
    if (auto n = section.Point(210)) {
        if (!geometry::ReadNormal(*n, m_normal))
            return Status::InvalidInput;
    }
    if (auto angleDeg = section.Real(50))
        m_ecsRotationRad = DegToRad(*angleDeg);
    return Status::Ok;
}

}  // namespace host
