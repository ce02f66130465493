// Ray: geometry, transformation, curve queries and DXF fields.
#include "host/db/entities/ray.h"

#include <algorithm>

#include "host/db/dxf_record.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/infinite_line_support.h"

namespace host {

// Treats a ray as its base point plus direction times a parameter, so a query becomes a dot
// product with the direction or a step along it. This needs m_direction to be of unit length: only
// then is the parameter also the distance. Queries refuse parameters further below zero than the
// point tolerance, and splitting yields finite lines plus a copy of the ray that starts further
// on.
Ray::Ray(const Point3d& basePoint, const Vector3d& direction)
    : InfiniteLine(basePoint, direction)
{
}

Ray::~Ray() = default;

const ClassInfo& Ray::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbRay", L"RAY", &Curve::Type(), &CreateInstance<Ray>});
    return info;
}

std::unique_ptr<DbObject> Ray::Clone() const
{
    return std::unique_ptr<DbObject>(new Ray(*this));
}

Result<double> Ray::StartParam() const { return 0.0; }
Result<Point3d> Ray::StartPoint() const { return m_basePoint; }

Result<Point3d> Ray::PointAtParam(double param) const
{
    if (param < -GetTolerance().equalPoint)
        return Status::InvalidInput;
    return m_basePoint + m_direction * param;
}

Result<double> Ray::ParamAtPoint(const Point3d& point) const
{
    const double t = (point - m_basePoint).DotProduct(m_direction);
    // The projection t alone would accept points beside the ray, so the point rebuilt from t must
    // match too: from (0,0,0) along X, (3,1,0) gives t = 3 but lies 1 away and is refused.
    if (t < -GetTolerance().equalPoint || !(m_basePoint + m_direction * t).IsEqualTo(point))
        return Status::InvalidInput;
    return std::max(t, 0.0);
}

Result<double> Ray::DistAtParam(double param) const
{
    if (param < -GetTolerance().equalPoint)
        return Status::InvalidInput;
    return std::max(param, 0.0);
}

Result<double> Ray::ParamAtDist(double dist) const
{
    return DistAtParam(dist);
}

Result<Vector3d> Ray::FirstDeriv(double param) const
{
    if (param < -GetTolerance().equalPoint)
        return Status::InvalidInput;
    return m_direction;
}

Result<Point3d> Ray::ClosestPointTo(const Point3d& point, bool extend) const
{
    double t = (point - m_basePoint).DotProduct(m_direction);
    if (!extend)
        t = std::max(t, 0.0);
    return m_basePoint + m_direction * t;
}

Status Ray::SplitAtParams(const std::vector<double>& params,
                          std::vector<std::unique_ptr<Entity>>& parts) const
{
    std::vector<double> cuts = geometry::SortedCuts(params, 0.0);
    if (cuts.empty())
        return Status::InvalidInput;
    cuts.insert(cuts.begin(), 0.0);
    geometry::AppendLinesBetween(*this, m_basePoint, m_direction, cuts, parts);
    auto rest = geometry::CloneAs(*this);
    rest->m_basePoint = m_basePoint + m_direction * cuts.back();
    parts.push_back(std::move(rest));
    return Status::Ok;
}

}  // namespace host
