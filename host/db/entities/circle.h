// Full circles.
#pragma once

#include "host/db/entities/circular_curve.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API Circle final : public CircularCurve {
public:
    Circle() = default;
    // A radius of 0 or less is kept as given; SetRadius refuses it.
    Circle(const Point3d& center, const Vector3d& normal, double radius);
    ~Circle() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    Result<Extents3d> GeomExtents() const override;
    // NotApplicable for a matrix that is not a uniform scale with rotation and mirroring.
    Status TransformBy(const Matrix3d& m) override;

    // Parameters are angles in radians from the X axis of the circle's plane (the arbitrary-axis
    // rule), 0 to 2 pi.
    bool IsClosed() const override;
    bool IsPeriodic() const override;
    Result<double> StartParam() const override;
    Result<double> EndParam() const override;
    Result<Point3d> StartPoint() const override;
    Result<Point3d> EndPoint() const override;
    Result<Point3d> PointAtParam(double param) const override;
    Result<double> ParamAtPoint(const Point3d& point) const override;
    Result<double> DistAtParam(double param) const override;
    Result<double> ParamAtDist(double dist) const override;
    Result<Vector3d> FirstDeriv(double param) const override;
    Result<Point3d> ClosestPointTo(const Point3d& point, bool extend = false) const override;
    // The point moved along the direction onto the circle's plane first (line_splits.cpp).
    Result<Point3d> ClosestPointTo(const Point3d& point, const Vector3d& along,
                                   bool extend = false) const override;
    // Arcs between consecutive cuts, the circle opening at its first cut; fewer than two
    // distinct cuts give one copy of the circle (line_splits.cpp).
    Status SplitAtParams(const std::vector<double>& params,
                         std::vector<std::unique_ptr<Entity>>& parts) const override;
    Result<double> Area() const override;

private:
    Circle(const Circle&) = default;
    void PlaneAxes(Vector3d& xAxis, Vector3d& yAxis) const;

};

}  // namespace host
