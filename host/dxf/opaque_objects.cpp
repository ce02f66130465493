// Opaque objects.
#include "host/dxf/opaque_objects.h"

#include "host/db/dxf_record.h"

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
    // The copy constructor is private, which std::make_unique could not reach, hence the plain
    // new. The copy takes the record type and class fields along with the groups.
    return std::unique_ptr<DbObject>(new OpaqueObject(*this));
}

void OpaqueObject::AppendDxfFields(CodedList& out) const
{
    out.insert(out.end(), m_groups.begin(), m_groups.end());
}

Status OpaqueObject::ReadDxfFields(const DxfRecord& record)
{
    // A failure in the base returns before m_groups is touched.
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    m_groups = record.Groups();
    return Status::Ok;
}

}  // namespace host::dxf
