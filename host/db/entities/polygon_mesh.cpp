// PolygonMesh: the vertex grid, extents, transformation, exploding into faces and DXF fields.
#include "host/db/entities/polygon_mesh.h"

#include "host/db/dxf_fields.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/curve_support.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/face.h"

namespace host {

namespace {

// Keeps a grid of vertices in one flat row-major list, with a parallel list of record handles, and
// converts it to DXF records or one Face per cell. Set replaces the whole grid at once. Reading
// works in steps: ReadDxfFields takes sizes and flags and empties both lists, then
// ReadVertexDxfFields fills them one record at a time until the product of the sizes is reached.
// In between, the lists are shorter than the sizes announce, which is why Explode compares the two
// before it starts.
constexpr int kClosedM = 1;
constexpr int kMesh = 16;
constexpr int kClosedN = 32;
constexpr int kPolygonMeshVertex = 64;

}  // namespace

PolygonMesh::~PolygonMesh() = default;

const ClassInfo& PolygonMesh::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbPolygonMesh", L"POLYLINE", &Entity::Type(), &CreateInstance<PolygonMesh>});
    return info;
}

std::unique_ptr<DbObject> PolygonMesh::Clone() const
{
    auto copy = std::unique_ptr<PolygonMesh>(new PolygonMesh(*this));
    // The copy has no records of its own yet, so it gets one null handle per vertex and a null end
    // handle.
    copy->m_handles.assign(copy->m_points.size(), Handle());
    copy->m_seqEndHandle = Handle();
    return copy;
}

Status PolygonMesh::Set(int mSize, int nSize, const std::vector<Point3d>& points, bool closedM,
                        bool closedN)
{
    // The sizes are tested first, so no negative number reaches the cast, and the product is
    // formed as size_t instead of int.
    if (mSize < 2 || nSize < 2 || points.size() != static_cast<std::size_t>(mSize) * nSize)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_mSize = mSize;
    m_nSize = nSize;
    m_points = points;
    // New points have no records, so earlier handles are dropped even when the grid keeps its
    // size.
    m_handles.assign(points.size(), Handle());
    m_closedM = closedM;
    m_closedN = closedN;
    return Status::Ok;
}

Result<Point3d> PolygonMesh::VertexAt(int m, int n) const
{
    if (m < 0 || n < 0 || m >= m_mSize || n >= m_nSize)
        return Status::InvalidInput;
    // With nSize 4, vertex (1, 2) is element 1 * 4 + 2 = 6.
    return m_points[static_cast<std::size_t>(m) * m_nSize + n];
}

Status PolygonMesh::SetVertexAt(int m, int n, const Point3d& point)
{
    if (m < 0 || n < 0 || m >= m_mSize || n >= m_nSize)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_points[static_cast<std::size_t>(m) * m_nSize + n] = point;
    return Status::Ok;
}

Status PolygonMesh::SetSurfaceType(SurfaceType type)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_surfaceType = type;
    return Status::Ok;
}

Handle PolygonMesh::VertexHandleAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_handles.size()) ? m_handles[index] : Handle();
}

Status PolygonMesh::SetVertexHandleAt(int index, Handle handle)
{
    if (index < 0 || index >= static_cast<int>(m_handles.size()))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_handles[index] = handle;
    return Status::Ok;
}

Status PolygonMesh::SetSeqEndHandle(Handle handle)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_seqEndHandle = handle;
    return Status::Ok;
}

Result<Extents3d> PolygonMesh::GeomExtents() const
{
    return geometry::PointsExtents(m_points);
}

Status PolygonMesh::TransformBy(const Matrix3d& m)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    geometry::TransformPoints(m, m_points);
    return Status::Ok;
}

Status PolygonMesh::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    // Without this test a mesh whose vertex records have not all been read would be indexed past
    // the end of m_points.
    if (m_points.size() != static_cast<std::size_t>(m_mSize) * m_nSize || m_mSize < 2)
        return Status::InvalidInput;
    // A closed direction has as many cells as vertices, an open one has one fewer. A 4 x 3 grid
    // gives 3 * 2 = 6 faces when open and 4 * 2 = 8 when closed in M.
    const int mCells = m_closedM ? m_mSize : m_mSize - 1;
    const int nCells = m_closedN ? m_nSize : m_nSize - 1;
    // The remainder wraps the last cell of a closed direction: with four rows, row 4 reads row 0.
    // It also keeps both indices inside the grid, so the result can be dereferenced without a
    // test.
    auto at = [&](int m, int n) { return *VertexAt(m % m_mSize, n % m_nSize); };
    for (int m = 0; m < mCells; ++m) {
        for (int n = 0; n < nCells; ++n) {
            // The corners go round the cell; taking them row by row would make the face cross
            // itself.
            auto face = std::make_unique<Face>(at(m, n), at(m, n + 1), at(m + 1, n + 1),
                                               at(m + 1, n));
            geometry::CopyEntityProperties(*this, *face);
            parts.push_back(std::move(face));
        }
    }
    return Status::Ok;
}

