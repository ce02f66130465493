// The base of curve entities: parameter, distance and point queries. Every query answers
// NotApplicable unless the kind overrides it. Parameters are the kind's own (a line's runs over
// its length from 0, a circle's over its angle in radians).
#pragma once

#include <memory>
#include <vector>

#include "host/base/result.h"
#include "host/db/entity.h"
#include "host/export.h"

namespace host {

class HOST_API Curve : public Entity {
public:
    ~Curve() override;
    static const ClassInfo& Type();

    virtual bool IsClosed() const;
    virtual bool IsPeriodic() const;
    virtual Result<double> StartParam() const;
    virtual Result<double> EndParam() const;
    virtual Result<Point3d> StartPoint() const;
    virtual Result<Point3d> EndPoint() const;
    // InvalidInput for a parameter outside the curve (periodic curves wrap).
    virtual Result<Point3d> PointAtParam(double param) const;
    // InvalidInput for a point off the curve (beyond the global point tolerance).
    virtual Result<double> ParamAtPoint(const Point3d& point) const;
    virtual Result<double> DistAtParam(double param) const;
    virtual Result<double> ParamAtDist(double dist) const;
    virtual Result<Vector3d> FirstDeriv(double param) const;
    // The nearest point of the curve; with extend, of its natural extension (a line's infinite
    // line).
    virtual Result<Point3d> ClosestPointTo(const Point3d& point, bool extend = false) const;
    // The nearest point seen along a direction (the point projected onto the curve's plane along
    // it first).
    virtual Result<Point3d> ClosestPointTo(const Point3d& point, const Vector3d& along,
                                           bool extend = false) const;
    // The pieces between the parameters, appended to parts (owned by the caller).
    virtual Status SplitAtParams(const std::vector<double>& params,
                                 std::vector<std::unique_ptr<Entity>>& parts) const;
    // The same at points on the curve (each taken through ParamAtPoint).
    Status SplitAtPoints(const std::vector<Point3d>& points,
                         std::vector<std::unique_ptr<Entity>>& parts) const;
    // Curves offset by dist in the curve's plane (positive: to the left of the direction, or
    // outward for closed curves), appended to parts.
    virtual Status Offset(double dist, std::vector<std::unique_ptr<Entity>>& parts) const;
    // The enclosed area of a closed curve.
    virtual Result<double> Area() const;

protected:
    Curve() = default;
    Curve(const Curve&) = default;
};

}  // namespace host
