// Leader: vertices, arrowhead, annotation, DIM* overrides, and the LEADER groups.
#include "host/db/entities/leader.h"

#include "host/db/detail/database_impl.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/arrowhead.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dim_var_overrides.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/line.h"
#include "host/db/entities/record_names.h"

namespace host {

Leader::Leader(std::vector<Point3d> vertices, ObjectId dimStyle)
    : m_vertices(std::move(vertices)), m_dimStyleId(dimStyle)
{
}

Leader::~Leader() = default;

const ClassInfo& Leader::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"AcDbLeader", L"LEADER", &Entity::Type(), &CreateInstance<Leader>});
    return info;
}

std::unique_ptr<DbObject> Leader::Clone() const
{
    return std::unique_ptr<DbObject>(new Leader(*this));
}

Result<Point3d> Leader::VertexAt(int index) const
{
    if (index < 0 || index >= NumVertices())
        return Status::InvalidInput;
    return m_vertices[static_cast<std::size_t>(index)];
}

Status Leader::SetVertexAt(int index, const Point3d& p)
{
    if (index < 0 || index >= NumVertices())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertices[static_cast<std::size_t>(index)] = p;
    return Status::Ok;
}

Status Leader::AppendVertex(const Point3d& p)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertices.push_back(p);
    return Status::Ok;
}

Status Leader::RemoveLastVertex()
{
    if (m_vertices.size() < 2)
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertices.pop_back();
    return Status::Ok;
}

Status Leader::SetArrowHead(bool on)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_arrowHead = on;
    return Status::Ok;
}

Status Leader::SetSplined(bool on)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_splined = on;
    return Status::Ok;
}

Status Leader::AttachAnnotation(ObjectId annotation)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_annotationId = annotation;
    const TypedObject* target = detail::PeekObject(annotation);
    if (annotation.IsNull())
        m_annotationKind = 3;
    else if (Cast<BlockReference>(target) != nullptr)
        m_annotationKind = 2;
    else
        m_annotationKind = 0;  // a text (the usual case, also when not known yet)
    return Status::Ok;
}

Status Leader::SetDimStyleId(ObjectId style)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_dimStyleId = style;
    m_dimStyleName.clear();
    return Status::Ok;
}

std::wstring Leader::DimStyleName() const
{
    return m_dimStyleId.IsNull() ? m_dimStyleName : records::NameOf(m_dimStyleId);
}

Status Leader::SetNormal(const Vector3d& normal)
{
    if (normal.IsZeroLength())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_normal = normal.Normal();
    return Status::Ok;
}

std::optional<Value> Leader::DimVar(std::wstring_view name) const
{
    return dimvars::Lookup(*this, m_dimStyleId, name);
}

Status Leader::SetDimVar(std::wstring_view name, const Value& value)
{
    return dimvars::Set(*this, name, value);
}

Status Leader::RemoveDimVar(std::wstring_view name)
{
    return dimvars::Remove(*this, name);
}

Result<Extents3d> Leader::GeomExtents() const
{
    return geometry::PointsExtents(m_vertices);
}

Status Leader::TransformBy(const Matrix3d& m)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    geometry::TransformPoints(m, m_vertices);
    double thickness = 0.0;
    geometry::TransformNormalAndThickness(m, m_normal, thickness);
    return Status::Ok;
}

Status Leader::Explode(std::vector<std::unique_ptr<Entity>>& parts) const
{
    std::vector<std::unique_ptr<Entity>> pieces;
    for (std::size_t i = 1; i < m_vertices.size(); ++i) {
        if (!m_vertices[i - 1].IsEqualTo(m_vertices[i]))
            pieces.push_back(std::make_unique<Line>(m_vertices[i - 1], m_vertices[i]));
    }
    if (m_arrowHead && m_vertices.size() >= 2) {
        const double size = RealOf(DimVar(L"DIMASZ").value_or(Value())).value_or(0.0) *
                            RealOf(DimVar(L"DIMSCALE").value_or(Value())).value_or(1.0);
        arrowhead::Append(pieces, GetDatabase(), DimVar(L"DIMLDRBLK").value_or(Value()),
                          m_vertices[0], m_vertices[0] - m_vertices[1], m_normal, size);
    }
    for (auto& piece : pieces) {
        (void)piece->SetLayer(Layer());
        (void)piece->SetColor(GetColor());
        parts.push_back(std::move(piece));
    }
    return Status::Ok;
}

void Leader::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbLeader")});
    out.push_back({3, DimStyleName().empty() ? std::wstring(L"Standard") : DimStyleName()});
    out.push_back({71, static_cast<std::int16_t>(m_arrowHead)});
    out.push_back({72, static_cast<std::int16_t>(m_splined)});
    out.push_back({73, m_annotationKind});
    out.push_back({76, static_cast<std::int16_t>(m_vertices.size())});
    for (const Point3d& p : m_vertices)
        out.push_back({10, p});
    if (!m_annotationId.IsNull())
        out.push_back({340, m_annotationId});
    out.push_back({210, Point3d(m_normal.x, m_normal.y, m_normal.z)});
}

Status Leader::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbLeader");
    if (auto name = section.Text(3)) {
        m_dimStyleId = records::IdOf(GetDatabase(), DatabaseRoot::DimStyleTable, *name);
        m_dimStyleName = m_dimStyleId.IsNull() ? *name : std::wstring();
    }
    if (auto arrow = section.Int(71))
        m_arrowHead = *arrow != 0;
    if (auto path = section.Int(72))
        m_splined = *path != 0;
    if (auto kind = section.Int(73))
        m_annotationKind = static_cast<std::int16_t>(*kind);
    if (section.Find(10) != nullptr) {
        m_vertices.clear();
        for (const CodedValue& group : section) {
            if (group.code == 10) {
                if (auto p = PointOf(group.value))
                    m_vertices.push_back(*p);
            }
        }
        if (auto count = section.Int(76); count && *count != static_cast<int>(m_vertices.size()))
            return Status::InvalidInput;
    }
    if (auto annotation = section.Id(340))
        m_annotationId = *annotation;
    if (auto n = section.Point(210)) {
        if (!geometry::ReadNormal(*n, m_normal))
            return Status::InvalidInput;
    }
    return Status::Ok;
}

}  // namespace host
