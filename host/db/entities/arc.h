// Circular arcs, counter-clockwise about their normal from the start angle to the end angle.
#pragma once

#include "host/db/entities/circular_curve.h"
#include "host/export.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API Arc final : public CircularCurve {
    template <class T>
    friend struct DxfFields;
public:
    Arc() = default;
    // Angles in radians in the arbitrary-axis coordinates of the normal's plane, stored in
    // [0, 2 pi). A radius of 0 or less is kept as given; SetRadius refuses it.
    Arc(const Point3d& center, const Vector3d& normal, double radius, double startAngleRad,
        double endAngleRad);
    ~Arc() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // Radians in [0, 2 pi); setting normalises. Equal angles make a full turn.
    double StartAngleRad() const { return m_startAngleRad; }
    Status SetStartAngleRad(double angleRad);
    double EndAngleRad() const { return m_endAngleRad; }
    Status SetEndAngleRad(double angleRad);
    // The counter-clockwise angle from start to end, in (0, 2 pi].
    double SweepRad() const;
    double Length() const { return m_radius * SweepRad(); }

    Result<Extents3d> GeomExtents() const override;
    // Follows any matrix that keeps circles of the arc's plane circular (rotation, uniform
    // scale, mirroring, stretching along the normal); a mirror keeps the normal on the
    // transformed side and runs the arc from the old end to the old start. NotApplicable for
    // other matrices.
    Status TransformBy(const Matrix3d& m) override;

    // Parameters are angles in radians from StartAngleRad to StartAngleRad + SweepRad.
    Result<double> StartParam() const override;
    Result<double> EndParam() const override;
    Result<Point3d> StartPoint() const override;
    Result<Point3d> EndPoint() const override;
    Result<Point3d> PointAtParam(double param) const override;
    Result<double> ParamAtPoint(const Point3d& point) const override;
    Result<double> DistAtParam(double param) const override;
    Result<double> ParamAtDist(double dist) const override;
    Result<Vector3d> FirstDeriv(double param) const override;
    // With extend, the nearest point of the whole circle.
    Result<Point3d> ClosestPointTo(const Point3d& point, bool extend = false) const override;
    Result<Point3d> ClosestPointTo(const Point3d& point, const Vector3d& along,
                                   bool extend = false) const override;
    // Arcs between consecutive parameters; parameters outside the arc or at its ends are
    // skipped.
    Status SplitAtParams(const std::vector<double>& params,
                         std::vector<std::unique_ptr<Entity>>& parts) const override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    Arc(const Arc&) = default;
    Point3d PointAtAngle(double angleRad) const;

    double m_startAngleRad = 0.0;
    double m_endAngleRad = kHalfPi;
};

}  // namespace host
