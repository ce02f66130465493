// Statement builders, catalogue look-ups and text helpers of the facility database.
#include "AddIn/KXPlant/db/builders.h"

#include "AddIn/KXPlant/db/ado_database.h"
#include "AddIn/KXPlant/db/schema.h"
#include "AddIn/KXPlant/db/sql_identifier.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/ui/clock.h"

#include <ctime>
#include <optional>

using kxplant::db::DbParams;
using kxplant::db::DbValue;
using kxplant::db::QuoteIdentifier;
using kxplant::db::Statement;
namespace schema = kxplant::db::schema;

namespace {

// "\"a\", \"b\"" (with each name's suffix); nullopt when a name is not a plain identifier.
std::optional<std::wstring> NameList(const host::StringList& names, std::wstring_view separator,
                                     std::wstring_view suffix = {})
{
    std::wstring text;
    for (const std::wstring& name : names) {
        // Names cannot be bound as values, so each goes into the SQL text through QuoteIdentifier;
        // one refused name voids the whole list.
        auto quoted = QuoteIdentifier(name);
        if (!quoted)
            return std::nullopt;
        // The text is empty only before the first name, so the separator lands between names: a
        // and b with ", " and " = ?" give "a" = ?, "b" = ?.
        if (!text.empty())
            text += separator;
        text += *quoted;
        text += suffix;
    }
    return text;
}

// " WHERE \"a\" = ? AND \"b\" = ?", or "" without conditions.
std::optional<std::wstring> WhereClause(const host::StringList& names, std::wstring_view joiner)
{
    // An empty text means no conditions, nullopt a refused name. Callers must keep the two apart,
    // or a bad name would drop the filter and the statement would reach the whole table.
    if (names.empty())
        return std::wstring();
    auto list = NameList(names, L" " + std::wstring(joiner) + L" ", L" = ?");
    if (!list)
        return std::nullopt;
    return L" WHERE " + *list;
}

// Keeps the order of the values, since each "?" is bound by position.
DbParams TextValues(const host::StringList& values)
{
    DbParams params;
    for (const std::wstring& value : values)
        params.push_back(DbValue::Text(value));
    return params;
}

// The first field of the own recordset's first row; nullopt without a readable row. The own
// recordset is closed afterwards.
std::optional<std::wstring> FirstField(CAdoDatabase& db)
{
    std::optional<std::wstring> field;
    host::StringList values;
    // The reads stop at the first test that fails, so an empty result and an unreadable row both
    // give nullopt. A NULL field gives "" and counts as found.
    if (!db.IsEOF() && db.GetRowValues(values) == 0 && !values.empty())
        field = values.front();
    db.CloseRecordset();
    return field;
}

}  // namespace

// Local time to the minute as 12 digits: 5 March 2024, 09:07 gives "202403050907". The fixed width
// makes the texts sort in time order. tm_year counts from 1900 and tm_mon from 0, hence the
// additions.
std::wstring FmDb_GetNowText()
{
    const std::time_t now = host::WallClockTime();
    std::tm local{};
    localtime_r(&now, &local);
    return host::Format(L"%04d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1,
                        local.tm_mday, local.tm_hour, local.tm_min);
}

