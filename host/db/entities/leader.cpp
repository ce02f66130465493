// Leader: vertices, arrowhead, annotation, DIM* overrides, and the LEADER groups.
#include "host/db/entities/leader.h"

#include "host/db/detail/database_impl.h"
#include "host/db/dxf_fields.h"
#include "host/db/dxf_record.h"
#include "host/db/entities/arrowhead.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dim_var_overrides.h"
#include "host/db/entities/entity_geometry.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/open.h"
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

double Leader::ArrowSize() const
{
    return RealOf(DimVar(L"DIMASZ").value_or(Value())).value_or(0.0);
}

Status Leader::SetArrowSize(double size)
{
    if (size < 0)
        return Status::InvalidInput;
    return SetDimVar(L"DIMASZ", size);
}

double Leader::Gap() const
{
    return RealOf(DimVar(L"DIMGAP").value_or(Value())).value_or(0.0);
}

Status Leader::SetGap(double gap)
{
    return SetDimVar(L"DIMGAP", gap);
}

Status Leader::Evaluate()
{
    if (m_annotationId.IsNull() || m_vertices.empty())
        return Status::Ok;
    Point3d end;
    {
        auto text = OpenForRead<MText>(m_annotationId);
        if (!text) {
            if (text.status() == Status::WrongKind)
                return Status::Ok;  // blocks and tolerances keep the leader as drawn
            return text.status();
        }
        const int column = (static_cast<int>(text->Attachment()) - 1) % 3;  // 0 left, 2 right
        const double gap = Gap() * RealOf(DimVar(L"DIMSCALE").value_or(Value())).value_or(1.0);
        const double side = column == 2 ? gap : -gap;
        end = text->Location() + text->Direction() * side;
    }
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_vertices.back() = end;
    return Status::Ok;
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

template <>
struct DxfFields<Leader> {
    static constexpr auto kTable = dxf_fields::Table<Leader>(
        L"AcDbLeader",
        dxf_fields::Text(
            3,
            [](const Leader& l) {
                const std::wstring name = l.DimStyleName();
                return name.empty() ? std::wstring(L"Standard") : name;
            },
            [](Leader& l, const std::wstring& name) {
                l.m_dimStyleId = records::IdOf(l.GetDatabase(), DatabaseRoot::DimStyleTable, name);
                l.m_dimStyleName = l.m_dimStyleId.IsNull() ? name : std::wstring();
                return true;
            }),
        dxf_fields::Bool(71, &Leader::m_arrowHead), dxf_fields::Bool(72, &Leader::m_splined),
        dxf_fields::Int16(73, &Leader::m_annotationKind),
        // The vertex count, then the vertices in order; a count that does not match them
        // fails the read.
        dxf_fields::Groups(
            [](const Leader& l, CodedList& out) {
                out.push_back({76, static_cast<std::int16_t>(l.m_vertices.size())});
                for (const Point3d& p : l.m_vertices)
                    out.push_back({10, p});
            },
            [](Leader& l, const DxfSection& section) {
                if (section.Find(10) == nullptr)
                    return Status::Ok;
                l.m_vertices.clear();
                for (const CodedValue& group : section) {
                    if (group.code == 10) {
                        if (auto p = PointOf(group.value))
                            l.m_vertices.push_back(*p);
                    }
                }
                if (auto count = section.Int(76);
                    count && *count != static_cast<int>(l.m_vertices.size()))
                    return Status::InvalidInput;
                return Status::Ok;
            }),
        dxf_fields::Id(340, &Leader::m_annotationId)
            .WrittenWhen([](const Leader& l) { return !l.m_annotationId.IsNull(); }),
        dxf_fields::Normal(210, &Leader::m_normal));
};

void Leader::AppendDxfFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    DxfFields<Leader>::kTable.Append(*this, out);
}

Status Leader::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    return DxfFields<Leader>::kTable.Read(*this, record);
}

}  // namespace host
