// Rays: half-infinite lines from a base point along a direction.
#pragma once

#include "host/db/entities/infinite_line.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API Ray final : public InfiniteLine {
public:
    Ray() = default;
    // A zero direction is kept as the X axis.
    Ray(const Point3d& basePoint, const Vector3d& direction);
    ~Ray() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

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

private:
    Ray(const Ray&) = default;
};

}  // namespace host
