// LinetypeRecord: pattern, the rules on erasing linetypes and the DXF fields.
#include "host/db/linetype_record.h"

#include <cmath>

#include "host/db/database.h"
#include "host/db/dxf_record.h"

namespace host {

// Keeps a linetype's description and dash pattern, guards certain linetypes against erasing and
// converts the record to and from DXF groups. The dash list is the single source for the pattern:
// its count and total length are worked out when writing, and reading rebuilds the list from the
// dash groups alone. The setters need PrepareToModify to succeed, while ReadDxfFields fills the
// fields directly.
LinetypeRecord::LinetypeRecord(std::wstring_view name)
{
    (void)SetName(name);
}

LinetypeRecord::~LinetypeRecord() = default;

const ClassInfo& LinetypeRecord::Type()
{
    static const ClassInfo& info = ClassInfo::Register({L"AcDbLinetypeTableRecord", L"LTYPE",
                                                        &SymbolRecord::Type(),
                                                        &CreateInstance<LinetypeRecord>});
    return info;
}

std::unique_ptr<DbObject> LinetypeRecord::Clone() const
{
    return std::unique_ptr<DbObject>(new LinetypeRecord(*this));
}

Status LinetypeRecord::SetDescription(std::wstring_view text)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_description = text;
    return Status::Ok;
}

Status LinetypeRecord::SetDashes(std::vector<double> dashes)
{
    if (Status s = PrepareToModify(); s != Status::Ok)
        return s;
    m_dashes = std::move(dashes);
    return Status::Ok;
}

double LinetypeRecord::PatternLength() const
{
    double length = 0.0;
    for (double dash : m_dashes)
        length += std::abs(dash);
    return length;
}

Status LinetypeRecord::OnErasing(bool erasing)
{
    // The three built-in linetypes and the current one stay.
    if (erasing) {
        // Null for a record outside a database, where only the name checks apply. A refusal
        // returns before the base class is called.
        const Database* db = GetDatabase();
        if (EqualCaseless(Name(), L"ByLayer") || EqualCaseless(Name(), L"ByBlock") ||
            EqualCaseless(Name(), L"Continuous") || (db != nullptr && db->CurrentLinetype() == Id()))
            return Status::Refused;
    }
    return SymbolRecord::OnErasing(erasing);
}

void LinetypeRecord::AppendDxfFields(CodedList& out) const
{
    SymbolRecord::AppendDxfFields(out);
    out.push_back({100, std::wstring(L"AcDbLinetypeTableRecord")});
    out.push_back({2, Name()});
    out.push_back({70, std::int16_t{0}});
    out.push_back({3, m_description});
    out.push_back({72, std::int16_t{65}});  // alignment 'A'
    // Must equal the number of 49 groups written below, each of which is followed by its own 74.
    out.push_back({73, static_cast<std::int16_t>(m_dashes.size())});
    out.push_back({40, PatternLength()});
    for (double dash : m_dashes) {
        out.push_back({49, dash});
        out.push_back({74, std::int16_t{0}});
    }
}

Status LinetypeRecord::ReadDxfFields(const DxfRecord& record)
{
    if (Status s = SymbolRecord::ReadDxfFields(record); s != Status::Ok)
        return s;
    DxfSection section = record.Section(L"AcDbLinetypeTableRecord");
    if (auto description = section.Text(3))
        m_description = *description;
    // Either group shows that the record describes a pattern, so a count of 0 without dashes
    // empties the list. With neither, the present dashes stay.
    if (section.Find(49) != nullptr || section.Find(73) != nullptr) {
        m_dashes.clear();
        for (const CodedValue& cv : section) {
            // An unreadable length becomes 0.0 rather than being skipped, so the later dashes keep
            // their positions.
            if (cv.code == 49)
                m_dashes.push_back(RealOf(cv.value).value_or(0.0));
        }
    }
    return Status::Ok;
}

}  // namespace host
