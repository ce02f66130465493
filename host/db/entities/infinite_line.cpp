// Rays and construction lines: base point, direction, transformation and DXF fields.
#include "host/db/entities/infinite_line.h"

#include "host/db/dxf_fields.h"
#include "host/db/class_info.h"
#include "host/db/entities/infinite_line_support.h"

namespace host {

// Keeps a base point and a direction that is brought to unit length wherever it is stored: on
// construction, by SetUnitDir, by TransformBy and when read from DXF. A zero direction becomes the
// X axis on construction and is refused everywhere else. Writing and reading share one field
// table, applied after the Curve fields.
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
    // TransformBaseAndDirection makes the same test, but asking first means a flattening matrix,
    // such as one scaling X to 0 for a line along X, is refused before PrepareToModify is called.
    if ((m * m_direction).IsZeroLength())
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    return geometry::TransformBaseAndDirection(m, m_basePoint, m_direction);
}

// Construction lines and rays share the fields; the marker is the kind's class name.
template <>
struct DxfFields<InfiniteLine> {
    static constexpr auto kTable = dxf_fields::Table<InfiniteLine>(
        nullptr, dxf_fields::Point(10, &InfiniteLine::m_basePoint),
        dxf_fields::Vector(
            11, [](const InfiniteLine& l) { return l.m_direction; },
            [](InfiniteLine& l, const Vector3d& direction) {
                // Tested before the assignment, so a zero vector leaves the former direction in
                // place; a read (0, 0, 5) is stored as (0, 0, 1).
                if (direction.IsZeroLength())
                    return false;
                l.m_direction = direction.Normal();
                return true;
            }));
};

void InfiniteLine::AppendDxfFields(CodedList& out) const
{
    Curve::AppendDxfFields(out);
    // ReadDxfFields finds its section by this same class name, so marker and lookup must change
    // together.
    out.push_back({100, std::wstring(Class().Name())});
    DxfFields<InfiniteLine>::kTable.AppendFields(*this, out);
}

Status InfiniteLine::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Curve::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<InfiniteLine>::kTable.ReadSection(*this, record.Section(Class().Name()));
}

}  // namespace host
