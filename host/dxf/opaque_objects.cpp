// Opaque entities and objects.
#include "host/dxf/opaque_objects.h"

#include "host/db/dxf_record.h"

#include <algorithm>

namespace host::dxf {

OpaqueObject::~OpaqueObject() = default;

const ClassInfo& OpaqueObject::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"OpaqueObject", L"", &DbObject::Type(), &CreateInstance<OpaqueObject>});
    return info;
}

std::unique_ptr<DbObject> OpaqueObject::Clone() const
{
    return std::unique_ptr<DbObject>(new OpaqueObject(*this));
}

void OpaqueObject::AppendDxfFields(CodedList& out) const
{
    out.insert(out.end(), m_groups.begin(), m_groups.end());
}

Status OpaqueObject::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    m_groups = record.Groups();
    return Status::Ok;
}

OpaqueEntity::~OpaqueEntity() = default;

const ClassInfo& OpaqueEntity::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"OpaqueEntity", L"", &Entity::Type(), &CreateInstance<OpaqueEntity>});
    return info;
}

std::unique_ptr<DbObject> OpaqueEntity::Clone() const
{
    return std::unique_ptr<DbObject>(new OpaqueEntity(*this));
}

void OpaqueEntity::AppendAllFields(CodedList& out) const
{
    Entity::AppendDxfFields(out);
    out.insert(out.end(), m_groups.begin(), m_groups.end());
}

void OpaqueEntity::AppendDxfFields(CodedList& out) const
{
    AppendAllFields(out);
}

Status OpaqueEntity::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = Entity::ReadDxfFields(record); s != Status::Ok)
        return s;
    // Keep what follows the common section: the type's own subclass sections.
    const CodedList& groups = record.Groups();
    std::size_t first = groups.size();
    bool anyMarker = false;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].code != 100)
            continue;
        anyMarker = true;
        const auto marker = TextOf(groups[i].value);
        if (!marker || *marker != L"AcDbEntity") {
            first = i;
            break;
        }
    }
    if (!anyMarker) {
        // An older file without markers: keep everything the common section does not hold.
        static constexpr int kCommon[] = {8, 6, 62, 420, 370, 48, 60, 67};
        m_groups.clear();
        for (const CodedValue& g : groups) {
            if (std::find(std::begin(kCommon), std::end(kCommon), g.code) == std::end(kCommon))
                m_groups.push_back(g);
        }
        return Status::Ok;
    }
    m_groups.assign(groups.begin() + static_cast<std::ptrdiff_t>(first), groups.end());
    return Status::Ok;
}

}  // namespace host::dxf
