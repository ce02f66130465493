// PointEntity: position, extents, transformation and DXF fields.
#include "host/db/entities/point_entity.h"

#include "host/db/dxf_fields.h"
#include "host/db/entities/entity_geometry.h"
#include "host/geom/angles.h"

namespace host {

// Holds one location with a thickness, a normal and a rotation angle, and moves them between
// memory and DXF. One table pairs group codes with members, so the same rows drive writing in
// AppendDxfFields and reading in ReadDxfFields, each after the base class has handled its own
// groups. Setters and TransformBy ask PrepareToModify first and hand back its status before any
// member is written.
template <>
struct DxfFields<PointEntity> {
    static constexpr auto kTable = dxf_fields::Table<PointEntity>(
        L"AcDbPoint", dxf_fields::Point(10, &PointEntity::m_position),
        dxf_fields::Real(39, &PointEntity::m_thickness).WrittenUnless(0.0),
        dxf_fields::Normal(210, &PointEntity::m_normal),
        dxf_fields::AngleDeg(50, &PointEntity::m_ecsRotationRad).WrittenUnless(0.0));
};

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
    // A zero vector has no direction to normalize, so it is turned away before PrepareToModify is
    // asked.
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Kept at unit length because GeomExtents multiplies it by the thickness: given (0, 0, 5) and
    // thickness 2, the lift is 2 and not 10.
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
    // A thickness of either sign stretches the box, a negative one against the normal.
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
    DxfFields<PointEntity>::kTable.Append(*this, out);
}

Status PointEntity::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<PointEntity>::kTable.Read(*this, record);
}

}  // namespace host
