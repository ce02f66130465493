// Face: corners, edge visibility, extents, transformation and DXF fields.
#include "host/db/entities/face.h"

#include "host/db/dxf_fields.h"
#include "host/geom/matrix.h"

namespace host {

Face::Face(const Point3d& p0, const Point3d& p1, const Point3d& p2, const Point3d& p3)
    : FourCornerEntity(p0, p1, p2, p3)
{
}

Face::~Face() = default;

const ClassInfo& Face::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbFace", L"3DFACE", &Entity::Type(), &CreateInstance<Face>});
    return info;
}

std::unique_ptr<DbObject> Face::Clone() const
{
    return std::unique_ptr<DbObject>(new Face(*this));
}

bool Face::IsEdgeVisibleAt(int index) const
{
    return index >= 0 && index <= 3 && (m_invisibleEdges & (1 << index)) == 0;
}

Status Face::SetEdgeVisibleAt(int index, bool visible)
{
    if (index < 0 || index > 3)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    if (visible)
        m_invisibleEdges &= ~(1 << index);
    else
        m_invisibleEdges |= 1 << index;
    return Status::Ok;
}

Result<Extents3d> Face::GeomExtents() const
{
    Extents3d box;
    for (const Point3d& p : m_corners)
        box.AddPoint(p);
    return box;
}

Status Face::TransformBy(const Matrix3d& m)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    for (Point3d& p : m_corners)
        p = m * p;
    return Status::Ok;
}

template <>
struct DxfFields<Face> {
    static constexpr auto kTable = dxf_fields::Table<Face>(
        L"AcDbFace",
        dxf_fields::Groups([](const Face& f, CodedList& out) { f.AppendCorners(out); },
                           [](Face& f, const DxfSection& section) {
                               f.ReadCorners(section);
                               return Status::Ok;
                           }),
        dxf_fields::Int16(
            70, [](const Face& f) { return f.m_invisibleEdges; },
            [](Face& f, std::int32_t flags) {
                if (flags < 0 || flags > 15)
                    return false;
                f.m_invisibleEdges = flags;
                return true;
            })
            .WrittenUnless(0));
};

void Face::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    DxfFields<Face>::kTable.Append(*this, out);
}

Status Face::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<Face>::kTable.Read(*this, record);
}

}  // namespace host
