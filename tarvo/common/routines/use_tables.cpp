// Listing the route tables of the uses below a folder.
#include "tarvo/common/routines/use_tables.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/route/folder_lists.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tarvo {
namespace {

// Whether the listing holds the use's own table, "...\<use>\<use>.csv".
bool ListsUseTable(const host::StringList& tables, const std::wstring& use)
{
    const std::wstring ending = L"\\" + use + L"\\" + use + L".csv";
    return std::any_of(tables.begin(), tables.end(), [&](std::wstring table) {
        std::replace(table.begin(), table.end(), L'/', L'\\');
        return table.size() >= ending.size() &&
               host::EqualCaseless(std::wstring_view(table).substr(table.size() - ending.size()),
                                   ending);
    });
}

// Whether a table file lies below the folder, whatever its name.
bool HoldsATable(const std::wstring& folder)
{
    host::StringList found;
    int count = 0;
    RootComn_FileFind((folder + L"\\*").c_str(), L".csv", found, count);
    return count > 0;
}

host::StringList ListedTables(const std::wstring& folder, bool anyTable, const wchar_t* what)
{
    host::StringList tables;
    std::wstring unused;
    RootComn_KindComboboxDataSetting(folder.c_str(), tables, unused);
    host::StringList uses;
    host::StringList usePaths;
    int count = 0;
    RootComn_DirectoryFind((folder + L"\\*").c_str(), uses, usePaths, count);
    for (const std::wstring& use : uses) {
        const std::wstring table = folder + L"\\" + use + L"\\" + use + L".csv";
        // A readable table the order file leaves out its reader has said.
        if (ListsUseTable(tables, use) || KxComn_findFile(table.c_str()) == 1 ||
            (anyTable && HoldsATable(folder + L"\\" + use)))
            continue;
        std::error_code error;
        const bool there = std::filesystem::exists(host::PathArg(table).Resolve(), error);
        kxcomn::WarnDataOnce(table + (there ? L": is no readable file" : L": not found") +
                             L"; the " + what + L" " + use + L" is not listed");
    }
    return tables;
}

}  // namespace

host::StringList ListedUseTables(const std::wstring& folder)
{
    return ListedTables(folder, false, L"use");
}

host::StringList ListedKindTables(const std::wstring& folder)
{
    return ListedTables(folder, true, L"kind");
}

}  // namespace tarvo
