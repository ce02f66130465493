// Heavy polylines: vertex list editing and the handles of their VERTEX and SEQEND records.
#include "host/db/entities/heavy_polyline.h"

#include "host/db/dxf_record.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"

namespace host {

// Edits a vertex list, a closed flag and a closing record handle, each public setter in the same
// order: check the arguments, if any, get PrepareToModify to agree, then change the member, so a
// refused call leaves these members as they were. Appended vertices, whether from a caller or from
// a DXF record, go through InsertVertexAt and so meet the same IsVertexAcceptable test.
// ForgetRecordHandles alone writes without PrepareToModify.
template <class VertexT>
HeavyPolyline<VertexT>::~HeavyPolyline() = default;

template <class VertexT>
Status HeavyPolyline<VertexT>::AppendVertex(const VertexT& vertex)
{
    return InsertVertexAt(NumVerts(), vertex);
}

template <class VertexT>
Status HeavyPolyline<VertexT>::InsertVertexAt(int index, const VertexT& vertex)
{
    // The index may equal NumVerts() here, unlike in IsIndexValid: with 3 vertices, 0 to 3 can be
    // inserted at, but only 0 to 2 replaced or removed.
    if (index < 0 || index > NumVerts() || !IsVertexAcceptable(vertex))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertices.insert(m_vertices.begin() + index, vertex);
    return Status::Ok;
}

template <class VertexT>
Status HeavyPolyline<VertexT>::SetVertexAt(int index, const VertexT& vertex)
{
    if (!IsIndexValid(index) || !IsVertexAcceptable(vertex))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // Replaces the whole vertex, its record handle included.
    m_vertices[index] = vertex;
    return Status::Ok;
}

template <class VertexT>
Status HeavyPolyline<VertexT>::RemoveVertexAt(int index)
{
    if (!IsIndexValid(index))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertices.erase(m_vertices.begin() + index);
    return Status::Ok;
}

template <class VertexT>
Status HeavyPolyline<VertexT>::SetClosed(bool closed)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_closed = closed;
    return Status::Ok;
}

template <class VertexT>
Status HeavyPolyline<VertexT>::SetSeqEndHandle(Handle handle)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_seqEndHandle = handle;
    return Status::Ok;
}

template <class VertexT>
void HeavyPolyline<VertexT>::ForgetRecordHandles()
{
    for (VertexT& v : m_vertices)
        v.handle = Handle();
    m_seqEndHandle = Handle();
}

template <class VertexT>
Status HeavyPolyline<VertexT>::AppendReadVertex(VertexT vertex, const DxfRecord& record)
{
    // Without a group 5 the vertex keeps the handle it came with; text that does not parse fails
    // before the list is touched.
    if (auto handle = record.Common().Text(5)) {
        auto parsed = Handle::FromText(*handle);
        if (!parsed)
            return Status::InvalidInput;
        vertex.handle = *parsed;
    }
    return AppendVertex(vertex);
}

// The member bodies are visible only in this file, so each vertex type needs its own instantiation
// here to link.
template class HeavyPolyline<Vertex2d>;
template class HeavyPolyline<Vertex3d>;

}  // namespace host
