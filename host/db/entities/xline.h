// Construction lines: infinite in both directions through a base point.
#pragma once

#include "host/db/entities/infinite_line.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API Xline final : public InfiniteLine {
public:
    Xline() = default;
    // A zero direction is kept as the X axis.
    Xline(const Point3d& basePoint, const Vector3d& direction);
    ~Xline() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // Parameters are signed distances from the base point; the line has no ends (NotApplicable).
    Result<Point3d> PointAtParam(double param) const override;
    Result<double> ParamAtPoint(const Point3d& point) const override;
    Result<Vector3d> FirstDeriv(double param) const override;
    Result<Point3d> ClosestPointTo(const Point3d& point, bool extend = false) const override;
    using Curve::ClosestPointTo;
    // A ray back from the first cut, lines between cuts and a ray on from the last.
    Status SplitAtParams(const std::vector<double>& params,
                         std::vector<std::unique_ptr<Entity>>& parts) const override;

private:
    Xline(const Xline&) = default;
};

}  // namespace host
