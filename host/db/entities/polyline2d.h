// 2D polylines in the heavy form: a POLYLINE record owning VERTEX records, ended by a SEQEND.
// The vertices live inside the polyline; each keeps the handle of its VERTEX record so that
// files read and written keep their handles.
#pragma once

#include <optional>
#include <vector>

#include "host/db/entities/heavy_polyline.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

namespace geometry {
class BulgePath;
}

// What a vertex is for: drawn as given, made by spline fitting (drawn), a spline frame control
// point (not drawn), or made by curve fitting (drawn).
enum class Vertex2dKind { Simple = 0, SplineFit = 1, SplineControl = 2, CurveFit = 3 };

struct HOST_API Vertex2d {
    Point3d position;  // in the polyline's plane coordinates; z is ignored (the elevation rules)
    double bulge = 0.0;
    double startWidth = 0.0;
    double endWidth = 0.0;
    std::optional<double> tangentRad;  // a curve-fit tangent direction
    Vertex2dKind kind = Vertex2dKind::Simple;
    Handle handle;  // of the VERTEX record; null until a file or the database gives one
};

extern template class HeavyPolyline<Vertex2d>;

// The vertex setters refuse a width below 0 (InvalidInput).
class HOST_API Polyline2d final : public HeavyPolyline<Vertex2d> {
public:
    // Curve-fit (DXF flag 2) or spline-fit (flag 4, with curve type 5 quadratic, 6 cubic).
    enum class PolyType2d { Simple, FitCurve, QuadSpline, CubicSpline };

    Polyline2d() = default;
    // Simple vertices at the points (plane coordinates), with bulges when given one per point.
    Polyline2d(const std::vector<Point3d>& points, const std::vector<double>& bulges,
               bool closed, double elevation = 0.0);
    ~Polyline2d() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // The vertex in world coordinates; InvalidInput out of range.
    Result<Point3d> VertexPosition(int index) const;

    PolyType2d PolyType() const { return m_polyType; }
    // Only records the kind; fitted vertices are the caller's to supply.
    Status SetPolyType(PolyType2d type);
    double Elevation() const { return m_elevation; }
    Status SetElevation(double elevation);
    const Vector3d& Normal() const { return m_normal; }
    // A zero vector is InvalidInput.
    Status SetNormal(const Vector3d& normal);
    double Thickness() const { return m_thickness; }
    Status SetThickness(double thickness);
    double DefaultStartWidth() const { return m_defaultStartWidth; }
    double DefaultEndWidth() const { return m_defaultEndWidth; }
    // Negative is InvalidInput.
    Status SetDefaultWidths(double startWidth, double endWidth);
    bool IsLinetypeGenerated() const { return m_linetypeGenerated; }
    Status SetLinetypeGenerated(bool on);
    double Length() const;

    // NullExtents without drawn vertices.
    Result<Extents3d> GeomExtents() const override;
    // As the light-weight polyline: circles of the plane must stay circles; a mirror flips the
    // bulges and curve-fit tangents. NotApplicable otherwise.
    Status TransformBy(const Matrix3d& m) override;
    // Lines and arcs along the drawn vertices (control vertices are not drawn).
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    // Parameters as the light-weight polyline's, counting drawn vertices only.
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
    // Simple polylines only (NotApplicable for fitted ones): simple 2D polylines between the
    // parameters.
    Status SplitAtParams(const std::vector<double>& params,
                         std::vector<std::unique_ptr<Entity>>& parts) const override;
    Result<double> Area() const override;

    // The POLYLINE record's fields (subclass AcDb2dPolyline).
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;
    // The fields of vertex index's VERTEX record after the common entity section: {100
    // AcDbVertex}, {100 AcDb2dVertex}, 10, 40, 41, 42, 70, 50. InvalidInput out of range.
    Status AppendVertexDxfFields(int index, CodedList& out) const;
    // Appends the vertex a VERTEX record holds, handle included (group 5 when present).
    Status ReadVertexDxfFields(const DxfRecord& record);

private:
    template <class T>
    friend struct DxfFields;
    Polyline2d(const Polyline2d&) = default;
    bool IsVertexAcceptable(const Vertex2d& vertex) const override;
    geometry::BulgePath MakePath() const;

    PolyType2d m_polyType = PolyType2d::Simple;
    bool m_linetypeGenerated = false;
    double m_elevation = 0.0;
    Vector3d m_normal = Vector3d::kZAxis;
    double m_thickness = 0.0;
    double m_defaultStartWidth = 0.0;
    double m_defaultEndWidth = 0.0;
};

}  // namespace host
