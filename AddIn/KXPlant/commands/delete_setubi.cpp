/*
 * Compares linked and drawn equipment numbers, and removes equipment from the database.
 * DeleteEquipment owns the transaction, while the helpers below it only issue statements and
 * report a bool. The first false therefore travels up through DeleteOne, ends the loop and leads
 * to the rollback. Numbers stay text until DeleteEquipment converts each one for the integer
 * conditions of the deletes.
 */
#include "AddIn/KXPlant/commands/delete_setubi.h"

#include "AddIn/KXPlant/commands/command_messages.h"
#include "AddIn/KXPlant/db/ado_database.h"
#include "AddIn/KXPlant/db/builders.h"
#include "AddIn/KXPlant/db/schema.h"
#include "AddIn/KXPlant/db/sql_identifier.h"
#include "AddIn/KXPlant/link/link_records.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/editor/command_line.h"
#include "host/editor/selection.h"
#include "host/ui/status_progress.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kxplant {

namespace {

namespace schema = db::schema;

constexpr wchar_t kDeletingLabel[] = L"設備情報を削除しています…";
constexpr wchar_t kDeleteFailed[] = L"設備情報の削除に失敗しました。";
constexpr wchar_t kDeleted[] = L"設備情報が削除されました。";

// One condition per pair, joined by AND; false when a name is not a plain identifier or the
// statement fails (the access layer has shown why).
bool DeleteRows(CAdoDatabase& db, const std::wstring& table,
                const std::vector<std::pair<const wchar_t*, int>>& conditions)
{
    const auto quotedTable = db::QuoteIdentifier(table);
    if (!quotedTable)
        return false;
    // With the conditions F001 = 5 and F002 = 7 the text ends in WHERE F001 = ? AND F002 = ?
    // (names quoted), and 5 and 7 are bound in that order. An empty list would leave a bare WHERE,
    // so callers pass at least one condition.
    std::wstring sql = L"DELETE FROM " + *quotedTable + L" WHERE ";
    db::DbParams values;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        sql += (i > 0 ? L" AND " : L"") + *db::QuoteIdentifier(conditions[i].first) + L" = ?";
        values.push_back(db::DbValue::Number(conditions[i].second));
    }
    return db.Execute(sql, values) == 0;
}

// The equipment's components, their rows, then its component list.
bool DeleteComponents(CAdoDatabase& db, int number)
{
    host::StringList rows;
    if (FmDb_Select(&db, schema::kKikiKousei, {schema::kKikiKouseiNo, schema::kKikiKouseiCode},
                    rows, {schema::kKikiKouseiSetubiNo}, {std::to_wstring(number)}) < 0)
        return false;
    struct Found {
        std::wstring table;
        int number;
        int code;
    };
    // The whole component list is read before anything is deleted: it supplies the number and code
    // that lead to each component row. For the same reason the list itself goes last.
    std::vector<Found> found;
    // The result is flat, number then code: "12", "3", "15", "4" means component 12 of code 3 and
    // component 15 of code 4. An incomplete last pair is skipped.
    for (std::size_t i = 0; i + 1 < rows.size(); i += 2) {
        const int code = host::WtoI(rows[i + 1]);
        std::wstring table;
        // A component whose table is unknown is left alone.
        if (FmDb_GetKshTableName(&db, code, table) == 0)
            found.push_back({table, host::WtoI(rows[i]), code});
    }
    for (const Found& component : found)
        if (!DeleteRows(db, component.table,
                        {{schema::kF001, component.number},
                         {schema::kF002, number},
                         {schema::kF003, component.code}}))
            return false;
    return found.empty() ||
           DeleteRows(db, schema::kKikiKousei, {{schema::kKikiKouseiSetubiNo, number}});
}

// The statements run left to right and stop at the first failure. The component step can come
// after the equipment row is gone because it reads the component list, not that row.
bool DeleteOne(CAdoDatabase& db, int number)
{
    return DeleteRows(db, schema::kSetubi, {{schema::kF001, number}}) &&
           DeleteRows(db, schema::kSetubiLink, {{schema::kLinkSetubiNo, number}}) &&
           DeleteComponents(db, number);
}

}  // namespace

host::StringList OrphanNumbers(const host::StringList& linked, const host::StringList& drawn)
{
    // Linked "1", "2", "3" and drawn "2" give "1", "3". As text, "07" and "7" are different
    // numbers, and a number listed twice in linked comes out twice.
    host::StringList orphans;
    for (const std::wstring& number : linked)
        if (std::find(drawn.begin(), drawn.end(), number) == drawn.end())
            orphans.push_back(number);
    return orphans;
}

host::StringList DrawnEquipmentNumbers()
{
    host::StringList numbers;
    auto all = host::SelectionSet::Select(L"A");
    if (!all)
        return numbers;
    for (const host::ObjectId id : all->Ids()) {
        host::StringList link;
        if (hostutil::ReadXDataStrings(id, kLinkApp, link) == hostutil::XDataRead::Unreadable)
            break;
        if (link.empty() || link.front().empty() || link.front()[0] != L'0')
            continue;
        host::StringList texts;
        (void)hostutil::ReadXDataStrings(id, kEquipmentNumberApp, texts);
        // One object may contribute several texts, and repeats are kept, which does no harm to the
        // search in OrphanNumbers.
        numbers.insert(numbers.end(), texts.begin(), texts.end());
    }
    return numbers;
}

Deletion DeleteEquipment(CAdoDatabase& db, const host::StringList& numbers)
{
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(kDeletingLabel, 0, static_cast<int>(numbers.size()));
    // This comes before the first delete, so leaving here needs no rollback, only the meter put
    // back.
    if (db.BeginTrans() != 0) {
        host::Print(host::Format(L"\n%s", kNoTransaction));
        (void)meter.Restore();
        return Deletion::NotRun;
    }
    bool failed = false;
    for (std::size_t i = 0; i < numbers.size() && !failed; ++i) {
        (void)meter.SetPosition(static_cast<int>(i));
        failed = !DeleteOne(db, host::WtoI(numbers[i]));
    }
    // The transaction is ended before the result box opens, so it is not held while the user reads
    // the message.
    if (failed) {
        db.RollbackTrans();
        ShowBox(kDeleteFailed, host::MessageBoxIcon::Error, L"エラー");
    } else {
        db.CommitTrans();
        ShowBox(kDeleted, host::MessageBoxIcon::Information, L"情報");
    }
    (void)meter.Restore();
    return failed ? Deletion::RolledBack : Deletion::Committed;
}

}  // namespace kxplant