int FmDb_Select(CAdoDatabase* db, const std::wstring& table, const host::StringList& names,
                host::StringList& result, const host::StringList& conditionNames,
                const host::StringList& conditionValues, const std::wstring& joiner)
{
    // The joiner becomes part of the SQL text and cannot be bound, so only these two words are let
    // through. Unequal condition lists would leave markers without values.
    if (db == nullptr || names.empty() || conditionNames.size() != conditionValues.size() ||
        (joiner != L"AND" && joiner != L"OR"))
        return -1;
    const auto quotedTable = QuoteIdentifier(table);
    const auto columns = NameList(names, L", ");
    const auto where = WhereClause(conditionNames, joiner);
    if (!quotedTable || !columns || !where)
        return -1;
    // The first name can be dereferenced unchecked because NameList has already accepted it. It
    // also sorts the result, so the order of names matters to the caller.
    const std::wstring sql = L"SELECT " + *columns + L" FROM " + *quotedTable + *where +
                             L" ORDER BY " + *QuoteIdentifier(names.front()) + L" ASC";
    if (db->OpenRecordset(sql, TextValues(conditionValues)) != 0)
        return -1;
    host::StringList row;
    // Rows are laid end to end in one flat list, so the caller steps through it by the number of
    // names.
    for (; !db->IsEOF(); db->MoveNext()) {
        if (db->GetRowValues(row) == 0)
            result.insert(result.end(), row.begin(), row.end());
    }
    db->CloseRecordset();
    // Counts texts, not rows: two names and three rows added to an empty list give 6. Nothing
    // clears the list first, so texts it held before the call are counted too.
    return static_cast<int>(result.size());
}

// Fetches the matching rows into the own recordset and counts them there, which replaces any
// result the caller was still reading from it. Conditions are joined by AND, and 0 means no match,
// while -1 means refused or failed.
int FmDb_CountRows(CAdoDatabase* db, const std::wstring& table,
                   const host::StringList& conditionNames, const DbParams& conditionValues)
{
    if (db == nullptr || conditionNames.size() != conditionValues.size())
        return -1;
    const auto quotedTable = QuoteIdentifier(table);
    const auto where = WhereClause(conditionNames, L"AND");
    if (!quotedTable || !where)
        return -1;
    if (db->OpenRecordset(L"SELECT * FROM " + *quotedTable + *where, conditionValues) != 0)
        return -1;
    int count = 0;
    host::StringList row;
    for (; !db->IsEOF(); db->MoveNext()) {
        if (db->GetRowValues(row) == 0)
            ++count;
    }
    db->CloseRecordset();
    return count;
}

// Builds the statement without running it. The condition list alone decides between the two forms:
// none gives an INSERT, any gives an UPDATE; whether a row exists is not looked up. An empty
// statement means the input was refused.
Statement FmDb_MakeUpsert(const std::wstring& table, const host::StringList& names,
                          const DbParams& values, const host::StringList& conditionNames,
                          const DbParams& conditionValues)
{
    const auto quotedTable = QuoteIdentifier(table);
    if (!quotedTable || names.size() != values.size() ||
        conditionNames.size() != conditionValues.size())
        return {};
    Statement statement;
    if (conditionNames.empty()) {
        host::StringList kept;
        // An INSERT leaves out NULL and empty values, so those columns get the table's defaults.
        // Names and values are kept in step: A, B, C with 1, "", 3 give columns A and C, two
        // markers and the values 1 and 3.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (values[i].kind == DbValue::Kind::Null || values[i].text.empty())
                continue;
            kept.push_back(names[i]);
            statement.values.push_back(values[i]);
        }
        const auto columns = NameList(kept, L", ");
        // Nothing left to insert gives no statement, as a refused name does.
        if (kept.empty() || !columns)
            return {};
        std::wstring markers;
        for (std::size_t i = 0; i < kept.size(); ++i)
            markers += i == 0 ? L"?" : L", ?";
        statement.sql =
            L"INSERT INTO " + *quotedTable + L" (" + *columns + L") VALUES (" + markers + L")";
        return statement;
    }
    // Unlike the INSERT, an UPDATE keeps empty and NULL values, so a column can be emptied with
    // it.
    const auto settings = NameList(names, L", ", L" = ?");
    const auto where = WhereClause(conditionNames, L"AND");
    if (names.empty() || !settings || !where)
        return {};
    statement.sql = L"UPDATE " + *quotedTable + L" SET " + *settings + *where;
    // Values are bound in marker order, and SET stands before WHERE: two settings and one
    // condition bind the two new values first, then the condition's.
    statement.values = values;
    statement.values.insert(statement.values.end(), conditionValues.begin(), conditionValues.end());
    return statement;
}

