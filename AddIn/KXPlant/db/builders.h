// The statement shapes the facility add-in needs (a select of named columns, a row count, an
// insert or update), catalogue look-ups of component and code tables, and two small text helpers.
// Every value is bound; table and column names must be plain identifiers, and a name that is not
// makes the statement empty or the look-up fail, with nothing run. No state between calls; the
// database functions use the connection's own recordset unless said otherwise.
#pragma once

#include "AddIn/KXPlant/db/db_value.h"

#include "host/base/text.h"

#include <string>

class CAdoDatabase;

namespace kxplant::db {

// A statement with its values in marker order; empty when there is nothing to run.
struct Statement {
    std::wstring sql{};
    DbParams values{};
    bool IsEmpty() const { return sql.empty(); }
};

}  // namespace kxplant::db

// The host clock's local time as twelve digits, year to minute ("202403051507").
std::wstring FmDb_GetNowText();

// Selects names of table, ordered by the first name, where each condition column equals its
// value (bound as text), joined by joiner ("AND" or "OR"). Appends every row's fields to result
// (never emptied first) and returns its count; -1 when the query cannot be opened (reported by
// the access layer) or a name or the joiner is not acceptable (nothing run).
int FmDb_Select(CAdoDatabase* db, const std::wstring& table, const host::StringList& names,
                host::StringList& result, const host::StringList& conditionNames = {},
                const host::StringList& conditionValues = {}, const std::wstring& joiner = L"AND");

// Rows of table where every condition column equals its value; -1 when the query cannot be
// opened or a name is not acceptable.
int FmDb_CountRows(CAdoDatabase* db, const std::wstring& table,
                   const host::StringList& conditionNames,
                   const kxplant::db::DbParams& conditionValues);

// An insert of the columns whose value is not empty (no conditions), else an update of every
// named column where every condition holds. Empty when nothing is left to write or a name is not
// acceptable. Builds only.
kxplant::db::Statement FmDb_MakeUpsert(const std::wstring& table, const host::StringList& names,
                                       const kxplant::db::DbParams& values,
                                       const host::StringList& conditionNames = {},
                                       const kxplant::db::DbParams& conditionValues = {});

// name = the component table of code: T_TABLE_LIST's table_name for id = code, or "T_K%04d"
// without a row. 0 success, 2 the query failed, 3 the row was unreadable, empty or not a plain
// identifier. Uses a recordset of its own.
int FmDb_GetKshTableName(CAdoDatabase* db, int code, std::wstring& name);

// The code table listing the codes of fieldName of register table tableId; empty when there is
// none (no T_TABLE_DEFINE row: the second query is not run) or a query failed.
std::wstring FmDb_GetCodeTableName(CAdoDatabase* db, int tableId, const std::wstring& fieldName);

// pieces = the non-empty pieces of text between separators; returns their number.
int FmDb_SplitText(const std::wstring& text, host::StringList& pieces, wchar_t separator);
