// Settings, tables and files of the parts library as the fitting routines read them.
#include "tarvo/pipe/engine/fittings/fitting_tables.h"

#include "kxcomn/data/tables.h"
#include "tarvo/common/settings_access.h"

#include "host/base/paths.h"
#include "host/base/result.h"

#include <filesystem>

namespace tarvo::pipe {

// Looks up the library's folders in the settings at each call and reads the tables kept below
// them. FindTableRow works on the shared, read-only rows of ReadFittingTable and returns a copy of
// one row's fields.
std::wstring RoutePartsFolder()
{
    return ReadSetting(L"環境設定", L"経路部品索引");
}

std::wstring FittingsFolder()
{
    return ReadSetting(L"環境設定", L"継手");
}

std::wstring StandardPartsFolder()
{
    return ReadSetting(L"環境設定", L"標準部品");
}

std::shared_ptr<const std::vector<kxcomn::NumberedRow>> ReadFittingTable(const std::wstring& path)
{
    if (path.empty())
        return nullptr;
    auto rows =
        kxcomn::ReadSharedTable(host::PathArg(path), 0, L'|', kxcomn::TableRules{false, false});
    if (!rows)
        return nullptr;
    return *rows;
}

std::optional<host::StringList> FindTableRow(const std::wstring& path, const std::wstring& key)
{
    const auto rows = ReadFittingTable(path);
    if (!rows)
        return std::nullopt;
    // The first match ends the scan, so of two rows with the same key the earlier one wins; a row
    // without fields is passed over before fields[0] is touched.
    for (const kxcomn::NumberedRow& row : *rows)
        if (!row.fields.empty() && host::EqualCaseless(row.fields[0], key))
            return row.fields;
    return std::nullopt;
}

bool FileExistsCaseless(const std::wstring& path)
{
    if (path.empty())
        return false;
    const auto found = host::FindCaseless(std::wstring_view(path));
    std::error_code error;
    // A folder of that name does not count, and the error argument keeps the test from throwing.
    return found && std::filesystem::is_regular_file(*found, error);
}

std::wstring TableName(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    // Only the last dot cuts, and only after the folder is gone: "a.b\S.1.csv" gives "S.1".
    const std::size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.resize(dot);
    return name;
}

}  // namespace tarvo::pipe
