// Construction lines: infinite in both directions through a base point.
#pragma once

#include "host/db/curve.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API Xline final : public Curve {
public:
    Xline() = default;
    // A zero direction is kept as the X axis.
    Xline(const Point3d& basePoint, const Vector3d& direction);
    ~Xline() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const Point3d& BasePoint() const { return m_basePoint; }
    Status SetBasePoint(const Point3d& p);
    // Unit length; a zero vector is InvalidInput.
    const Vector3d& UnitDir() const { return m_direction; }
    Status SetUnitDir(const Vector3d& direction);

    // NullExtents: the line has no finite box.
    Result<Extents3d> GeomExtents() const override;
    Status TransformBy(const Matrix3d& m) override;

    // Parameters are signed distances from the base point; the line has no ends (NotApplicable).
    Result<Point3d> PointAtParam(double param) const override;
    Result<double> ParamAtPoint(const Point3d& point) const override;
    Result<Vector3d> FirstDeriv(double param) const override;
    Result<Point3d> ClosestPointTo(const Point3d& point, bool extend = false) const override;
    using Curve::ClosestPointTo;
    // A ray back from the first cut, lines between cuts and a ray on from the last.
    Status SplitAtParams(const std::vector<double>& params,
                         std::vector<std::unique_ptr<Entity>>& parts) const override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    Xline(const Xline&) = default;

    Point3d m_basePoint;
    Vector3d m_direction = Vector3d::kXAxis;
};

}  // namespace host
