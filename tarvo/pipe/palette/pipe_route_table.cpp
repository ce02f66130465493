// Reading the product file, route attribute tables and "|" tables of the pipe palette.
#include "tarvo/pipe/palette/pipe_route_table.h"

#include "kxcomn/data/tables.h"

namespace tarvo::pipe {

std::optional<std::vector<host::StringList>> ReadTableRows(const std::wstring& path, int skipLines)
{
    std::vector<host::StringList*> rows;
    if (KxComn_ReadConfigFile(path.c_str(), rows, skipLines, nullptr, L"|", 0) != 0) {
        KxComn_RemoveAllFree(rows);
        return std::nullopt;
    }
    std::vector<host::StringList> copied;
    copied.reserve(rows.size());
    for (const host::StringList* row : rows)
        copied.push_back(row != nullptr ? *row : host::StringList{});
    KxComn_RemoveAllFree(rows);
    return copied;
}

std::optional<host::StringList> ReadProductRow(const std::wstring& path)
{
    auto rows = ReadTableRows(path, 2);
    if (!rows || rows->empty())
        return std::nullopt;
    return std::move(rows->front());
}

std::optional<std::wstring> RouteTableValue(const std::wstring& path, const std::wstring& id)
{
    host::StringList fields;
    if (KxComn_ReadConfigFile(path.c_str(), fields, 0, nullptr, L"|", 0) != 0)
        return std::nullopt;
    for (std::size_t i = 0; i + 1 < fields.size(); ++i)
        if (fields[i] == id)
            return fields[i + 1];
    return std::nullopt;
}

}  // namespace tarvo::pipe
