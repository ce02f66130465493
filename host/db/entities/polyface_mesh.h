// Polyface meshes: a vertex list and faces of up to four vertices, stored as a POLYLINE record
// (flag 64) owning VERTEX records (the vertices, then one face record per face), ended by a
// SEQEND. Vertices and faces live inside the mesh and keep their records' handles.
#pragma once

#include <array>
#include <vector>

#include "host/db/entity.h"
#include "host/db/ids.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

struct HOST_API PolyfaceFace {
    // 1-based vertex numbers; 0 for an unused fourth corner. Negative: the edge that starts at
    // this corner is invisible.
    std::array<int, 4> vertices{};
    Handle handle;  // of the face record
};

class HOST_API PolyfaceMesh final : public Entity {
public:
    PolyfaceMesh() = default;
    ~PolyfaceMesh() override;
    static const ClassInfo& Type();
    const ClassInfo& Class() const override { return Type(); }
    std::unique_ptr<DbObject> Clone() const override;

    int NumVertices() const { return static_cast<int>(m_vertices.size()); }
    int NumFaces() const { return static_cast<int>(m_faces.size()); }
    Result<Point3d> VertexAt(int index) const;
    Status AppendVertex(const Point3d& point);
    // InvalidInput unless the first three numbers name existing vertices and the fourth is 0
    // or names one.
    Status AppendFace(const std::array<int, 4>& vertices);
    Result<PolyfaceFace> FaceAt(int index) const;
    Handle VertexHandleAt(int index) const;
    Status SetVertexHandleAt(int index, Handle handle);
    Status SetFaceHandleAt(int index, Handle handle);
    Handle SeqEndHandle() const { return m_seqEndHandle; }
    Status SetSeqEndHandle(Handle handle);

    // NullExtents without vertices.
    Result<Extents3d> GeomExtents() const override;
    // Any matrix.
    Status TransformBy(const Matrix3d& m) override;
    // A 3D face per face, invisible edges kept.
    Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const override;

    // The POLYLINE record's fields (AcDbPolyFaceMesh: 70 64, 71 vertex count, 72 face count).
    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;
    // Vertex record: {100 AcDbVertex}, {100 AcDbPolyFaceMeshVertex}, 10, {70 192}.
    Status AppendVertexDxfFields(int index, CodedList& out) const;
    // Face record: {100 AcDbFaceRecord}, {10 origin}, {70 128}, 71-74 vertex numbers.
    Status AppendFaceDxfFields(int index, CodedList& out) const;
    // Appends the vertex or face a VERTEX record holds (face records carry AcDbFaceRecord).
    Status ReadVertexDxfFields(const DxfRecord& record);

private:
    PolyfaceMesh(const PolyfaceMesh&) = default;

    std::vector<Point3d> m_vertices;
    std::vector<Handle> m_vertexHandles;
    std::vector<PolyfaceFace> m_faces;
    Handle m_seqEndHandle;
};

}  // namespace host
