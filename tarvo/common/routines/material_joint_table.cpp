// Reading the joint folders of a material's joint table.
#include "tarvo/common/routines/material_joint_table.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"

#include "host/base/paths.h"
#include "host/base/result.h"

#include <memory>
#include <vector>

namespace tarvo {
namespace {

constexpr wchar_t kNoJointFoldersLeft[] = L"; the fittings have no joint folders";
constexpr double kMostBoundarySize = 100000.0;

// The rows of a table and how many of them are whole.
struct JointTableRows {
    std::shared_ptr<const std::vector<kxcomn::NumberedRow>> rows;
    std::size_t whole = 0;
};

// The table's rows; none, said, when the table is missing (a table that cannot be read its reader
// has said). A last row without its line end is said and not counted whole: its last folder
// name may be cut.
std::optional<JointTableRows> ReadJointRows(const std::wstring& table)
{
    auto rows = kxcomn::ReadSharedTable(host::PathArg(table), 0, L'|');
    if (!rows) {
        if (rows.status() == host::Status::FileNotFound)
            kxcomn::WarnDataOnce(table + L": not found" + kNoJointFoldersLeft);
        return std::nullopt;
    }
    const bool cut = kxcomn::SayIfCutShort({table, kNoJointFoldersLeft}, **rows);
    return JointTableRows{*rows, (*rows)->size() - (cut ? 1 : 0)};
}

}  // namespace

std::optional<JointFolders> ReadJointFolders(const std::wstring& table,
                                             const std::wstring& fittingCode)
{
    const auto read = ReadJointRows(table);
    if (!read)
        return std::nullopt;
    const kxcomn::TableSite site{table, kNoJointFoldersLeft};
    for (std::size_t i = 0; i < read->whole; ++i) {
        const kxcomn::NumberedRow& row = (*read->rows)[i];
        if (row.fields.empty() || !host::EqualCaseless(row.fields[0], fittingCode))
            continue;
        if (!kxcomn::HasFields(site, row, 4,
                               L"code|folder from the boundary|folder below it|boundary size") ||
            !kxcomn::RealField(site, row, 4, L"boundary size", 0.0, kMostBoundarySize))
            return std::nullopt;
        return JointFolders{row.fields[1], row.fields[2], row.fields[3]};
    }
    kxcomn::WarnDataOnce(table + L": no row of fitting code " + fittingCode + kNoJointFoldersLeft);
    return std::nullopt;
}

std::optional<host::StringList> ReadConduitJointRow(const std::wstring& table)
{
    const auto read = ReadJointRows(table);
    if (!read)
        return std::nullopt;
    if (read->whole == 0) {
        // A table whose one row is cut short has been said.
        if (read->rows->empty())
            kxcomn::WarnDataOnce(table + L": no joint row" + kNoJointFoldersLeft);
        return std::nullopt;
    }
    const kxcomn::NumberedRow& first = read->rows->front();
    if (!kxcomn::HasFields({table, kNoJointFoldersLeft}, first, 2, L"code|joint folder|value"))
        return std::nullopt;
    return first.fields;
}

}  // namespace tarvo
