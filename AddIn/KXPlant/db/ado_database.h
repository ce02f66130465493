// CAdoDatabase: one connection to the facility database, the statements run on it, its own
// recordset of query results, and the standard database error box. It runs on a backend: embedded
// SQLite (SERVER "sqlite:<file>", relative to the system folder) or a PostgreSQL server (any other
// SERVER, with DBNAME as the database). KIND chooses the dialect: 0 appends ";" to a statement,
// 1 runs it unchanged. Main thread only; one object per command or dialog.
#pragma once

#include "AddIn/KXPlant/db/db_backend.h"
#include "AddIn/KXPlant/db/db_value.h"

#include "host/base/text.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace kxplant::db {

// Rows of a query with a position; closed until a query fills it.
struct Recordset {
    bool open = false;
    DbRows rows{};
    std::size_t position = 0;

    bool IsEOF() const { return !open || position >= rows.size(); }
};

// Chooses and connects a backend for a target; throws DbFailure when the database refuses.
using Connector = std::function<std::unique_ptr<DbBackend>(const ConnectTarget&)>;

}  // namespace kxplant::db

// A caller's own recordset, filled by CAdoDatabase::OpenRecordset into a holder.
class CAdoRecordset {
public:
    bool IsOpen() const { return m_set.open; }
    bool IsEOF() const { return m_set.IsEOF(); }
    // Moves to the next row when open.
    void MoveNext();
    // Closes it (the rows are dropped).
    void Close() { m_set = {}; }

private:
    friend class CAdoDatabase;
    kxplant::db::Recordset m_set;
};

class CAdoDatabase {
public:
    // Connects through SQLite or libpq as the target says.
    CAdoDatabase();
    // Connects through connector (tests give a backend of their own).
    explicit CAdoDatabase(kxplant::db::Connector connector);
    ~CAdoDatabase();
    CAdoDatabase(const CAdoDatabase&) = delete;
    CAdoDatabase& operator=(const CAdoDatabase&) = delete;

    // 0 on success; -1 for a kind other than 0 and 1 (error fields set, nothing shown); otherwise
    // the backend's code of the failure, shown in the error box only when showErrors is set. The
    // password goes to the connect call only.
    int Open(int kind, const std::wstring& server, const std::wstring& dbName,
             const std::wstring& user, const std::wstring& password, bool showErrors);
    void Close();
    bool IsOpen() const { return m_backend != nullptr; }
    bool IsOracle() const { return m_oracle; }

    // 0 on success and when not open; after five failed tries one second apart (on the host
    // clock) the failure's code, reported; -1 for a failure of no database origin.
    int BeginTrans();
    // Commit or roll back when open; a failure is reported.
    void CommitTrans();
    void RollbackTrans();

    // A statement that returns no rows; "?" marks each value, bound in order. 0, the code of a
    // reported failure, or -1 (not open, or a failure of no database origin, shown).
    int Execute(const std::wstring& sql, const kxplant::db::DbParams& values = {});
    // Whether a user table of the name exists, asked of the database's dictionary (the own
    // recordset is closed afterwards). False when not open or the query fails (reported).
    bool UserTableExists(const std::wstring& name);
    // A query into the own recordset; results as Execute.
    int OpenRecordset(const std::wstring& sql, const kxplant::db::DbParams& values = {});
    // A query into holder (its older rows released first); with lockRows the rows read stay
    // locked until the transaction ends.
    int OpenRecordset(const std::wstring& sql, const kxplant::db::DbParams& values,
                      CAdoRecordset& holder, bool lockRows);
    void CloseRecordset() { m_own = {}; }
    void CloseRecordset(CAdoRecordset& holder) { holder.Close(); }

    bool IsEOF() const { return m_own.IsEOF(); }
    void MoveNext();
    void MoveFirst();
    void MoveLast();
    void MovePrevious();
    // Rows of the own recordset; -1 when it is closed.
    long GetRecordCount() const;

    // Empties values, then appends the current row's fields as texts (NULL as ""); 0, or -1 when
    // the recordset is closed or past its last row.
    int GetRowValues(host::StringList& values);
    int GetRowValues(CAdoRecordset& holder, host::StringList& values);

    // The last reported error.
    const std::wstring& ErrorSource() const { return m_errorSource; }
    const std::wstring& ErrorDescription() const { return m_errorDescription; }
    long ErrorCode() const { return m_errorCode; }
    const std::wstring& ErrorMeaning() const { return m_errorMeaning; }

    // Whether statements of one text are prepared once and reused, where the backend can (on by
    // default); the rows are the same either way.
    void SetStatementReuse(bool reuse);

private:
    std::wstring Terminated(std::wstring sql) const;
    int Report(const kxplant::db::DbFailure& failure, bool show);
    int ReportForeign();
    int Query(const std::wstring& sql, const kxplant::db::DbParams& values,
              kxplant::db::Recordset& into, bool lockRows);
    std::wstring Scrubbed(std::wstring text) const;

    kxplant::db::Connector m_connector;
    std::unique_ptr<kxplant::db::DbBackend> m_backend;
    kxplant::db::Recordset m_own;
    std::wstring m_errorSource;
    std::wstring m_errorDescription;
    long m_errorCode = 0;
    std::wstring m_errorMeaning;
    bool m_oracle = false;
    bool m_reuse = true;
    std::wstring m_password;  // kept only to keep it out of error texts
};
