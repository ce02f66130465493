// Elliptical arcs and full ellipses: centre, major axis, normal, minor-to-major ratio and the
// ellipse parameters (radians) where the arc starts and ends.
#pragma once

#include "host/db/curve.h"
#include "host/export.h"
#include "host/geom/angles.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API Ellipse final : public Curve {
    template <class T>
    friend struct DxfFields;
public:
    Ellipse() = default;
    // Kept as given when invalid; Set refuses what this constructor keeps.
    Ellipse(const Point3d& center, const Vector3d& normal, const Vector3d& majorAxis,
            double radiusRatio, double startParamRad = 0.0, double endParamRad = kTwoPi);
    ~Ellipse() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // InvalidInput for a zero normal or major axis, a major axis not perpendicular to the
    // normal, or a ratio outside (0, 1]. Parameters are taken as given; end below start is
    // moved a full turn up.
    Status Set(const Point3d& center, const Vector3d& normal, const Vector3d& majorAxis,
               double radiusRatio, double startParamRad = 0.0, double endParamRad = kTwoPi);
    const Point3d& Center() const { return m_center; }
    Status SetCenter(const Point3d& center);
    const Vector3d& Normal() const { return m_normal; }
    // Half the major diameter, in world coordinates.
    const Vector3d& MajorAxis() const { return m_majorAxis; }
    // Normal x MajorAxis scaled by the ratio.
    Vector3d MinorAxis() const;
    double RadiusRatio() const { return m_radiusRatio; }
    double StartParamRad() const { return m_startParamRad; }
    double EndParamRad() const { return m_endParamRad; }
    // Moves the ends; InvalidInput when not finite.
    Status SetParams(double startParamRad, double endParamRad);

    Result<Extents3d> GeomExtents() const override;
    // Follows every non-singular matrix (an affine image of an ellipse is an ellipse): the
    // new axes are found from the transformed conjugate diameters, and the parameters move with
    // them. NotApplicable when the matrix flattens the ellipse.
    Status TransformBy(const Matrix3d& m) override;

    // Parameters are ellipse angles t (point = centre + major cos t + minor sin t), from the
    // start parameter to the end parameter (end > start).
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
    Result<Point3d> ClosestPointTo(const Point3d& point, const Vector3d& along,
                                   bool extend = false) const override;
    Status SplitAtParams(const std::vector<double>& params,
                         std::vector<std::unique_ptr<Entity>>& parts) const override;
    // For a closed ellipse the whole area, else the area between the arc and its chord.
    Result<double> Area() const override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    Ellipse(const Ellipse&) = default;
    Point3d At(double t) const;
    Vector3d DerivAt(double t) const;
    double ClosestParam(const Point3d& point, bool wholeEllipse) const;

    Point3d m_center;
    Vector3d m_normal = Vector3d::kZAxis;
    Vector3d m_majorAxis = Vector3d::kXAxis;
    double m_radiusRatio = 1.0;
    double m_startParamRad = 0.0;
    double m_endParamRad = kTwoPi;
};

}  // namespace host
