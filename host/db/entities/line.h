// Straight line segments.
#pragma once

#include "host/db/curve.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API Line final : public Curve {
public:
    Line() = default;
    Line(const Point3d& start, const Point3d& end);
    ~Line() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    const Point3d& Start() const { return m_start; }
    Status SetStart(const Point3d& p);
    const Point3d& End() const { return m_end; }
    Status SetEnd(const Point3d& p);
    double Thickness() const { return m_thickness; }
    Status SetThickness(double thickness);
    // Unit length; a zero vector is InvalidInput.
    const Vector3d& Normal() const { return m_normal; }
    Status SetNormal(const Vector3d& normal);
    double Length() const { return m_start.DistanceTo(m_end); }

    Result<Extents3d> GeomExtents() const override;
    Status TransformBy(const Matrix3d& m) override;

    // Parameters run from 0 at the start to the length at the end.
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
    // The point of the line nearest the sight line through point along the direction
    // (line_splits.cpp).
    Result<Point3d> ClosestPointTo(const Point3d& point, const Vector3d& along,
                                   bool extend = false) const override;
    // Lines between the parameters (distances from the start) inside the line (line_splits.cpp).
    Status SplitAtParams(const std::vector<double>& params,
                         std::vector<std::unique_ptr<Entity>>& parts) const override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    template <class T>
    friend struct DxfFields;
    Line(const Line&) = default;
    Vector3d Direction() const;

    Point3d m_start;
    Point3d m_end;
    double m_thickness = 0.0;
    Vector3d m_normal = Vector3d::kZAxis;
};

}  // namespace host
