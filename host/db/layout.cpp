// Layout: name, tab order, block record and DXF fields.
#include "host/db/layout.h"

#include "host/db/dxf_record.h"

namespace host {

Layout::Layout(std::wstring_view name, int tabOrder) : m_name(name), m_tabOrder(tabOrder) {}

Layout::~Layout() = default;

const ClassInfo& Layout::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbLayout", L"LAYOUT", &DbObject::Type(), &CreateInstance<Layout>});
    return info;
}

std::unique_ptr<DbObject> Layout::Clone() const
{
    return std::unique_ptr<DbObject>(new Layout(*this));
}

Status Layout::SetLayoutName(std::wstring_view name)
{
    if (name.empty())
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_name = name;
    return Status::Ok;
}

Status Layout::SetTabOrder(int order)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_tabOrder = order;
    return Status::Ok;
}

Status Layout::SetBlockRecordId(ObjectId block)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_blockRecord = block;
    return Status::Ok;
}

void Layout::AppendDxfFields(CodedList& out) const
{
    DbObject::AppendDxfFields(out);
    // The plot settings a layout carries; ours are the defaults.
    out.push_back({100, std::wstring(L"AcDbPlotSettings")});
    out.push_back({1, std::wstring()});
    out.push_back({70, std::int16_t{0}});
    out.push_back({100, std::wstring(L"AcDbLayout")});
    out.push_back({1, m_name});
    out.push_back({70, std::int16_t{1}});
    out.push_back({71, static_cast<std::int16_t>(m_tabOrder)});
    out.push_back({330, m_blockRecord});
}

Status Layout::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbLayout");
    if (auto name = section.Text(1); name && !name->empty())
        m_name = *name;
    if (auto order = section.Int(71))
        m_tabOrder = *order;
    if (auto block = section.Id(330))
        m_blockRecord = *block;
    return Status::Ok;
}

}  // namespace host
