// Reading the joint folders of a material's joint table.
#include "tarvo/common/routines/material_joint_table.h"

#include "tarvo/common/routines/path_components.h"

#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/table_fields.h"
#include "kxcomn/data/tables.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/base/result.h"

#include <memory>
#include <string_view>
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

// The first whole row whose field 1 equals code ignoring case; null, said, when there is none.
const kxcomn::NumberedRow* RowOfCode(const std::wstring& table, const JointTableRows& read,
                                     const std::wstring& code)
{
    for (std::size_t i = 0; i < read.whole; ++i) {
        const kxcomn::NumberedRow& row = (*read.rows)[i];
        if (!row.fields.empty() && host::EqualCaseless(row.fields[0], code))
            return &row;
    }
    kxcomn::WarnDataOnce(table + L": no row of fitting code " + code + kNoJointFoldersLeft);
    return nullptr;
}

// Whether a folder path stays below the folder it is joined to: each name between "\" or "/" is
// there (no root, no empty step) and passes the one component check.
bool IsFolderBelow(std::wstring_view folder)
{
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = folder.find_first_of(L"\\/", start);
        const std::wstring_view name = folder.substr(start, end == folder.npos ? folder.npos
                                                                                : end - start);
        if (name.empty() || !IsSafePathComponent(name))
            return false;
        if (end == folder.npos)
            return true;
        start = end + 1;
    }
}

}  // namespace

std::optional<JointFolders> ReadJointFolders(const std::wstring& table,
                                             const std::wstring& fittingCode)
{
    const auto read = ReadJointRows(table);
    const kxcomn::NumberedRow* row = read ? RowOfCode(table, *read, fittingCode) : nullptr;
    if (row == nullptr)
        return std::nullopt;
    const kxcomn::TableSite site{table, kNoJointFoldersLeft};
    if (!kxcomn::HasFields(site, *row, 4,
                           L"code|folder from the boundary|folder below it|boundary size") ||
        !kxcomn::RealField(site, *row, 4, L"boundary size", 0.0, kMostBoundarySize))
        return std::nullopt;
    return JointFolders{row->fields[1], row->fields[2], row->fields[3]};
}

std::optional<host::StringList> ReadJointRowOfCode(const std::wstring& table,
                                                   const std::wstring& code)
{
    const auto read = ReadJointRows(table);
    const kxcomn::NumberedRow* row = read ? RowOfCode(table, *read, code) : nullptr;
    if (row == nullptr ||
        !kxcomn::HasFields({table, kNoJointFoldersLeft}, *row, 2, L"code|joint folder|value"))
        return std::nullopt;
    if (!IsFolderBelow(row->fields[1])) {
        kxcomn::WarnDataOnce(host::Format(L"%s:%d: field 2 (joint folder): \"%s\" leads out of "
                                          L"the route-parts index",
                                          table, row->line, row->fields[1]) +
                             kNoJointFoldersLeft);
        return std::nullopt;
    }
    return row->fields;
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
