// Rays and construction lines: base point, direction, transformation and DXF fields.
#include "host/db/entities/infinite_line.h"

#include "host/db/class_info.h"
#include "host/db/entities/infinite_line_support.h"

namespace host {

InfiniteLine::InfiniteLine(const Point3d& basePoint, const Vector3d& direction)
    : m_basePoint(basePoint),
      m_direction(direction.IsZeroLength() ? Vector3d::kXAxis : direction.Normal())
{
}

InfiniteLine::~InfiniteLine() = default;

Status InfiniteLine::SetBasePoint(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_basePoint = p;
    return Status::Ok;
}

Status InfiniteLine::SetUnitDir(const Vector3d& direction)
{
    if (direction.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_direction = direction.Normal();
    return Status::Ok;
}

Result<Extents3d> InfiniteLine::GeomExtents() const
{
    return Status::NullExtents;
}

Status InfiniteLine::TransformBy(const Matrix3d& m)
{
    if ((m * m_direction).IsZeroLength())
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    return geometry::TransformBaseAndDirection(m, m_basePoint, m_direction);
}

void InfiniteLine::AppendDxfFields(CodedList& out) const
{
    Curve::AppendDxfFields(out);
    geometry::AppendBaseAndDirection(out, Class().Name(), m_basePoint, m_direction);
}

Status InfiniteLine::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Curve::ReadDxfFields(record); s != Status::Ok)
        return s;
    return geometry::ReadBaseAndDirection(record, Class().Name(), m_basePoint, m_direction);
}

}  // namespace host
