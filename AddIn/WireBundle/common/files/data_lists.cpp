#include "AddIn/WireBundle/common/files/data_lists.h"

#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/paths.h"

namespace wirebundle {

namespace {

// The rows of a "|" table; none when the file is missing or holds no data line.
std::vector<host::StringList> Rows(const std::filesystem::path& file)
{
    std::vector<host::StringList*> owned;
    std::vector<host::StringList> rows;
    if (KxComn_ReadConfigFile(host::PathToText(file).c_str(), owned, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : owned)
            rows.push_back(*row);
    KxComn_RemoveAllFree(owned);
    return rows;
}

// The code at the position of the last match of name in items' names; empty when none.
std::wstring CodeIn(const WorkItems& items, const std::wstring& name)
{
    for (std::size_t i = 0; i < items.names.size() && i < items.codes.size(); ++i)
        if (items.names[i] == name)
            return items.codes[i];
    return {};
}

}  // namespace

WorkItems ReadWorkItems(const std::filesystem::path& file)
{
    WorkItems items;
    for (const host::StringList& row : Rows(file)) {
        if (row.size() < 2)
            continue;
        items.codes.push_back(row[0]);
        items.names.push_back(row[1]);
    }
    return items;
}

host::StringList ReadEntries(const std::filesystem::path& file)
{
    host::StringList entries;
    for (const host::StringList& row : Rows(file))
        for (const std::wstring& field : row)
            if (!field.empty())
                entries.push_back(field);
    return entries;
}

std::optional<std::wstring> ConduitSizeEntry(const host::StringList& fields)
{
    if (fields.empty())
        return std::nullopt;
    if (fields.size() == 1)
        return fields[0] == L"-" || fields[0].empty() ? std::nullopt
                                                      : std::optional(L"(" + fields[0] + L")");
    const std::wstring& material = fields[0];
    const std::wstring& size = fields[1];
    if (size == L"-")
        return std::nullopt;
    if (material == L"-")
        return L"(" + size + L")";
    return L"(" + material + size + L")";
}

host::StringList ReadConduitSizes(const std::filesystem::path& file)
{
    host::StringList entries;
    for (const host::StringList& row : Rows(file))
        if (const auto entry = ConduitSizeEntry(row))
            entries.push_back(*entry);
    return entries;
}

std::wstring WorkCodeOfName(const std::wstring& name, bool trunk, const WorkItems& trunkItems,
                            const WorkItems& generalItems)
{
    const WorkItems& first = trunk ? trunkItems : generalItems;
    const WorkItems& second = trunk ? generalItems : trunkItems;
    const std::wstring later = CodeIn(second, name);
    return later.empty() ? CodeIn(first, name) : later;
}

std::wstring WorkNameOfCode(const std::wstring& code, const WorkItems& trunkItems,
                            const WorkItems& generalItems)
{
    std::wstring name = L"不明";
    for (const WorkItems* items : {&trunkItems, &generalItems})
        for (std::size_t i = 0; i < items->codes.size() && i < items->names.size(); ++i)
            if (items->codes[i] == code)
                name = items->names[i];
    return name;
}

}  // namespace wirebundle
