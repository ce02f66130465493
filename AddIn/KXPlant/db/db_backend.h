// The data-access interface the facility database's access layer runs on, with its two
// implementations (embedded SQLite, a PostgreSQL server). A backend reports a database failure by
// throwing DbFailure; anything else it throws is a failure of no database origin.
#pragma once

#include "AddIn/KXPlant/db/db_value.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kxplant::db {

// A failure the database reported: its code, the name of the library that reported it, the
// library's text for the code and its description of this failure.
struct DbFailure : std::runtime_error {
    DbFailure(long code, std::wstring source, std::wstring meaning, std::wstring description);
    ~DbFailure() override;
    long code;
    std::wstring source;
    std::wstring meaning;
    std::wstring description;
};

// The rows of a query, read whole (a NULL field is nullopt).
using DbRow = std::vector<std::optional<std::wstring>>;
using DbRows = std::vector<DbRow>;

// Where to connect: a SQLite file, or a PostgreSQL host or service with a database name. The
// password lives here only for the connect call and is never written into any text.
struct ConnectTarget {
    bool embedded = true;
    std::wstring file{};    // embedded: the database file
    std::wstring server{};  // server: "host", "host:port", a socket folder or "service=NAME"
    std::wstring dbName{};
    std::wstring user{};
    std::wstring password{};
};

class DbBackend {
public:
    virtual ~DbBackend();
    virtual void Begin() = 0;
    virtual void Commit() = 0;
    virtual void Rollback() = 0;
    // Runs a statement that returns no rows; sql uses "?" as its parameter markers.
    virtual void Execute(const std::wstring& sql, const DbParams& values) = 0;
    virtual DbRows Query(const std::wstring& sql, const DbParams& values) = 0;
    // The query so that the rows it reads stay locked until the transaction ends.
    virtual std::wstring WithRowLock(const std::wstring& sql) const = 0;
    // The dictionary query that returns a row when a user table of the name bound to its one
    // "?" exists.
    virtual std::wstring UserTableQuery() const = 0;
    // Whether statements of one text are prepared once and reused (where the backend can).
    virtual void SetStatementReuse(bool reuse);
};

// Connects to target: throws DbFailure when the database refuses.
std::unique_ptr<DbBackend> ConnectSqlite(const ConnectTarget& target);
std::unique_ptr<DbBackend> ConnectPostgres(const ConnectTarget& target);

// Keeps the server's client library loaded until the process ends: the libraries it links
// (the TLS and Kerberos stacks) keep thread-local storage that must not be unloaded with the
// add-in.
void KeepPostgresClientLoaded();

}  // namespace kxplant::db
