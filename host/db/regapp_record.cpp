// RegAppRecord: the record and its DXF fields.
#include "host/db/regapp_record.h"

#include "host/base/text.h"

namespace host {

RegAppRecord::RegAppRecord(std::wstring_view name)
{
    (void)SetName(name);
}

RegAppRecord::~RegAppRecord() = default;

const ClassInfo& RegAppRecord::Type()
{
    static const ClassInfo& info = ClassInfo::Register({L"AcDbRegAppTableRecord", L"APPID",
                                                        &SymbolRecord::Type(),
                                                        &CreateInstance<RegAppRecord>});
    return info;
}

std::unique_ptr<DbObject> RegAppRecord::Clone() const
{
    return std::unique_ptr<DbObject>(new RegAppRecord(*this));
}

Status RegAppRecord::OnErasing(bool erasing)
{
    if (erasing && EqualCaseless(Name(), L"ACAD"))
        return Status::Refused;
    return SymbolRecord::OnErasing(erasing);
}

void RegAppRecord::AppendDxfFields(CodedList& out) const
{
    SymbolRecord::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbRegAppTableRecord")});
    out.push_back({2, Name()});
    out.push_back({70, std::int16_t{0}});
}

}  // namespace host
