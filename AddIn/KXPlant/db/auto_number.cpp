// Numbering from the counter tables: the counter row is read with a row lock, so that a second
// user waits until the first one's transaction ends and no number is issued twice.
#include "AddIn/KXPlant/db/ado_database.h"
#include "AddIn/KXPlant/db/equipment_rows.h"
#include "AddIn/KXPlant/db/schema.h"
#include "AddIn/KXPlant/db/sql_identifier.h"

#include "host/base/numbers.h"

using namespace kxplant::db;

namespace {

// The steps of both counters on table (keyColumn = key, no).
int IssueNumber(CAdoDatabase& db, const wchar_t* table, const wchar_t* keyColumn, int key,
                int& number, bool callerHoldsTransaction)
{
    const bool own = !callerHoldsTransaction;
    if (own && db.BeginTrans() != 0)
        return kBeginFailed;
    auto fail = [&](int code) {
        if (own)
            db.RollbackTrans();
        return code;
    };
    const std::wstring quotedTable = *QuoteIdentifier(table);
    const std::wstring quotedKey = *QuoteIdentifier(keyColumn);
    const std::wstring quotedNo = *QuoteIdentifier(schema::kCounterNo);
    CAdoRecordset counter;
    if (db.OpenRecordset(
            L"SELECT " + quotedNo + L" FROM " + quotedTable + L" WHERE " + quotedKey + L" = ?",
            {DbValue::Number(key)}, counter, true) != 0)
        return fail(kCounterQueryFailed);
    if (!counter.IsEOF()) {
        host::StringList fields;
        // A NULL counter reads as an empty text; so does a row that cannot be read.
        if (db.GetRowValues(counter, fields) != 0 || fields.empty() || fields.front().empty()) {
            db.CloseRecordset(counter);
            return fail(kCounterIsNull);
        }
        const int next = host::WtoI(fields.front()) + 1;
        number = next;
        db.CloseRecordset(counter);
        if (db.Execute(L"UPDATE " + quotedTable + L" SET " + quotedNo + L" = ? WHERE " + quotedKey +
                           L" = ?",
                       {DbValue::Number(next), DbValue::Number(key)}) != 0)
            return fail(kCounterUpdateFailed);
    } else {
        db.CloseRecordset(counter);
        if (db.Execute(L"INSERT INTO " + quotedTable + L" VALUES (?, ?)",
                       {DbValue::Number(key), DbValue::Number(1)}) != 0)
            return fail(kFirstCounterFailed);
        number = 1;
    }
    if (own)
        db.CommitTrans();
    return kNumberIssued;
}

}  // namespace

int FmDb_GetAutoNumber(CAdoDatabase* db, int kind, int& number, bool callerHoldsTransaction)
{
    if (db == nullptr)
        return kNoDatabase;
    if (kind < 1 || kind > 3)
        return kKindOutOfRange;
    return IssueNumber(*db, schema::kAutoNumber, schema::kAutoNumberKind, kind, number,
                       callerHoldsTransaction);
}

int FmDb_GetKshAutoNumber(CAdoDatabase* db, int code, int& number, bool callerHoldsTransaction)
{
    if (db == nullptr)
        return kNoDatabase;
    return IssueNumber(*db, schema::kKshAutoNumber, schema::kKshAutoNumberCode, code, number,
                       callerHoldsTransaction);
}
