// VERTEX records of 2D and 3D polylines and of polygon and polyface meshes.
#include "host/db/entities/vertex_records.h"

#include "host/db/entities/polyface_mesh.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"

namespace host {

int VertexRecordCount(const Entity& entity)
{
    if (const auto* p = Cast<Polyline2d>(&entity))
        return p->NumVerts();
    if (const auto* p = Cast<Polyline3d>(&entity))
        return p->NumVerts();
    if (const auto* m = Cast<PolygonMesh>(&entity))
        return m->MSize() * m->NSize();
    if (const auto* m = Cast<PolyfaceMesh>(&entity))
        return m->NumVertices() + m->NumFaces();
    return 0;
}

Handle VertexRecordHandle(const Entity& entity, int index)
{
    if (index < 0 || index >= VertexRecordCount(entity))
        return Handle();
    if (const auto* p = Cast<Polyline2d>(&entity))
        return p->Vertices()[index].handle;
    if (const auto* p = Cast<Polyline3d>(&entity))
        return p->Vertices()[index].handle;
    if (const auto* m = Cast<PolygonMesh>(&entity))
        return m->VertexHandleAt(index);
    if (const auto* m = Cast<PolyfaceMesh>(&entity)) {
        if (index < m->NumVertices())
            return m->VertexHandleAt(index);
        return m->FaceAt(index - m->NumVertices())->handle;
    }
    return Handle();
}

Status AppendVertexRecordFields(const Entity& entity, int index, CodedList& out)
{
    if (const auto* p = Cast<Polyline2d>(&entity))
        return p->AppendVertexDxfFields(index, out);
    if (const auto* p = Cast<Polyline3d>(&entity))
        return p->AppendVertexDxfFields(index, out);
    if (const auto* m = Cast<PolygonMesh>(&entity))
        return m->AppendVertexDxfFields(index, out);
    if (const auto* m = Cast<PolyfaceMesh>(&entity)) {
        if (index < m->NumVertices())
            return m->AppendVertexDxfFields(index, out);
        return m->AppendFaceDxfFields(index - m->NumVertices(), out);
    }
    return Status::NotApplicable;
}

Status ReadVertexRecordFields(Entity& entity, const DxfRecord& record)
{
    if (auto* p = Cast<Polyline2d>(&entity))
        return p->ReadVertexDxfFields(record);
    if (auto* p = Cast<Polyline3d>(&entity))
        return p->ReadVertexDxfFields(record);
    if (auto* m = Cast<PolygonMesh>(&entity))
        return m->ReadVertexDxfFields(record);
    if (auto* m = Cast<PolyfaceMesh>(&entity))
        return m->ReadVertexDxfFields(record);
    return Status::NotApplicable;
}

Handle SeqEndRecordHandle(const Entity& entity)
{
    if (const auto* p = Cast<Polyline2d>(&entity))
        return p->SeqEndHandle();
    if (const auto* p = Cast<Polyline3d>(&entity))
        return p->SeqEndHandle();
    if (const auto* m = Cast<PolygonMesh>(&entity))
        return m->SeqEndHandle();
    if (const auto* m = Cast<PolyfaceMesh>(&entity))
        return m->SeqEndHandle();
    return Handle();
}

Status SetSeqEndRecordHandle(Entity& entity, Handle handle)
{
    if (auto* p = Cast<Polyline2d>(&entity))
        return p->SetSeqEndHandle(handle);
    if (auto* p = Cast<Polyline3d>(&entity))
        return p->SetSeqEndHandle(handle);
    if (auto* m = Cast<PolygonMesh>(&entity))
        return m->SetSeqEndHandle(handle);
    if (auto* m = Cast<PolyfaceMesh>(&entity))
        return m->SetSeqEndHandle(handle);
    return Status::NotApplicable;
}

const ClassInfo& PolylineClassForFlags(int flags)
{
    // DXF POLYLINE flags: 8 3D polyline, 16 polygon mesh, 64 polyface mesh.
    if (flags & 64)
        return PolyfaceMesh::Type();
    if (flags & 16)
        return PolygonMesh::Type();
    if (flags & 8)
        return Polyline3d::Type();
    return Polyline2d::Type();
}

}  // namespace host
