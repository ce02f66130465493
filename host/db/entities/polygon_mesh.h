// Polygon meshes: an M x N grid of vertices, open or closed in each direction, stored as a
// POLYLINE record (flag 16) owning VERTEX records, ended by a SEQEND. The vertices live inside
// the mesh and keep their records' handles.
#pragma once

#include <vector>

#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class HOST_API PolygonMesh final : public Entity {
public:
    // Smoothing recorded for the surface (DXF group 75: 0, 5, 6, 8).
    enum class SurfaceType { None = 0, QuadSpline = 5, CubicSpline = 6, Bezier = 8 };

    PolygonMesh() = default;
    ~PolygonMesh() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    // Row-major: vertex (m, n) is points[m * nSize + n]. InvalidInput unless both sizes are
    // at least 2 and the counts match.
    Status Set(int mSize, int nSize, const std::vector<Point3d>& points, bool closedM = false,
               bool closedN = false);
    int MSize() const { return m_mSize; }
    int NSize() const { return m_nSize; }
    // InvalidInput outside the grid.
    Result<Point3d> VertexAt(int m, int n) const;
    Status SetVertexAt(int m, int n, const Point3d& point);
    bool IsClosedM() const { return m_closedM; }
    bool IsClosedN() const { return m_closedN; }
    SurfaceType GetSurfaceType() const { return m_surfaceType; }
    Status SetSurfaceType(SurfaceType type);
    // The handles of the VERTEX records (row-major) and of the SEQEND; null when new.
    Handle VertexHandleAt(int index) const;
    Status SetVertexHandleAt(int index, Handle handle);
    Handle SeqEndHandle() const { return m_seqEndHandle; }
    Status SetSeqEndHandle(Handle handle);

    // NullExtents without vertices.
    Result<Extents3d> GeomExtents() const override;
    // Any matrix.
    Status TransformBy(const Matrix3d& m) override;
    // A face per grid cell (closed directions wrap).
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    // The POLYLINE record's fields (AcDbPolygonMesh: 70, 71 M, 72 N, 73/74 density, 75).
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;
    // Vertex index (row-major) as {100 AcDbVertex}, {100 AcDbPolygonMeshVertex}, 10, {70 64}.
    Status AppendVertexDxfFields(int index, CodedList& out) const;
    // Appends the next vertex of a VERTEX record; InvalidInput once the grid is full.
    Status ReadVertexDxfFields(const DxfRecord& record);

private:
    template <class T>
    friend struct DxfFields;
    PolygonMesh(const PolygonMesh&) = default;

    int m_mSize = 0;
    int m_nSize = 0;
    std::vector<Point3d> m_points;
    std::vector<Handle> m_handles;
    bool m_closedM = false;
    bool m_closedN = false;
    SurfaceType m_surfaceType = SurfaceType::None;
    int m_mDensity = 0;
    int m_nDensity = 0;
    Handle m_seqEndHandle;
};

}  // namespace host
