// Light-weight polylines: 2D vertices with bulges and widths in the plane of the normal at an
// elevation, open or closed.
#pragma once

#include <cstddef>
#include <vector>

#include "host/db/curve.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class Polyline2d;
namespace geometry {
class BulgePath;
}

class HOST_API Polyline final : public Curve {
    template <class T>
    friend struct DxfFields;
public:
    enum class SegType { Line, Arc, Coincident, Point, Empty };

    Polyline() = default;
    ~Polyline() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    int NumVerts() const { return static_cast<int>(m_vertices.size()); }
    // Inserts before index (NumVerts() appends). Point in the plane's coordinates; widths
    // below 0 or an index out of range are InvalidInput.
    Status AddVertexAt(int index, const Point2d& point, double bulge = 0.0,
                       double startWidth = 0.0, double endWidth = 0.0);
    // Room for count vertices in all, for a reader that knows how many follow.
    void ReserveVertices(std::size_t count) { m_vertices.reserve(count); }
    // InvalidInput for an index out of range.
    Status RemoveVertexAt(int index);
    // The vertex in world coordinates; InvalidInput for an index out of range.
    Result<Point3d> PointAt(int index) const;
    // The vertex in the plane's coordinates.
    Result<Point2d> Point2dAt(int index) const;
    Status SetPointAt(int index, const Point2d& point);
    // The bulge of the segment that starts at the vertex.
    Result<double> BulgeAt(int index) const;
    Status SetBulgeAt(int index, double bulge);
    Result<double> StartWidthAt(int index) const;
    Result<double> EndWidthAt(int index) const;
    Status SetWidthsAt(int index, double startWidth, double endWidth);
    // The kind of the segment that starts at the vertex; Empty past the last segment.
    SegType SegmentType(int index) const;

    bool Closed() const { return m_closed; }
    Status SetClosed(bool closed);
    double Elevation() const { return m_elevation; }
    Status SetElevation(double elevation);
    const Vector3d& Normal() const { return m_normal; }
    // A zero vector is InvalidInput.
    Status SetNormal(const Vector3d& normal);
    double Thickness() const { return m_thickness; }
    Status SetThickness(double thickness);
    // The global width of every segment; setting it clears the per-vertex widths. Negative is
    // InvalidInput.
    double ConstantWidth() const { return m_constantWidth; }
    Status SetConstantWidth(double width);
    double Length() const;

    // Where a point lies against the closed polyline, in its plane (the point projected onto
    // it): 1 inside, 0 on the path within tolerance, -1 outside. Bulged segments count as the
    // arcs they are. NotApplicable for an open polyline or one of fewer than three vertices
    // (two with a bulge).
    Result<int> PointContainment(const Point3d& point, double tolerance) const;

    // Takes over the vertices, bulges, widths, closed flag, elevation, normal, thickness and
    // common properties of a simple 2D polyline. NotApplicable for curve- or spline-fitted ones.
    Status ConvertFrom(const Polyline2d& source);

    // NullExtents without vertices.
    Result<Extents3d> GeomExtents() const override;
    // Follows any matrix that keeps circles of the plane circular; without bulges and widths
    // any matrix that keeps the plane a plane. A mirror keeps the normal on the transformed
    // side and flips every bulge. NotApplicable otherwise.
    Status TransformBy(const Matrix3d& m) override;
    // A line per straight segment and an arc per bulged one, without widths.
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    // Parameters run from 0 at the first vertex; vertex i is at parameter i and the segment
    // from it covers i..i+1. InvalidInput without vertices.
    bool IsClosed() const override;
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
    // Polylines between consecutive parameters (a closed one opens at the first cut).
    Status SplitAtParams(const std::vector<double>& params,
                         std::vector<std::unique_ptr<Entity>>& parts) const override;
    // The area enclosed by the path, closed through its first vertex when open.
    Result<double> Area() const override;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

private:
    struct Vertex {
        Point2d point;
        double bulge = 0.0;
    };
    struct Widths {
        double start = 0.0;
        double end = 0.0;
    };

    Polyline(const Polyline&) = default;
    bool IsIndexValid(int index) const { return index >= 0 && index < NumVerts(); }
    geometry::BulgePath MakePath() const;
    Widths WidthsOf(std::size_t index) const
    {
        return m_widths.empty() ? Widths{} : m_widths[index];
    }
    // Sets the widths of a vertex, keeping a width for every vertex from the first not zero.
    void PutWidths(std::size_t index, Widths widths);
    // The vertex added at index (m_vertices.size() appends), its widths with it.
    void InsertVertex(std::size_t index, const Vertex& vertex, Widths widths);

    std::vector<Vertex> m_vertices;
    // The widths of every vertex, or none while all are zero: most polylines have no widths of
    // their own, and a drawing holds tens of thousands of polylines.
    std::vector<Widths> m_widths;
    double m_elevation = 0.0;
    Vector3d m_normal = Vector3d::kZAxis;
    double m_thickness = 0.0;
    double m_constantWidth = 0.0;
    bool m_closed = false;
    bool m_plinegen = false;  // linetype generated along the whole path (DXF flag 128)
};

}  // namespace host
