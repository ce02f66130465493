// PolyfaceMesh: vertices and faces, extents, transformation, exploding into faces, and DXF
// fields of the POLYLINE record, the vertex records and the face records.
#include "host/db/entities/polyface_mesh.h"

#include <cstdlib>

#include "host/db/dxf_record.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/face.h"

namespace host {

namespace {

// Keeps a mesh as a vertex list plus faces that refer to the vertices by 1-based number, and turns
// both into DXF records or separate Face entities. A handle list runs parallel to the vertices,
// while a face carries its handle itself. Reading starts with ReadDxfFields, which empties the
// lists; ReadVertexDxfFields then adds one vertex or face per record. Vertices have to arrive
// before the faces that use them, because AppendFace checks the numbers against the vertices
// present. Explode relies on that check when it indexes the list.
constexpr int kPolyface = 64;
constexpr int kMeshVertex = 64;
constexpr int kFaceRecord = 128;

// Has three outcomes: without group 5 it returns nullopt and leaves bad untouched, so the caller
// must start it as false; text that does not parse sets bad; otherwise the handle comes back.
std::optional<Handle> ReadHandle(const DxfRecord& record, bool& bad)
{
    auto text = record.Common().Text(5);
    if (!text)
        return std::nullopt;
    auto parsed = Handle::FromText(*text);
    bad = !parsed;
    return parsed;
}

}  // namespace

PolyfaceMesh::~PolyfaceMesh() = default;

const ClassInfo& PolyfaceMesh::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbPolyFaceMesh", L"POLYLINE", &Entity::Type(), &CreateInstance<PolyfaceMesh>});
    return info;
}

std::unique_ptr<DbObject> PolyfaceMesh::Clone() const
{
    auto copy = std::unique_ptr<PolyfaceMesh>(new PolyfaceMesh(*this));
    // Handles name the records of the source mesh, so the copy starts with null ones. The list is
    // refilled, not emptied, because VertexHandleAt checks its index against the vertex count and
    // then reads this list.
    copy->m_vertexHandles.assign(copy->m_vertices.size(), Handle());
    for (PolyfaceFace& f : copy->m_faces)
        f.handle = Handle();
    copy->m_seqEndHandle = Handle();
    return copy;
}

Result<Point3d> PolyfaceMesh::VertexAt(int index) const
{
    if (index < 0 || index >= NumVertices())
        return Status::InvalidInput;
    return m_vertices[index];
}

Status PolyfaceMesh::AppendVertex(const Point3d& point)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertices.push_back(point);
    // Grows together with m_vertices so that one index serves both lists.
    m_vertexHandles.push_back(Handle());
    return Status::Ok;
}

Status PolyfaceMesh::AppendFace(const std::array<int, 4>& vertices)
{
    for (int i = 0; i < 4; ++i) {
        const int number = std::abs(vertices[i]);
        // The sign marks an invisible edge, so the absolute value is checked. With four vertices
        // {1, -2, 3, 0} passes, {1, 2, 5, 0} fails because there is no fifth vertex, and {1, 2, 0,
        // 3} fails because 0 is accepted for the fourth corner alone.
        if ((i < 3 || number != 0) && (number < 1 || number > NumVertices()))
            return Status::InvalidInput;
    }
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_faces.push_back(PolyfaceFace{vertices, Handle()});
    return Status::Ok;
}

Result<PolyfaceFace> PolyfaceMesh::FaceAt(int index) const
{
    if (index < 0 || index >= NumFaces())
        return Status::InvalidInput;
    return m_faces[index];
}

Handle PolyfaceMesh::VertexHandleAt(int index) const
{
    return index >= 0 && index < NumVertices() ? m_vertexHandles[index] : Handle();
}

Status PolyfaceMesh::SetVertexHandleAt(int index, Handle handle)
{
    if (index < 0 || index >= NumVertices())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertexHandles[index] = handle;
    return Status::Ok;
}

Status PolyfaceMesh::SetFaceHandleAt(int index, Handle handle)
{
    if (index < 0 || index >= NumFaces())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_faces[index].handle = handle;
    return Status::Ok;
}

Status PolyfaceMesh::SetSeqEndHandle(Handle handle)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_seqEndHandle = handle;
    return Status::Ok;
}

Result<Extents3d> PolyfaceMesh::GeomExtents() const
{
    return geometry::PointsExtents(m_vertices);
}

Status PolyfaceMesh::TransformBy(const Matrix3d& m)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    geometry::TransformPoints(m, m_vertices);
    return Status::Ok;
}

