#include "kxspec/tables/table_readers.h"

#include "kxspec/tables/table_text.h"

#include "host/base/numbers.h"

namespace kxspec {

bool MaterialFromFields(const host::StringList& fields, MaterialRecord& record)
{
    if (fields.size() <= 2)
        return false;
    record = MaterialRecord();
    record.category = fields[0];
    record.kind = host::WtoI(fields[1]);
    record.material = fields[2];
    if (record.kind == 0) {
        if (fields.size() > 3) {
            record.bossInUse = 1;
            record.bossSize = fields[3];
            record.boss = fields.size() > 4 ? fields[4] : L"";
        }
        return true;
    }
    std::wstring marked;
    for (std::size_t i = 3; i < fields.size(); ++i) {
        std::wstring name = fields[i];
        if (!name.empty() && name.front() == kCurrentMark) {
            name.erase(0, 1);
            marked = name;
        }
        record.elements.push_back(name);
    }
    if (!marked.empty())
        record.currentElement = marked;
    else if (!record.elements.empty())
        record.currentElement = record.elements.front();
    return true;
}

}  // namespace kxspec

bool SpecTable_ReadFromTo(const std::wstring& path, std::vector<FromToEntry>& entries)
{
    entries.clear();
    host::StringList lines, fields;
    if (!SpecTable_ReadLines(path, lines) || lines.empty())
        return false;
    for (const std::wstring& line : lines)
        if (SpecTable_Split(line, fields) == 3)
            entries.push_back({fields[0], fields[1], fields[2]});
    return true;
}

bool SpecTable_ReadTriples(const std::wstring& path, std::vector<host::StringList>& rows)
{
    rows.clear();
    host::StringList lines, fields;
    if (!SpecTable_ReadLines(path, lines) || lines.empty())
        return false;
    for (const std::wstring& line : lines)
        if (SpecTable_Split(line, fields) >= 3)
            rows.push_back({fields[0], fields[1], fields[2]});
    return true;
}

bool SpecTable_ReadMaterials(const std::wstring& path, std::vector<MaterialRecord>& records)
{
    records.clear();
    host::StringList lines, fields;
    if (!SpecTable_ReadLines(path, lines) || lines.empty())
        return false;
    for (const std::wstring& line : lines) {
        SpecTable_Split(line, fields);
        MaterialRecord record;
        if (kxspec::MaterialFromFields(fields, record))
            records.push_back(std::move(record));
    }
    return true;
}

bool SpecTable_ReadRowDefs(const std::wstring& path, std::vector<SpecRowDef>& groups,
                           int& headerColumns, int& rows,
                           const std::vector<MaterialRecord>& materials)
{
    groups.clear();
    headerColumns = 0;
    rows = 0;
    host::StringList lines, fields;
    if (!SpecTable_ReadLines(path, lines) || lines.empty())
        return false;
    headerColumns = host::WtoI(lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (SpecTable_Split(lines[i], fields) != 3)
            continue;
        SpecRowDef group;
        group.title = fields[0];
        group.category = fields[1];
        group.count = host::WtoI(fields[2]);
        for (const MaterialRecord& record : materials)
            if (record.category == group.category)
                group.materials.push_back(record);
        rows += group.count;
        groups.push_back(std::move(group));
    }
    return true;
}

bool SpecTable_ReadColumnDefs(const std::wstring& path, std::vector<SpecColumnDef>& groups,
                              int& headerRows, int& columns)
{
    groups.clear();
    headerRows = 0;
    columns = 0;
    host::StringList lines, fields;
    if (!SpecTable_ReadLines(path, lines) || lines.empty())
        return false;
    headerRows = host::WtoI(lines.front());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int count = SpecTable_Split(lines[i], fields);
        if (count < 3)
            continue;
        SpecColumnDef group;
        group.title0 = fields[0];
        group.title1 = fields[1];
        group.span = host::WtoI(fields[2]);
        group.flag = count >= 4 ? host::WtoI(fields[3]) : 0;
        group.kind = count >= 5 ? fields[4] : L"";
        columns += group.span;
        groups.push_back(std::move(group));
    }
    return true;
}

bool SpecTable_ReadValueList(const std::wstring& path, const std::wstring& material,
                             std::wstring& foundMaterial, host::StringList& codes)
{
    foundMaterial.clear();
    codes.clear();
    host::StringList lines, fields;
    if (!SpecTable_ReadLines(path, lines) || lines.empty())
        return false;
    for (const std::wstring& line : lines) {
        if (SpecTable_Split(line, fields) != 2 || fields[0] != material)
            continue;
        foundMaterial = fields[0];
        host::StringList parts;
        SpecTable_Split(fields[1], parts, L',');
        for (std::wstring& code : parts)
            if (!code.empty())  // "a,,b" and an empty field name no code
                codes.push_back(std::move(code));
        break;
    }
    return true;
}
