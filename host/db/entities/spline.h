// NURBS curves: degree, knots, control points with optional weights, and the fit points and
// end tangents they were made from. Points and extents come from de Boor evaluation; a spline
// holding only fit points answers the geometric queries with NotApplicable.
#pragma once

#include <optional>
#include <vector>

#include "host/db/curve.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API Spline final : public Curve {
public:
    Spline() = default;
    // Kept as given; SetNurbsData refuses what this constructor keeps.
    Spline(int degree, const std::vector<Point3d>& controlPoints, const std::vector<double>& knots,
           const std::vector<double>& weights = {}, bool periodic = false);
    ~Spline() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // InvalidInput unless degree >= 1, at least degree + 1 control points, knots count =
    // points + degree + 1 and never decreasing, and weights empty (not rational) or one > 0
    // per point.
    Status SetNurbsData(int degree, const std::vector<Point3d>& controlPoints,
                        const std::vector<double>& knots, const std::vector<double>& weights = {},
                        bool periodic = false);
    // The points the spline was fitted through, with optional end tangents; kept as data (no
    // interpolation is computed). InvalidInput for fewer than two points.
    Status SetFitData(const std::vector<Point3d>& fitPoints, int degree, double fitTolerance,
                      const std::optional<Vector3d>& startTangent = std::nullopt,
                      const std::optional<Vector3d>& endTangent = std::nullopt);

    int Degree() const { return m_degree; }
    bool IsRational() const { return !m_weights.empty(); }
    const std::vector<Point3d>& ControlPoints() const { return m_controlPoints; }
    const std::vector<double>& Knots() const { return m_knots; }
    // Empty when not rational.
    const std::vector<double>& Weights() const { return m_weights; }
    const std::vector<Point3d>& FitPoints() const { return m_fitPoints; }
    double FitTolerance() const { return m_fitTolerance; }
    const std::optional<Vector3d>& StartTangent() const { return m_startTangent; }
    const std::optional<Vector3d>& EndTangent() const { return m_endTangent; }
    // The plane's normal when all points lie in one plane; zero otherwise.
    Vector3d PlaneNormal() const;
    // The closed flag of the file (start and end meet).
    Status SetClosedFlag(bool closed);

    // From evaluated points (not the control hull). NullExtents without control points.
    Result<Extents3d> GeomExtents() const override;
    // Any matrix: control points, fit points and tangents move with it (weights stay).
    Status TransformBy(const Matrix3d& m) override;

    // Parameters are knot values from Knots()[degree] to Knots()[points].
    bool IsClosed() const override;
    bool IsPeriodic() const override { return m_periodic; }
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
    // Planar splines: the point taken onto the plane along the direction first; others: the
    // point of the spline nearest to the line through point along the direction.
    Result<Point3d> ClosestPointTo(const Point3d& point, const Vector3d& along,
                                   bool extend = false) const override;
    // Clamped splines between consecutive parameters (exact, by knot insertion); fit data is
    // not carried over.
    Status SplitAtParams(const std::vector<double>& params,
                         std::vector<std::unique_ptr<Entity>>& parts) const override;
    // Closed planar splines only (NotApplicable otherwise).
    Result<double> Area() const override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    template <class T>
    friend struct DxfFields;
    Spline(const Spline&) = default;
    bool HasNurbs() const;
    Point3d At(double u) const;
    Vector3d DerivAt(double u) const;
    double ClosestParam(const Point3d& point) const;
    template <class Distance>
    double MinimizeOverParams(const Distance& distance) const;

    int m_degree = 3;
    std::vector<Point3d> m_controlPoints;
    std::vector<double> m_knots;
    std::vector<double> m_weights;
    std::vector<Point3d> m_fitPoints;
    std::optional<Vector3d> m_startTangent;
    std::optional<Vector3d> m_endTangent;
    double m_fitTolerance = 0.0;
    bool m_closed = false;
    bool m_periodic = false;
    Vector3d m_normal;  // group 210 as read; zero when not planar
};

}  // namespace host