// 0 with the name set, 2 without a database or when the query fails, 3 when the listed name is
// unusable; name is left unchanged on 2 and 3. The query uses a holder of its own, so the caller's
// place in the own recordset is kept.
int FmDb_GetKshTableName(CAdoDatabase* db, int code, std::wstring& name)
{
    if (db == nullptr)
        return 2;
    CAdoRecordset holder;
    const std::wstring sql = L"SELECT " + *QuoteIdentifier(schema::kTableListName) + L" FROM " +
                             *QuoteIdentifier(schema::kTableList) + L" WHERE " +
                             *QuoteIdentifier(schema::kTableListId) + L" = ?";
    if (db->OpenRecordset(sql, {DbValue::Number(code)}, holder, false) != 0)
        return 2;
    // A code that is not listed is no error: its table name is formed from the code.
    if (holder.IsEOF()) {
        name = host::Format(schema::kComponentTableFormat, code);
        return 0;
    }
    host::StringList values;
    // The listed name is data, yet callers use it as a table name, so only a plain identifier is
    // accepted; a NULL entry reads as "" and has to pass the same test.
    const bool readable = db->GetRowValues(holder, values) == 0 && !values.empty() &&
                          kxplant::db::IsPlainIdentifier(values.front());
    db->CloseRecordset(holder);
    if (!readable)
        return 3;
    name = values.front();
    return 0;
}

// Takes two look-ups: the definition row of the table and field gives the code table's ID, and the
// table list gives that ID's name. Any miss on the way returns an empty text. Both queries replace
// the own recordset.
std::wstring FmDb_GetCodeTableName(CAdoDatabase* db, int tableId, const std::wstring& fieldName)
{
    if (db == nullptr)
        return {};
    const std::wstring defineSql = L"SELECT " + *QuoteIdentifier(schema::kTableDefineCodeTable) +
                                   L" FROM " + *QuoteIdentifier(schema::kTableDefine) + L" WHERE " +
                                   *QuoteIdentifier(schema::kTableDefineTableId) + L" = ? AND " +
                                   *QuoteIdentifier(schema::kTableDefineField) + L" = ?";
    if (db->OpenRecordset(defineSql, {DbValue::Number(tableId), DbValue::Text(fieldName)}) != 0)
        return {};
    const auto idText = FirstField(*db);
    // A missing definition row becomes -1, so it leaves by the same test as a negative ID stored
    // in the table.
    const int codeTableId = idText ? host::WtoI(*idText) : -1;
    if (codeTableId < 0)
        return {};
    const std::wstring listSql = L"SELECT " + *QuoteIdentifier(schema::kTableListName) + L" FROM " +
                                 *QuoteIdentifier(schema::kTableList) + L" WHERE " +
                                 *QuoteIdentifier(schema::kTableListId) + L" = ?";
    if (db->OpenRecordset(listSql, {DbValue::Number(codeTableId)}) != 0)
        return {};
    const auto name = FirstField(*db);
    if (!name || !kxplant::db::IsPlainIdentifier(*name))
        return {};
    return *name;
}

// Empty pieces are dropped, so "a,,b," split at commas gives "a" and "b" and returns 2. The
// position of a piece therefore does not tell which field it came from when fields can be empty.
int FmDb_SplitText(const std::wstring& text, host::StringList& pieces, wchar_t separator)
{
    pieces.clear();
    std::wstring piece;
    for (wchar_t c : text) {
        if (c == separator) {
            if (!piece.empty())
                pieces.push_back(std::move(piece));
            // Needed after the move too, as a moved-from string has no guaranteed content.
            piece.clear();
        } else {
            piece += c;
        }
    }
    // The last piece has no separator after it, so the loop leaves it here to be added.
    if (!piece.empty())
        pieces.push_back(std::move(piece));
    return static_cast<int>(pieces.size());
}
