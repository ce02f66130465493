// Line: geometry, extents, transformation, curve queries and DXF fields.
#include "host/db/entities/line.h"

#include <algorithm>

#include "host/db/dxf_fields.h"
#include "host/db/entities/entity_geometry.h"

namespace host {

template <>
struct DxfFields<Line> {
    static constexpr auto kTable = dxf_fields::Table<Line>(
        L"AcDbLine", dxf_fields::Real(39, &Line::m_thickness).WrittenUnless(0.0),
        dxf_fields::Point(10, &Line::m_start), dxf_fields::Point(11, &Line::m_end),
        dxf_fields::Normal(210, &Line::m_normal));
};

Line::Line(const Point3d& start, const Point3d& end) : m_start(start), m_end(end) {}

Line::~Line() = default;

const ClassInfo& Line::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbLine", L"LINE", &Curve::Type(), &CreateInstance<Line>});
    return info;
}

std::unique_ptr<DbObject> Line::Clone() const
{
    return std::unique_ptr<DbObject>(new Line(*this));
}

Status Line::SetStart(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_start = p;
    return Status::Ok;
}

Status Line::SetEnd(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_end = p;
    return Status::Ok;
}

Status Line::SetThickness(double thickness)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_thickness = thickness;
    return Status::Ok;
}

Status Line::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_normal = normal.Normal();
    return Status::Ok;
}

Result<Extents3d> Line::GeomExtents() const
{
    Extents3d box;
    box.AddPoint(m_start);
    box.AddPoint(m_end);
    if (m_thickness != 0.0) {
        box.AddPoint(m_start + m_normal * m_thickness);
        box.AddPoint(m_end + m_normal * m_thickness);
    }
    return box;
}

Status Line::TransformBy(const Matrix3d& m)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_start = m * m_start;
    m_end = m * m_end;
    geometry::TransformNormalAndThickness(m, m_normal, m_thickness);
    return Status::Ok;
}

Vector3d Line::Direction() const
{
    return (m_end - m_start).Normal();
}

Result<double> Line::StartParam() const { return 0.0; }
Result<double> Line::EndParam() const { return Length(); }
Result<Point3d> Line::StartPoint() const { return m_start; }
Result<Point3d> Line::EndPoint() const { return m_end; }

Result<Point3d> Line::PointAtParam(double param) const
{
    if (!geometry::IsParamWithin(param, 0.0, Length()))
        return Status::InvalidInput;
    return m_start + Direction() * param;
}

Result<double> Line::ParamAtPoint(const Point3d& point) const
{
    auto closest = ClosestPointTo(point, false);
    if (!closest || !closest->IsEqualTo(point))
        return Status::InvalidInput;
    return m_start.DistanceTo(*closest);
}

Result<double> Line::DistAtParam(double param) const
{
    if (!geometry::IsParamWithin(param, 0.0, Length()))
        return Status::InvalidInput;
    return param;
}

Result<double> Line::ParamAtDist(double dist) const
{
    if (!geometry::IsParamWithin(dist, 0.0, Length()))
        return Status::InvalidInput;
    return dist;
}

Result<Vector3d> Line::FirstDeriv(double param) const
{
    if (!geometry::IsParamWithin(param, 0.0, Length()))
        return Status::InvalidInput;
    return Direction();
}

Result<Point3d> Line::ClosestPointTo(const Point3d& point, bool extend) const
{
    const Vector3d dir = Direction();
    if (dir.IsZeroLength())
        return m_start;
    double t = (point - m_start).DotProduct(dir);
    if (!extend)
        t = std::clamp(t, 0.0, Length());
    return m_start + dir * t;
}

void Line::AppendDxfFields(CodedList& out) const
{
    Curve::AppendDxfFields(out);
    DxfFields<Line>::kTable.Append(*this, out);
}

Status Line::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Curve::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<Line>::kTable.Read(*this, record);
}

}  // namespace host
