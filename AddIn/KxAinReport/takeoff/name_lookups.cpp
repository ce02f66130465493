/*
 * Looks up a key among table rows and writes the output only when it has a name to give, so a miss
 * leaves the caller's text as it was. Most look-ups scan the loaded definition tables from the
 * top; parameter names go through an index kept in the work record, and one look-up reads its
 * table from a file on each call.
 */
#include "AddIn/KxAinReport/takeoff/name_lookups.h"

#include "kxcomn/data/tables.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

namespace kxreport {

// File-local helpers, named so that the unity build keeps them apart from other files'.
namespace name_lookups_local {

// The first row with at least `columns` fields that match accepts; null when none.
template <class Match>
const host::StringList* FirstRow(const TableRows& rows, std::size_t columns, Match match)
{
    for (const host::StringList& row : rows) {
        // The size test has to come first, because the match functions index the row's fields
        // without checking. The result points into rows, so it holds only as long as the table is
        // not changed.
        if (row.size() >= columns && match(row))
            return &row;
    }
    return nullptr;
}

}  // namespace name_lookups_local

int MemberKindName(const TableRows& table, const std::wstring& code, std::wstring& name)
{
    const auto* row = name_lookups_local::FirstRow(
        table, 2, [&](const host::StringList& r) { return r[0] == code; });
    if (row == nullptr)
        return 1;
    name = (*row)[1];
    return 0;
}

int WireKindName(const std::wstring& code, std::wstring& name)
{
    const auto* row =
        name_lookups_local::FirstRow(DefinitionRows(DefinitionTable::WireKinds), 2,
                                     [&](const host::StringList& r) { return r[1] == code; });
    if (row == nullptr)
        return 1;
    name = (*row)[0];
    return 0;
}

int ParameterName(const std::wstring& attributeId, const std::wstring& code, std::wstring& name)
{
    ParameterNameIndex& index = TakeOffWork().parameterNames;
    const TableRows& rows = DefinitionRows(DefinitionTable::AttributeParameters);
    // The row count and data address show whether the table is still the one indexed. A field
    // edited in place changes neither, so the index is rebuilt then only if built is cleared.
    if (!index.built || index.rows != rows.size() || index.data != rows.data()) {
        index.names.clear();
        for (const host::StringList& row : rows) {
            if (row.size() >= 3)
                index.names.try_emplace({host::Trim(row[0]), host::Trim(row[1])},
                                        host::Trim(row[2]));
        }
        index.rows = rows.size();
        index.data = rows.data();
        index.built = true;
    }
    // The arguments are not trimmed, unlike the indexed keys: a code passed with a trailing space
    // finds nothing.
    const auto found = index.names.find({attributeId, code});
    if (found == index.names.end())
        return 1;
    name = found->second;
    return 0;
}

int AttributeTitle(const std::wstring& attributeId, std::wstring& title)
{
    // One column is enough to match, so a result of 0 does not prove that title was written.
    const auto* row = name_lookups_local::FirstRow(
        DefinitionRows(DefinitionTable::AttributeTitles), 1,
        [&](const host::StringList& r) { return r[0] == attributeId; });
    if (row == nullptr)
        return 1;
    if (row->size() >= 3)
        title = host::TrimRight((*row)[2], L" ");
    return 0;
}

int ConduitMaterialName(const std::wstring& kind, const std::wstring& size, std::wstring& name)
{
    const TableRows& rows = DefinitionRows(DefinitionTable::ConduitMaterials);
    if (rows.empty())
        return 1;
    std::wstring key = host::Trim(kind);
    // With an empty kind, size "28" looks for "GP" and size "25" for "CP".
    if (key.empty())
        key = host::WtoI(size) % 2 == 0 ? L"GP" : L"CP";
    const auto* row = name_lookups_local::FirstRow(
        rows, 2, [&](const host::StringList& r) { return r[0] == key; });
    if (row == nullptr)
        return 1;
    name = (*row)[1];
    return 0;
}

int TableRowByKey(const std::wstring& path, const std::wstring& key, host::StringList& row)
{
    std::vector<host::StringList*> rows;
    // The rows are released on both ways out, after a failed read too, which is why a match is
    // copied to the caller and not pointed to.
    if (KxComn_ReadConfigFile(path.c_str(), rows, 0, nullptr, L"|", 0) != 0) {
        KxComn_RemoveAllFree(rows);
        return -1;
    }
    int result = 1;
    for (const host::StringList* candidate : rows) {
        // The loop runs on after a match, so a later row with the same key replaces an earlier
        // one.
        if (candidate != nullptr && !candidate->empty() && (*candidate)[0] == key) {
            row = *candidate;
            result = 0;
        }
    }
    KxComn_RemoveAllFree(rows);
    return result;
}

}  // namespace kxreport