template <>
struct DxfFields<PolygonMesh> {
    using SurfaceType = PolygonMesh::SurfaceType;

    // A mesh size below 0 is refused.
    static bool SetSize(int& member, std::int32_t size)
    {
        // A negative size turned into size_t would make the limit in ReadVertexDxfFields enormous.
        // Zero is accepted and yields a grid that takes no vertices.
        if (size < 0)
            return false;
        member = size;
        return true;
    }

    static constexpr auto kTable = dxf_fields::Table<PolygonMesh>(
        L"AcDbPolygonMesh",
        // Announces the VERTEX records that follow (older readers need it).
        dxf_fields::Fixed16(66, 1), dxf_fields::FixedPoint(10, Point3d()),
        dxf_fields::Int16(
            70,
            [](const PolygonMesh& m) {
                // Bit 16 is written for every mesh; one closed in both directions gives 16 + 1 +
                // 32 = 49. Reading picks out the two closed bits and ignores the rest.
                return kMesh | (m.m_closedM ? kClosedM : 0) | (m.m_closedN ? kClosedN : 0);
            },
            [](PolygonMesh& m, std::int32_t flags) {
                m.m_closedM = (flags & kClosedM) != 0;
                m.m_closedN = (flags & kClosedN) != 0;
                return true;
            }),
        dxf_fields::Int16(
            71, [](const PolygonMesh& m) { return m.m_mSize; },
            [](PolygonMesh& m, std::int32_t size) { return SetSize(m.m_mSize, size); }),
        dxf_fields::Int16(
            72, [](const PolygonMesh& m) { return m.m_nSize; },
            [](PolygonMesh& m, std::int32_t size) { return SetSize(m.m_nSize, size); }),
        dxf_fields::Int16(73, &PolygonMesh::m_mDensity),
        dxf_fields::Int16(74, &PolygonMesh::m_nDensity),
        dxf_fields::Int16(
            75, [](const PolygonMesh& m) { return m.m_surfaceType; },
            [](PolygonMesh& m, std::int32_t surface) {
                // Tested before the cast so that a number without an enumerator does not become a
                // SurfaceType.
                if (surface != 0 && surface != 5 && surface != 6 && surface != 8)
                    return false;
                m.m_surfaceType = static_cast<SurfaceType>(surface);
                return true;
            }));
};

void PolygonMesh::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    DxfFields<PolygonMesh>::kTable.Append(*this, out);
}

Status PolygonMesh::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    if (Status s = DxfFields<PolygonMesh>::kTable.Read(*this, record); s != Status::Ok)
        return s;
    // The vertices follow in their own records.
    m_points.clear();
    // Cleared with the points to keep the lists equally long. The sizes just read stay, as they
    // limit how many vertex records are accepted.
    m_handles.clear();
    return Status::Ok;
}

Status PolygonMesh::AppendVertexDxfFields(int index, CodedList& out) const
{
    if (index < 0 || index >= static_cast<int>(m_points.size()))
        return Status::InvalidInput;
    out.push_back({100, std::wstring(L"AcDbVertex")});
    out.push_back({100, std::wstring(L"AcDbPolygonMeshVertex")});
    out.push_back({10, m_points[index]});
    out.push_back({70, static_cast<std::int16_t>(kPolygonMeshVertex)});
    return Status::Ok;
}

Status PolygonMesh::ReadVertexDxfFields(const DxfRecord& record)
{
    // Needs the sizes from ReadDxfFields: a 3 x 2 mesh takes six records and refuses the seventh.
    if (m_points.size() >= static_cast<std::size_t>(m_mSize) * m_nSize)
        return Status::InvalidInput;
    DxfSection section = record.Section(L"AcDbPolygonMeshVertex");
    if (!section.IsPresent())
        section = record.Section(L"AcDbVertex");
    Handle handle;
    // A record without group 5 keeps the null handle. One with unreadable text is refused here,
    // before either list has grown.
    if (auto text = record.Common().Text(5)) {
        auto parsed = Handle::FromText(*text);
        if (!parsed)
            return Status::InvalidInput;
        handle = *parsed;
    }
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    // A missing group 10 becomes the default point, so the vertices after it keep their places in
    // the grid.
    m_points.push_back(section.Point(10).value_or(Point3d()));
    m_handles.push_back(handle);
    return Status::Ok;
}

}  // namespace host