Status PolyfaceMesh::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    for (const PolyfaceFace& f : m_faces) {
        Point3d corners[4];
        const int used = f.vertices[3] == 0 ? 3 : 4;
        // Drops the sign and shifts to 0-based: the number -3 reads m_vertices[2].
        for (int i = 0; i < used; ++i)
            corners[i] = m_vertices[std::abs(f.vertices[i]) - 1];
        // Face takes four corners, so a triangle repeats its third one.
        if (used == 3)
            corners[3] = corners[2];
        auto face = std::make_unique<Face>(corners[0], corners[1], corners[2], corners[3]);
        for (int i = 0; i < used; ++i) {
            // In a triangle the repeated corner gives edge 2 no length, and the side back to the
            // first corner becomes edge 3. So {1, 2, -3, 0} hides edge 3, while {1, 2, -3, 4}
            // hides edge 2.
            if (f.vertices[i] < 0)
                (void)face->SetEdgeVisibleAt(i == used - 1 ? 3 : i, false);
        }
        geometry::CopyEntityProperties(*this, *face);
        parts.push_back(std::move(face));
    }
    return Status::Ok;
}

void PolyfaceMesh::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbPolyFaceMesh")});
    out.push_back({66, std::int16_t{1}});
    out.push_back({10, Point3d()});
    out.push_back({70, static_cast<std::int16_t>(kPolyface)});
    out.push_back({71, static_cast<std::int16_t>(m_vertices.size())});
    out.push_back({72, static_cast<std::int16_t>(m_faces.size())});
}

Status PolyfaceMesh::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    // Counts in groups 71 and 72 are only announcements: the records that follow decide.
    m_vertices.clear();
    m_vertexHandles.clear();
    m_faces.clear();
    return Status::Ok;
}

Status PolyfaceMesh::AppendVertexDxfFields(int index, CodedList& out) const
{
    if (index < 0 || index >= NumVertices())
        return Status::InvalidInput;
    out.push_back({100, std::wstring(L"AcDbVertex")});
    out.push_back({100, std::wstring(L"AcDbPolyFaceMeshVertex")});
    out.push_back({10, m_vertices[index]});
    // 64 and 128 together give 192; a face record carries 128 alone.
    out.push_back({70, static_cast<std::int16_t>(kMeshVertex | kFaceRecord)});
    return Status::Ok;
}

Status PolyfaceMesh::AppendFaceDxfFields(int index, CodedList& out) const
{
    if (index < 0 || index >= NumFaces())
        return Status::InvalidInput;
    const PolyfaceFace& f = m_faces[index];
    out.push_back({100, std::wstring(L"AcDbFaceRecord")});
    out.push_back({10, Point3d()});
    out.push_back({70, static_cast<std::int16_t>(kFaceRecord)});
    for (int i = 0; i < 4; ++i) {
        // A zero fourth corner is left out instead of written as group 74; ReadVertexDxfFields
        // puts the 0 back for a missing group.
        if (i < 3 || f.vertices[i] != 0)
            out.push_back({71 + i, static_cast<std::int16_t>(f.vertices[i])});
    }
    return Status::Ok;
}

Status PolyfaceMesh::ReadVertexDxfFields(const DxfRecord& record)
{
    bool badHandle = false;
    const Handle handle = ReadHandle(record, badHandle).value_or(Handle());
    // Checked before anything is appended, so a record with an unreadable handle adds neither a
    // vertex nor a face.
    if (badHandle)
        return Status::InvalidInput;
    DxfSection face = record.Section(L"AcDbFaceRecord");
    // The section marker and group 71 decide that this is a face; the flags in group 70 are not
    // consulted.
    if (face.IsPresent() && face.Int(71)) {
        std::array<int, 4> numbers{};
        for (int i = 0; i < 4; ++i)
            numbers[i] = face.Int(71 + i).value_or(0);
        if (Status s = AppendFace(numbers); s != Status::Ok)
            return s;
        // AppendFace stores a null handle, so the record's own is filled in once the face is known
        // to be the last element.
        m_faces.back().handle = handle;
        return Status::Ok;
    }
    DxfSection vertex = record.Section(L"AcDbPolyFaceMeshVertex");
    // Falls back to the general vertex section when the specific one is absent. If no point is
    // found either, the vertex lands on the origin and still takes its number, so later face
    // numbers do not shift.
    if (!vertex.IsPresent())
        vertex = record.Section(L"AcDbVertex");
    if (Status s = AppendVertex(vertex.Point(10).value_or(Point3d())); s != Status::Ok)
        return s;
    m_vertexHandles.back() = handle;
    return Status::Ok;
}

}  // namespace host
