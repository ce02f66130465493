// Xline: geometry, transformation, curve queries and DXF fields.
#include "host/db/entities/xline.h"

#include <limits>

#include "host/db/dxf_record.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/infinite_line_support.h"
#include "host/db/entities/ray.h"

namespace host {

// Answers every query here from m_basePoint and m_direction: parameter t stands for the point base
// + direction * t. ParamAtPoint and ClosestPointTo invert that with a dot product, which is a
// distance only while m_direction has unit length. SplitAtParams uses the same formula for the
// start points of its rays.
Xline::Xline(const Point3d& basePoint, const Vector3d& direction)
    : InfiniteLine(basePoint, direction)
{
}

Xline::~Xline() = default;

const ClassInfo& Xline::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbXline", L"XLINE", &Curve::Type(), &CreateInstance<Xline>});
    return info;
}

std::unique_ptr<DbObject> Xline::Clone() const
{
    // The copy constructor is private, so std::make_unique could not reach it; a member can.
    return std::unique_ptr<DbObject>(new Xline(*this));
}

Result<Point3d> Xline::PointAtParam(double param) const
{
    return m_basePoint + m_direction * param;
}

Result<double> Xline::ParamAtPoint(const Point3d& point) const
{
    const double t = (point - m_basePoint).DotProduct(m_direction);
    // Projection alone would accept a point beside the line, so the projected point must match.
    // From base (1,0,0) along X, (4,0,0) gives 3 while (4,2,0) is InvalidInput.
    if (!(m_basePoint + m_direction * t).IsEqualTo(point))
        return Status::InvalidInput;
    return t;
}

Result<Vector3d> Xline::FirstDeriv(double) const
{
    return m_direction;
}

Result<Point3d> Xline::ClosestPointTo(const Point3d& point, bool) const
{
    return m_basePoint + m_direction * (point - m_basePoint).DotProduct(m_direction);
}

Status Xline::SplitAtParams(const std::vector<double>& params,
                            std::vector<std::unique_ptr<Entity>>& parts) const
{
    const std::vector<double> cuts =
        geometry::SortedCuts(params, -std::numeric_limits<double>::infinity());
    if (cuts.empty())
        return Status::InvalidInput;
    // With one cut front() and back() are the same value, so both rays start at one point.
    auto back = std::make_unique<Ray>(m_basePoint + m_direction * cuts.front(), -m_direction);
    geometry::CopyEntityProperties(*this, *back);
    parts.push_back(std::move(back));
    geometry::AppendLinesBetween(*this, m_basePoint, m_direction, cuts, parts);
    auto on = std::make_unique<Ray>(m_basePoint + m_direction * cuts.back(), m_direction);
    geometry::CopyEntityProperties(*this, *on);
    parts.push_back(std::move(on));
    return Status::Ok;
}

}  // namespace host
