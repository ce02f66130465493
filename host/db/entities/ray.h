// Rays: half-infinite lines from a base point along a direction.
#pragma once

#include "host/db/curve.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API Ray final : public Curve {
public:
    Ray() = default;
    // A zero direction is kept as the X axis.
    Ray(const Point3d& basePoint, const Vector3d& direction);
    ~Ray() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const Point3d& BasePoint() const { return m_basePoint; }
    Status SetBasePoint(const Point3d& p);
    // Unit length; a zero vector is InvalidInput.
    const Vector3d& UnitDir() const { return m_direction; }
    Status SetUnitDir(const Vector3d& direction);

    // NullExtents: the ray has no finite box.
    Result<Extents3d> GeomExtents() const override;
    Status TransformBy(const Matrix3d& m) override;

    // Parameters are distances from the base point (0 at the start); there is no end
    // (NotApplicable).
    Result<double> StartParam() const override;
    Result<Point3d> StartPoint() const override;
    Result<Point3d> PointAtParam(double param) const override;
    Result<double> ParamAtPoint(const Point3d& point) const override;
    Result<double> DistAtParam(double param) const override;
    Result<double> ParamAtDist(double dist) const override;
    Result<Vector3d> FirstDeriv(double param) const override;
    // With extend, of the whole infinite line.
    Result<Point3d> ClosestPointTo(const Point3d& point, bool extend = false) const override;
    using Curve::ClosestPointTo;
    // Lines between the start and the cuts, then a ray on from the last cut.
    Status SplitAtParams(const std::vector<double>& params,
                         std::vector<std::unique_ptr<Entity>>& parts) const override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    Ray(const Ray&) = default;

    Point3d m_basePoint;
    Vector3d m_direction = Vector3d::kXAxis;
};

}  // namespace host
