// What 2D and 3D polylines in the heavy form share: the vertex list, each vertex keeping the
// handle of its VERTEX record, the closed flag and the handle of the closing SEQEND record.
#pragma once

#include <vector>

#include "host/db/curve.h"
#include "host/db/ids.h"
#include "host/export.h"

namespace host {

template <class VertexT>
class HOST_API HeavyPolyline : public Curve {
public:
    ~HeavyPolyline() override;

    const std::vector<VertexT>& Vertices() const { return m_vertices; }
    int NumVerts() const { return static_cast<int>(m_vertices.size()); }
    Status AppendVertex(const VertexT& vertex);
    // Inserts before index (NumVerts() appends); InvalidInput out of range.
    Status InsertVertexAt(int index, const VertexT& vertex);
    Status SetVertexAt(int index, const VertexT& vertex);
    Status RemoveVertexAt(int index);
    bool IsClosed() const override { return m_closed; }
    Status SetClosed(bool closed);
    Handle SeqEndHandle() const { return m_seqEndHandle; }
    Status SetSeqEndHandle(Handle handle);

protected:
    HeavyPolyline() = default;
    HeavyPolyline(const HeavyPolyline&) = default;

    bool IsIndexValid(int index) const { return index >= 0 && index < NumVerts(); }
    // Whether a vertex may join the list; InvalidInput otherwise.
    virtual bool IsVertexAcceptable(const VertexT&) const { return true; }
    // For a copy: it is a new set of records.
    void ForgetRecordHandles();
    // Appends the vertex read from a VERTEX record, with the record's handle (group 5).
    Status AppendReadVertex(VertexT vertex, const DxfRecord& record);

    std::vector<VertexT> m_vertices;
    bool m_closed = false;
    Handle m_seqEndHandle;
};

}  // namespace host
