// Entities kept as their DXF groups: 3D solids, raster images and unknown types.
#include "host/db/entities/opaque_entity.h"

#include "host/db/dxf_record.h"
#include "host/geom/matrix.h"

#include <algorithm>

namespace host {

namespace {

// Carries entities as raw DXF groups: ReadDxfFields cuts off the common entity section and keeps
// the rest in m_groups, and AppendDxfFields writes that list after the base class's fields. The
// picture class works directly on the placement groups in the same list, while OpaqueEntity adds a
// type name and class fields beside it. Changes made through the setters and TransformBy first ask
// PrepareToModify and leave the data alone when it refuses.
bool IsPointCode(int code)
{
    return code >= 10 && code <= 18;
}

}  // namespace

KeptGroupsEntity::~KeptGroupsEntity() = default;

// The static reference registers the class once, on the first call, and asks for the parent's
// Type() while doing so. The creator is null because this class serves only as a base.
const ClassInfo& KeptGroupsEntity::Type()
{
    static const ClassInfo& info =
        ClassInfo::Register({L"KeptGroupsEntity", L"", &Entity::Type(), nullptr});
    return info;
}

Status KeptGroupsEntity::SetKeptGroups(CodedList groups)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_groups = std::move(groups);
    return Status::Ok;
}

Result<Extents3d> KeptGroupsEntity::GeomExtents() const
{
    Extents3d box;
    for (const CodedValue& group : m_groups) {
        if (!IsPointCode(group.code))
            continue;
        // A group with a point code but no point value is skipped.
        if (auto p = PointOf(group.value))
            box.AddPoint(*p);
    }
    if (!box.IsValid())
        return Status::NotApplicable;
    return box;
}

void KeptGroupsEntity::AppendDxfFields(CodedList& out) const
{
    // The common section has to come first, since ReadDxfFields looks for the kept groups behind
    // it.
    Entity::AppendDxfFields(out);
    out.insert(out.end(), m_groups.begin(), m_groups.end());
}

// With 100 AcDbEntity, 8, 100 AcDbCircle, 10, 40, the kept list starts at 100 AcDbCircle. When the
// base class fails to read, the earlier groups stay.
Status KeptGroupsEntity::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    const CodedList& groups = record.Groups();
    auto marker = std::find_if(groups.begin(), groups.end(), [](const CodedValue& g) {
        return g.code == 100 && TextOf(g.value) == std::wstring(L"AcDbEntity");
    });
    m_groups.clear();
    if (marker == groups.end()) {
        // Without an AcDbEntity marker, a record having some other marker is kept whole, common
        // codes included; one with no markers loses just the common codes.
        const bool anyMarker = std::any_of(groups.begin(), groups.end(),
                                           [](const CodedValue& g) { return g.code == 100; });
        for (const CodedValue& g : groups) {
            if (anyMarker || !IsCommonEntityCode(g.code))
                m_groups.push_back(g);
        }
        return Status::Ok;
    }
    auto rest =
        std::find_if(marker + 1, groups.end(), [](const CodedValue& g) { return g.code == 100; });
    // When no further marker follows, rest is the end and the kept list becomes empty.
    m_groups.assign(rest, groups.end());
    return Status::Ok;
}

RasterImage::~RasterImage() = default;

const ClassInfo& RasterImage::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbRasterImage", L"IMAGE", &KeptGroupsEntity::Type(), &CreateInstance<RasterImage>});
    return info;
}

std::unique_ptr<DbObject> RasterImage::Clone() const
{
    // The copy constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<DbObject>(new RasterImage(*this));
}

Result<Extents3d> RasterImage::GeomExtents() const
{
    const CodedValue* at = FindCode(m_groups, 10);
    const CodedValue* u = FindCode(m_groups, 11);
    const CodedValue* v = FindCode(m_groups, 12);
    const CodedValue* size = FindCode(m_groups, 13);
    if (at == nullptr || u == nullptr || v == nullptr || size == nullptr)
        return Status::NotApplicable;
    const Point3d origin = *PointOf(at->value);
    // One pixel's vector times the pixel count: a U vector of (0.5, 0, 0) and 200 pixels give an
    // edge 100 long.
    const Vector3d across = PointOf(u->value)->AsVector() * PointOf(size->value)->x;
    const Vector3d up = PointOf(v->value)->AsVector() * PointOf(size->value)->y;
    Extents3d box;
    for (const Point3d& p : {origin, origin + across, origin + up, origin + across + up})
        box.AddPoint(p);
    return box;
}

Status RasterImage::TransformBy(const Matrix3d& m)
{
    // Checked before PrepareToModify, so a picture without an insertion point is refused
    // untouched.
    if (FindCode(m_groups, 10) == nullptr)
        return Status::NotApplicable;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    for (CodedValue& group : m_groups) {
        auto p = PointOf(group.value);
        if (!p)
            continue;
        // The insertion point takes the whole matrix, the pixel vectors only its turning and
        // scaling; a pure move changes group 10 alone. The size in group 13 counts pixels and
        // stays as it is.
        if (group.code == 10)
            group.value = m * *p;
        else if (group.code == 11 || group.code == 12)
            group.value = Point3d::kOrigin + m * p->AsVector();
    }
    return Status::Ok;
}

OpaqueEntity::OpaqueEntity(std::wstring_view dxfTypeName) : m_typeName(dxfTypeName) {}

OpaqueEntity::~OpaqueEntity() = default;

const ClassInfo& OpaqueEntity::Type()
{
    // An instance made by this creator has an empty type name until SetDxfTypeName gives it one.
    static const ClassInfo& info = ClassInfo::Register(
        {L"OpaqueEntity", L"", &KeptGroupsEntity::Type(), &CreateInstance<OpaqueEntity>});
    return info;
}

std::unique_ptr<DbObject> OpaqueEntity::Clone() const
{
    return std::unique_ptr<DbObject>(new OpaqueEntity(*this));
}

Status OpaqueEntity::SetDxfTypeName(std::wstring_view name)
{
    if (name.empty())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_typeName = name;
    return Status::Ok;
}

// An empty list is accepted and stands for an entity without class fields.
Status OpaqueEntity::SetClassFields(CodedList fields)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_classFields = std::move(fields);
    return Status::Ok;
}

}  // namespace host
