// Shared geometric rules of the entity kinds.
#include "host/db/entities/entity_geometry.h"

namespace host::geometry {

void TransformNormalAndThickness(const Matrix3d& m, Vector3d& normal, double& thickness)
{
    Vector3d moved = m * normal;
    const double length = moved.Length();
    if (moved.IsZeroLength())
        return;
    normal = moved / length;
    thickness *= length;
}

bool IsParamWithin(double param, double first, double last)
{
    const double tol = GetTolerance().equalPoint;
    return param >= first - tol && param <= last + tol;
}

bool ReadNormal(const Point3d& group210, Vector3d& normal)
{
    Vector3d v = group210.AsVector();
    if (v.IsZeroLength())
        return false;
    normal = v.Normal();
    return true;
}

Result<Extents3d> PointsExtents(const std::vector<Point3d>& points)
{
    if (points.empty())
        return Status::NullExtents;
    Extents3d box;
    for (const Point3d& p : points)
        box.AddPoint(p);
    return box;
}

void TransformPoints(const Matrix3d& m, std::vector<Point3d>& points)
{
    for (Point3d& p : points)
        p = m * p;
}

}  // namespace host::geometry
