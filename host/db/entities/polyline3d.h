// 3D polylines: straight segments through 3D vertices, a POLYLINE record owning VERTEX records
// ended by a SEQEND. The vertices live inside the polyline and keep their records' handles.
#pragma once

#include <vector>

#include "host/db/entities/heavy_polyline.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

// Drawn as given, a spline frame control point (not drawn), or made by spline fitting (drawn).
enum class Vertex3dKind { Simple = 0, Control = 1, Fit = 2 };

struct HOST_API Vertex3d {
    Point3d position;  // world coordinates
    Vertex3dKind kind = Vertex3dKind::Simple;
    Handle handle;  // of the VERTEX record; null until a file or the database gives one
};

extern template class HeavyPolyline<Vertex3d>;

class HOST_API Polyline3d final : public HeavyPolyline<Vertex3d> {
public:
    // Spline-fit (DXF flag 4, with curve type 5 quadratic, 6 cubic).
    enum class PolyType3d { Simple, QuadSpline, CubicSpline };

    Polyline3d() = default;
    // Simple vertices at the points.
    Polyline3d(const std::vector<Point3d>& points, bool closed);
    ~Polyline3d() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    PolyType3d PolyType() const { return m_polyType; }
    // Only records the kind; fitted vertices are the caller's to supply.
    Status SetPolyType(PolyType3d type);
    double Length() const;

    // NullExtents without drawn vertices.
    Result<Extents3d> GeomExtents() const override;
    // Any matrix.
    Status TransformBy(const Matrix3d& m) override;
    // A line per drawn segment.
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    // Parameter i at drawn vertex i, the segment from it covering i..i+1.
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
    // The point of the polyline nearest to the line through point along the direction.
    Result<Point3d> ClosestPointTo(const Point3d& point, const Vector3d& along,
                                   bool extend = false) const override;
    // Simple 3D polylines between the parameters (a closed one opens at the first cut).
    Status SplitAtParams(const std::vector<double>& params,
                         std::vector<std::unique_ptr<Entity>>& parts) const override;

    // The POLYLINE record's fields (subclass AcDb3dPolyline, flag 8).
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;
    // The fields of vertex index's VERTEX record after the common entity section: {100
    // AcDbVertex}, {100 AcDb3dPolylineVertex}, 10, 70 (32, plus 8 fit or 16 control).
    Status AppendVertexDxfFields(int index, CodedList& out) const;
    // Appends the vertex a VERTEX record holds, handle included (group 5 when present).
    Status ReadVertexDxfFields(const DxfRecord& record);

private:
    template <class T>
    friend struct DxfFields;
    Polyline3d(const Polyline3d&) = default;
    std::vector<Point3d> DrawnPoints() const;
    int SegmentCount() const;

    PolyType3d m_polyType = PolyType3d::Simple;
};

}  // namespace host
