/*
 * Reads a "|" separated table into rows held by value, copying each before the reader's own lists
 * are released, so callers free nothing.
 */
#include "AddIn/KXUserParts/table/pipe_table.h"

#include "kxcomn/data/tables.h"

namespace kxup {

std::vector<host::StringList> ReadPipeTable(const std::wstring& path)
{
    std::vector<host::StringList*> owned;
    std::vector<host::StringList> rows;
    if (KxComn_ReadConfigFile(path.c_str(), owned, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : owned)
            rows.push_back(*row);
    KxComn_RemoveAllFree(owned);
    return rows;
}

}  // namespace kxup
