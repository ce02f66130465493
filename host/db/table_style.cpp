#include "host/db/table_style.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/dxf_record.h"
#include "host/db/open.h"

namespace host {

TableStyle::~TableStyle() = default;

const ClassInfo& TableStyle::Type()
{
    static const ClassInfo& info = ClassInfo::Register(
        {L"AcDbTableStyle", L"TABLESTYLE", &DbObject::Type(), &CreateInstance<TableStyle>});
    return info;
}

std::unique_ptr<DbObject> TableStyle::Clone() const
{
    return std::unique_ptr<DbObject>(new TableStyle(*this));
}

Status TableStyle::SetTextHeight(double height)
{
    if (!(height > 0.0))
        return Status::InvalidInput;
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_textHeight = height;
    return Status::Ok;
}

void TableStyle::AppendDxfFields(CodedList& out) const
{
    DbObject::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbTableStyle")});
    out.push_back({3, m_description});
    out.push_back({70, std::int16_t{0}});
    out.push_back({71, std::int16_t{0}});
    out.push_back({40, m_margin});
    out.push_back({41, m_margin});
    out.push_back({280, std::int16_t{0}});
    out.push_back({281, std::int16_t{0}});
    for (int cell = 0; cell < 3; ++cell) {  // data, header, title
        out.push_back({7, std::wstring(L"Standard")});
        out.push_back({140, m_textHeight});
        out.push_back({170, std::int16_t{5}});
    }
}

Status TableStyle::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = DbObject::ReadDxfFields(record); s != Status::Ok)
        return s;
    const DxfSection section = record.Section(L"AcDbTableStyle");
    m_description = section.Text(3).value_or(L"");
    m_margin = section.Real(40).value_or(m_margin);
    if (const auto height = section.Real(140); height && *height > 0.0)
        m_textHeight = *height;
    return Status::Ok;
}

Result<ObjectId> StandardTableStyle(Database& db, bool create)
{
    const ObjectId named = db.NamedObjectsDictionaryId();
    if (named.IsNull())
        return Status::KeyNotFound;
    ObjectId styles;
    {
        auto dict = OpenForRead<Dictionary>(named);
        if (!dict)
            return dict.status();
        if (auto found = dict->GetAt(kTableStyleDictionary))
            styles = *found;
    }
    if (styles.IsNull()) {
        if (!create)
            return Status::KeyNotFound;
        auto dict = OpenForWrite<Dictionary>(named);
        if (!dict)
            return dict.status();
        auto added = dict->SetAt(kTableStyleDictionary, std::make_unique<Dictionary>());
        if (!added)
            return added.status();
        styles = *added;
    }
    {
        auto dict = OpenForRead<Dictionary>(styles);
        if (!dict)
            return Status::WrongKind;
        if (auto found = dict->GetAt(kStandardTableStyle))
            return OpenForRead<TableStyle>(*found) ? Result<ObjectId>(*found)
                                                   : Result<ObjectId>(Status::WrongKind);
        if (!create)
            return Status::KeyNotFound;
    }
    auto dict = OpenForWrite<Dictionary>(styles);
    if (!dict)
        return dict.status();
    return dict->SetAt(kStandardTableStyle, std::make_unique<TableStyle>());
}

}  // namespace host
