// The row of a size in a pipe material's route table.
#include "tarvo/pipe/material_table.h"

#include "kxcomn/data/tables.h"
#include "tarvo/app/settings_access.h"

#include "host/base/paths.h"
#include "host/base/result.h"

#include <vector>

namespace {

// Columns 1 and 8 of the table (counted from 1): the size and the size in the "B" notation.
constexpr std::size_t kSizeColumn = 0;
constexpr std::size_t kBSizeColumn = 7;

bool RowHasSize(const host::StringList& row, const std::wstring& key)
{
    return (row.size() > kSizeColumn && host::EqualCaseless(row[kSizeColumn], key)) ||
           (row.size() > kBSizeColumn && host::EqualCaseless(row[kBSizeColumn], key));
}

}  // namespace

int PipeComn_readMaterial(host::StringList& row, const std::wstring& material,
                          const std::wstring& key)
{
    const std::wstring system = tarvo::SystemFolder();
    if (system.empty() || material.empty())
        return 1;
    const std::wstring path =
        tarvo::JoinPath(tarvo::JoinPath(system, L"材質"), material + L"-RT.csv");
    auto rows = kxcomn::ReadTable(host::PathArg(path), 0, kxcomn::ColumnSelection(), L'|');
    if (!rows)
        return 1;
    for (const host::StringList& candidate : *rows)
        if (RowHasSize(candidate, key)) {
            row = candidate;
            return 0;
        }
    return 1;
}
