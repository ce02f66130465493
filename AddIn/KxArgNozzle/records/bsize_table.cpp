/*
 * Loads the size pairs through the shared config reader and finds a B size by a linear search on
 * the doubled size.
 */
#include "AddIn/KxArgNozzle/records/bsize_table.h"

#include "kxcomn/data/tables.h"

namespace kxnozzle {

std::optional<BSizeTable> ReadBSizeTable(const std::wstring& file)
{
    std::vector<host::StringList*> rows;
    const int read = KxComn_ReadConfigFile(file.c_str(), rows, 0, nullptr, L"|", 0);
    BSizeTable table;
    for (const host::StringList* row : rows)
        if (row != nullptr && row->size() >= 2)
            table.emplace_back((*row)[0], (*row)[1]);
    // The table holds its own strings by now, so the row lists are no longer needed; releasing
    // them before the test covers both outcomes.
    KxComn_RemoveAllFree(rows);
    if (read != 0)
        return std::nullopt;
    return table;
}

std::wstring BSizeOf(const BSizeTable& table, const std::wstring& size)
{
    const std::wstring key = size + L"x" + size;
    for (const auto& [rowKey, bSize] : table)
        if (rowKey == key)
            return bSize;
    return {};
}

}  // namespace kxnozzle
