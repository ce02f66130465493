// The facility database of a test: a fresh SQLite file or a fresh database on a PostgreSQL server
// of the tests' own, both loaded from the sample facility.sql, with the independent readers
// (the sqlite3 and psql programs) that tests check the state with. The same cases run on both.
#pragma once

#include "AddIn/KXPlant/db/ado_database.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace kxplant::testing {

enum class BackendKind { Sqlite, Postgres };

std::string BackendName(const ::testing::TestParamInfo<BackendKind>& info);

// The password of the server's user "kx"; the user "kxopen" logs in without one.
inline constexpr wchar_t kServerPassword[] = L"Pw-Secret-913";

// Runs a shell command; its standard output (stderr joined in when asked).
std::string RunCommand(const std::string& command, int* status = nullptr);

// The server's log file (empty without a server), for checks that nothing secret reached it.
std::string ServerLogFile();

// Statements run on the way to the backend, counted: a decorator of a real backend.
struct StatementCounter {
    std::atomic<int> statements{0};
};
kxplant::db::Connector CountingConnector(std::shared_ptr<StatementCounter> counter);

// The tests' server, for fixtures of other programs: why it does not run (empty when it does),
// a fresh database on it loaded from facility.sql (its name; empty after a failure, reported),
// dropping one, its SERVER text, and a shell command running sql on a database with its fields
// joined by "|" and NULL as "".
std::string ServerUnavailableReason();
std::string MakeServerDatabase();
void DropServerDatabase(const std::string& name);
std::wstring ServerAddress();
std::string ServerReaderCommand(const std::string& dbName, const std::string& sql);

class FacilityDbTest : public ::testing::TestWithParam<BackendKind> {
protected:
    void SetUp() override;
    void TearDown() override;

    bool OnServer() const { return GetParam() == BackendKind::Postgres; }
    // SERVER, DBNAME, USER and PASS for Open on this case's database.
    std::wstring Server() const;
    std::wstring DbName() const;
    std::wstring User() const { return L"kx"; }
    std::wstring Password() const { return OnServer() ? kServerPassword : L""; }
    // Opens db on this case's database with kind 0, showing errors; asserts success.
    void OpenDb(CAdoDatabase& db, int kind = 0);

    // The rows of sql read by the independent reader, fields joined by "|", NULL as "".
    std::vector<std::string> Rows(const std::string& sql) const;
    // Runs sql (several statements) with the independent reader; asserts success.
    void Run(const std::string& sql) const;
    // A shell command that runs sql with the independent reader (for a second connection).
    std::string ReaderCommand(const std::string& sql) const;

    std::string m_file;    // SQLite
    std::string m_dbName;  // server
};

}  // namespace kxplant::testing
