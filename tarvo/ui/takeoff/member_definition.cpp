// Definition rows and the lines filled from them.
#include "tarvo/ui/takeoff/member_definition.h"

#include "tarvo/ui/takeoff/part_reads.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int kMissingSortOrder = 9999;
constexpr std::size_t kLeadingColumns = 3;

// Drawing data names the file: only a plain name may reach the file system.
bool IsPlainFileName(const std::wstring& code)
{
    return !code.empty() && code.find_first_of(L"\\/:") == std::wstring::npos &&
           code.find(L"..") == std::wstring::npos;
}

}  // namespace

std::wstring Report_AttributeType(host::ObjectId part, const std::wstring& id)
{
    if (id.empty())
        return {};
    host::StringList elements;
    if (tarvo::TakeOffPartRecord(part, elements) != 0)
        return {};
    for (std::size_t i = 1; i < elements.size(); ++i)
        if (elements[i].starts_with(id)) {
            const host::StringList fields = host::Split(elements[i], L"|");
            return fields.size() > 2 ? fields[2] : std::wstring();
        }
    return {};
}

namespace {

// The rows of the code's definition file, read now, with their lines; nullopt when it cannot be
// read or holds no data line.
std::optional<std::vector<kxcomn::NumberedRow>> ReadDefinitionRows(const std::wstring& path)
{
    auto read = kxcomn::ReadNumberedTable(path, 0, L'|');
    if (!read || read->empty())
        return std::nullopt;
    return std::move(*read);
}

// Whether the sort-order column of a definition row is a whole number (or empty, which keeps
// 0): the leading-integer reading would put "1e999" at 1 and "nan" at 0, moving the line.
bool HasWholeSortOrder(const host::StringList& row)
{
    return row.size() < 2 || host::Trim(row[1]).empty() || host::ParseIntStrict(row[1]);
}

// The code's file as this run read it first; read now into scratch when the run has no caches.
const tarvo::TakeOffDefinitionFile& DefinitionFile(const std::wstring& folder,
                                                   const std::wstring& code,
                                                   tarvo::TakeOffDefinitionFile& scratch)
{
    const std::wstring path = host::Format(L"%s\\%s.csv", folder, code);
    tarvo::TakeOffTables& run = tarvo::TakeOff();
    if (run.useCaches)
        for (const tarvo::TakeOffDefinitionFile& file : run.definitionFiles)
            if (file.path == path)
                return file;
    tarvo::TakeOffDefinitionFile& file = run.useCaches ? run.definitionFiles.emplace_back() : scratch;
    file.path = path;
    auto rows = ReadDefinitionRows(path);
    file.readable = rows.has_value();
    file.rows.clear();
    file.lines.clear();
    if (rows)
        for (kxcomn::NumberedRow& row : *rows) {
            file.rows.push_back(std::move(row.fields));
            file.lines.push_back(row.line);
        }
    return file;
}

}  // namespace

int Report_ReadMemberDefinition(const std::wstring& code, const std::wstring& estimateName,
                                host::StringList& row)
{
    const std::wstring& folder = tarvo::TakeOff().reportFolder;
    if (folder.empty() || !IsPlainFileName(code))
        return -1;
    tarvo::TakeOffDefinitionFile scratch;
    const tarvo::TakeOffDefinitionFile& file = DefinitionFile(folder, code, scratch);
    if (!file.readable)
        return -1;
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < file.rows.size(); ++i)
        if (!file.rows[i].empty() && file.rows[i][0] == estimateName)
            found = i;  // the last such row
    if (!found)
        return 1;
    const host::StringList& candidate = file.rows[*found];
    if (!HasWholeSortOrder(candidate)) {
        // Refused as a row missing, which the caller logs and sorts last; here, why.
        tarvo::TakeOffLog(host::Format(L"%s:%d: 表示順[%s]が整数ではありません", file.path,
                                       file.lines[*found], candidate[1]),
                          2);
        return 1;
    }
    row = candidate;
    return 0;
}

std::wstring Report_EstimateName(host::ObjectId part, const std::wstring& code)
{
    std::wstring name = tarvo::TakeOffAttrValue(part, L"SNAM");
    tarvo::TakeOffTrace(host::Format(L"         積算名称=[%s]\n", name));
    if (!name.empty())
        return name;
    tarvo::TakeOffLog(host::Format(L"中分類コード[%s]に対応する積算名称がありません", code), 1);
    name = tarvo::TakeOffAttrValue(part, L"SBNM");
    if (name.empty())
        tarvo::TakeOffLog(L"部品名称が入力されていません。", 2);
    return name;
}

void Report_FillColumns(StQuantityItem& line, host::ObjectId part, const host::StringList& row,
                        int firstSlot, bool keepTypes)
{
    const std::size_t ids =
        std::min<std::size_t>(row.size() > kLeadingColumns ? row.size() - kLeadingColumns : 0,
                              takeoff_column::kCount);
    for (std::size_t k = 0; k < ids; ++k) {
        const std::size_t slot = static_cast<std::size_t>(firstSlot) + k;
        if (slot >= takeoff_column::kCount)
            break;
        const std::wstring& id = row[kLeadingColumns + k];
        std::wstring value = tarvo::TakeOffAttrValue(part, id);
        const std::wstring type = Report_AttributeType(part, id);
        if (host::WtoI(type) == 9)
            (void)Report_LookupParamText(id, value, value);
        line.columns[takeoff_column::kId][slot] = id;
        line.columns[takeoff_column::kValue][slot] = value;
        if (keepTypes)
            line.columns[takeoff_column::kType][slot] = type;
        line.columns[takeoff_column::kUnit][slot] = Report_UnitText(id);
        if (tarvo::TakeOffTracing())
            tarvo::TakeOffTrace(host::Format(L"         属性ID=[%s]:[%s]:[%s]\n", id, value, type));
    }
}

int Report_FillFromDefinition(StQuantityItem& line, host::ObjectId part, const std::wstring& code,
                              int firstSlot)
{
    const std::wstring name = Report_EstimateName(part, code);
    if (name.empty())
        return 1;
    host::StringList row;
    if (Report_ReadMemberDefinition(code, name, row) != 0) {
        tarvo::TakeOffLog(
            host::Format(L"積算名称[%s]が部材別出力項目定義ファイルに登録されていません。", name), 2);
        line.name = name;
        line.sortOrder = kMissingSortOrder;
        return 1;
    }
    // A row without its sort-order or unit column keeps 0 and no unit.
    line.name = row[0];
    line.sortOrder = row.size() > 1 ? host::WtoI(row[1]) : 0;
    line.unit = row.size() > 2 ? row[2] : std::wstring();
    Report_FillColumns(line, part, row, firstSlot, false);
    line.count = 1;
    line.remark = tarvo::TakeOffAttrValue(part, L"S315");
    return 0;
}
