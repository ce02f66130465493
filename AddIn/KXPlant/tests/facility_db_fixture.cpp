// The tests' databases: SQLite files in the test output folder, and one PostgreSQL server per test
// program on a temporary folder and a free port, started as the unprivileged "postgres" user when
// the tests run as root (initdb and the server refuse root).
#include "AddIn/KXPlant/tests/facility_db_fixture.h"

#include "host/base/text.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace kxplant::testing {
namespace {

// Gives each parameterised case its own loaded facility database and a command-line reader that
// works apart from the code under test. SetUp loads a SQLite file with sqlite3, or asks the shared
// PgServer for a server and makes a new, uniquely named database on it. External programs run as
// shell strings through RunCommand, so texts that may hold special characters go through Quoted
// first. A server that can't start keeps its reason, and SetUp turns that into a skip or a
// failure. TearDown drops the case's server database, while the server itself lives until the
// program exits.
std::string Quoted(const std::string& text)
{
    std::string out = "'";
    // A single quote can't be escaped inside single quotes, so each one closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string FacilitySql()
{
    return std::string(kx::testing::TestPath("KX_SOURCE_ROOT")) +
           "/data/System/Facility/facility.sql";
}

// Binding to port 0 makes the kernel pick an unused loopback port, which getsockname then reads
// back. The result is 0 when either call fails.
int FreePort()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof(address);
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    // The socket has to give up the port before the server can bind it.
    close(fd);
    return port;
}

// One server for the whole program: made at first use, stopped and removed at exit.
class PgServer {
public:
    // The constructor runs once, at the first call, and a failed start is not tried again. SQLite
    // cases leave SetUp and TearDown without coming here, so they don't pay for a server.
    static PgServer& Shared()
    {
        static PgServer server;
        return server;
    }
    bool Running() const { return m_running; }
    const std::string& Why() const { return m_why; }
    int Port() const { return m_port; }
    // The start of a psql command line; callers append -c or -f. PGPASSWORD applies to this one
    // command and avoids a prompt, -X ignores the user's psqlrc, and ON_ERROR_STOP makes a script
    // given with -f end with a failing status at its first SQL error. The database name goes in
    // unquoted, so it must be plain to the shell.
    std::string Psql(const std::string& db) const
    {
        return "PGPASSWORD=" + Quoted(host::ToUtf8(kServerPassword)) + " " + m_psql +
               " -X -q -h 127.0.0.1 -p " + std::to_string(m_port) + " -U kx -d " + db +
               " -v ON_ERROR_STOP=1";
    }
    const std::string& LogFile() const { return m_log; }

    ~PgServer()
    {
        // The server has to stop before its data folder is removed below. An immediate stop skips
        // the orderly shutdown, which is fine for data that is about to be deleted.
        if (m_running)
            RunCommand(AsServerUser(m_bin + "/pg_ctl -D " + m_folder + "/data -m immediate stop") +
                       " >/dev/null 2>&1");
        // The name is empty when Start gave up before making the folder; a folder left by a later
        // failure is still removed here.
        if (!m_folder.empty())
            fs::remove_all(m_folder);
    }

private:
    PgServer() { m_running = Start(); }

    // Callers add their redirections after this prefix, so those are handled by the calling shell
    // and not by the postgres user.
    std::string AsServerUser(const std::string& command) const
    {
        return m_asRoot ? "runuser -u postgres -- " + command : command;
    }

    // Runs the steps in order, each using the fields set before it. The first failing step puts
    // its reason in m_why and returns false, which the constructor stores in m_running.
    bool Start()
    {
        // The output ends in a newline, which would spoil the paths built from it, so it is
        // trimmed. Without pg_config the output is empty, and the next check catches that.
        m_bin =
            host::ToUtf8(host::Trim(host::FromUtf8(RunCommand("pg_config --bindir 2>/dev/null"))));
        if (m_bin.empty() || !fs::exists(m_bin + "/initdb") || !fs::exists(m_bin + "/pg_ctl")) {
            m_why = "the PostgreSQL server programs (postgresql, pg_config) are not installed";
            return false;
        }
        // The server's own client: the "psql" on the path may be a script that picks a version
        // first, which costs more than the statement at each of the tests' many calls.
        if (fs::exists(m_bin + "/psql"))
            m_psql = Quoted(m_bin + "/psql");
        m_asRoot = geteuid() == 0;
        passwd* postgres = getpwnam("postgres");
        // An ordinary user runs the server under its own account, so a missing postgres user
        // matters just for root.
        if (m_asRoot && postgres == nullptr) {
            m_why = "running as root and there is no user postgres to run the server as";
            return false;
        }
        // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char folder[] = "/tmp/kxplant-pg-XXXXXX";
        if (mkdtemp(folder) == nullptr) {
            m_why = "no temporary folder";
            return false;
        }
        m_folder = folder;
        {
            // The temporary stream closes at the end of the statement, so the password is on disk
            // before initdb reads it.
            std::ofstream(m_folder + "/pw") << host::ToUtf8(kServerPassword) << "\n";
        }
        // mkdtemp creates the folder for its owner alone. Handing it over after the password file
        // is written lets the postgres user read that file and create the data folder.
        if (m_asRoot)
            RunCommand("chown -R postgres " + m_folder);
        int status = 0;
        // Makes kx the superuser of the new cluster. UTF8 and the C locale are given explicitly so
        // that encoding and sort order don't depend on the machine's settings.
        const std::string init = RunCommand(
            AsServerUser(m_bin + "/initdb -D " + m_folder + "/data -U kx --pwfile=" + m_folder +
                         "/pw -A scram-sha-256 --auth-local=trust -E UTF8 --locale=C") +
                " 2>&1",
            &status);
        if (status != 0) {
            m_why = "initdb failed: " + init;
            return false;
        }
        // The user kxopen logs in without a password; kx needs its password.
        const std::string hba = m_folder + "/data/pg_hba.conf";
        // The first matching line decides, so the kxopen line must stand before the general one
        // that asks for a password. The file is written before the start because the server reads
        // it then; truncating it keeps its owner.
        std::ofstream(hba, std::ios::trunc) << "local all all trust\n"
                                            << "host all kxopen 127.0.0.1/32 trust\n"
                                            << "host all all 127.0.0.1/32 scram-sha-256\n";
        m_port = FreePort();
        m_log = m_folder + "/server.log";
        // With -w the command returns once the server accepts connections, so the psql call below
        // can follow at once. The log file takes the server's output, which would otherwise hold
        // RunCommand's pipe open. The Unix socket goes into the temporary folder, so no system
        // folder has to be writable, and fsync is off because the data need not survive a crash.
        const std::string start = RunCommand(
            AsServerUser(m_bin + "/pg_ctl -D " + m_folder + "/data -l " + m_log + " -w -o " +
                         Quoted("-p " + std::to_string(m_port) + " -k " + m_folder +
                                " -c listen_addresses=127.0.0.1 -c fsync=off") +
                         " start") +
                " 2>&1",
            &status);
        if (status != 0) {
            m_why = "the server did not start: " + start;
            return false;
        }
        // Besides making the role, this proves that kx can log in over TCP with its password.
        RunCommand(Psql("postgres") + " -c 'CREATE ROLE kxopen LOGIN SUPERUSER' 2>&1", &status);
        if (status != 0) {
            m_why = "the server refused its first statement";
            return false;
        }
        return true;
    }

    bool m_running = false;
    bool m_asRoot = false;
    std::string m_why;
    std::string m_bin;
    // Stays a plain "psql", looked up on the path, when the server's program folder has none.
    std::string m_psql = "psql";
    std::string m_folder;
    std::string m_log;
    int m_port = 0;
};

// A real backend with its statements counted.
class CountingBackend final : public kxplant::db::DbBackend {
public:
    // Takes sole ownership of the real backend but shares the counter, so a test can read the
    // count while the database object holds this backend.
    CountingBackend(std::unique_ptr<DbBackend> inner, std::shared_ptr<StatementCounter> counter)
        : m_inner(std::move(inner)), m_counter(std::move(counter))
    {
    }
    // Transaction calls pass through uncounted; the count covers Execute and Query.
    void Begin() override { m_inner->Begin(); }
    void Commit() override { m_inner->Commit(); }
    void Rollback() override { m_inner->Rollback(); }
    void Execute(const std::wstring& sql, const kxplant::db::DbParams& values) override
    {
        // Counted before the call, so a statement that throws is included.
        ++m_counter->statements;
        m_inner->Execute(sql, values);
    }
    kxplant::db::DbRows Query(const std::wstring& sql, const kxplant::db::DbParams& values) override
    {
        ++m_counter->statements;
        return m_inner->Query(sql, values);
    }
    std::wstring UserTableQuery() const override { return m_inner->UserTableQuery(); }
    // Must be forwarded, or a counted connection would build its locking reads differently from
    // the real one.
    std::wstring WithRowLock(const std::wstring& sql) const override
    {
        return m_inner->WithRowLock(sql);
    }

private:
    std::unique_ptr<DbBackend> m_inner;
    std::shared_ptr<StatementCounter> m_counter;
};

int g_databaseCount = 0;

}  // namespace

std::string BackendName(const ::testing::TestParamInfo<BackendKind>& info)
{
    return info.param == BackendKind::Sqlite ? "Sqlite" : "Postgres";
}

// The status is what pclose returns, a wait status and not the plain exit code: a command ending
// with exit 1 gives 256 on Linux. Compare it with 0 for success. It is -1 when the pipe could not
// be opened.
std::string RunCommand(const std::string& command, int* status)
{
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        if (status != nullptr)
            *status = -1;
        return output;
    }
    char buffer[4096];
    std::size_t got = 0;
    // Reads to the end before pclose waits, so a command with much output can't block on a full
    // pipe.
    while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        output.append(buffer, got);
    const int rc = pclose(pipe);
    if (status != nullptr)
        *status = rc;
    return output;
}

kxplant::db::Connector CountingConnector(std::shared_ptr<StatementCounter> counter)
{
    // The counter is captured by value, so it lives as long as the connector, and every connection
    // made through it adds to the same count.
    return
        [counter](
            const kxplant::db::ConnectTarget& target) -> std::unique_ptr<kxplant::db::DbBackend> {
            auto inner = target.embedded ? kxplant::db::ConnectSqlite(target)
                                         : kxplant::db::ConnectPostgres(target);
            return std::make_unique<CountingBackend>(std::move(inner), counter);
        };
}

void FacilityDbTest::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    // Names of parameterised tests hold slashes:
    // Backends/NumberingTest.ARollbackLeavesTheCounter/Sqlite becomes one folder name with
    // underscores instead of three nested folders.
    for (char& c : name)
        if (c == '/')
            c = '_';
    if (!OnServer()) {
        const fs::path folder = fs::path(kx::testing::TestPath("KX_TEST_OUTPUT_DIR")) / name;
        // Removes what an earlier run, or an earlier SetUp in the same test, left there, so the
        // script loads into an empty file. TearDown leaves the SQLite file in place for a look
        // afterwards.
        fs::remove_all(folder);
        fs::create_directories(folder);
        m_file = (folder / "facility.db").string();
        int status = 0;
        const std::string out = RunCommand(
            "sqlite3 -batch " + Quoted(m_file) + " < " + Quoted(FacilitySql()) + " 2>&1", &status);
        ASSERT_EQ(status, 0) << out;
        return;
    }
    const std::string why = ServerUnavailableReason();
    if (!why.empty()) {
        // The variable counts when it is set at all, whatever its value. It turns a missing server
        // from a skip into a failure.
        if (std::getenv("KX_REQUIRE_SERVER_TESTS") != nullptr)
            FAIL() << "the PostgreSQL cases must run here: " << why;
        GTEST_SKIP() << "no PostgreSQL server for the tests: " << why;
    }
    m_dbName = MakeServerDatabase();
    // MakeServerDatabase has already reported the cause. This fatal failure keeps the test body
    // from running, and TearDown then finds an empty name and drops nothing.
    ASSERT_FALSE(m_dbName.empty());
}

std::string ServerUnavailableReason()
{
    const PgServer& server = PgServer::Shared();
    return server.Running() ? std::string() : server.Why();
}

std::string MakeServerDatabase()
{
    PgServer& server = PgServer::Shared();
    // The process id and a running count keep names apart: the third database of process 4711 is
    // facility_4711_3.
    const std::string name =
        "facility_" + std::to_string(getpid()) + "_" + std::to_string(++g_databaseCount);
    int status = 0;
    std::string out = RunCommand(
        server.Psql("postgres") + " -c 'CREATE DATABASE " + name + "' 2>&1", &status);
    if (status != 0) {
        ADD_FAILURE() << out;
        return {};
    }
    out = RunCommand(server.Psql(name) + " -f " + Quoted(FacilitySql()) + " 2>&1", &status);
    if (status != 0) {
        ADD_FAILURE() << out;
        return {};
    }
    return name;
}

void DropServerDatabase(const std::string& name)
{
    // Connects to "postgres" because a database can't be dropped from within itself. FORCE ends
    // sessions still open on it, which would otherwise make the drop fail. The result is ignored.
    RunCommand(PgServer::Shared().Psql("postgres") + " -c 'DROP DATABASE " + name +
               " WITH (FORCE)' >/dev/null 2>&1");
}

std::wstring ServerAddress()
{
    return L"127.0.0.1:" + std::to_wstring(PgServer::Shared().Port());
}

std::string ServerReaderCommand(const std::string& dbName, const std::string& sql)
{
    // -At leaves out headers, row counts and padding, so the output is nothing but rows.
    return PgServer::Shared().Psql(dbName) + " -At -F '|' -c " + Quoted(sql);
}

void FacilityDbTest::TearDown()
{
    if (OnServer() && !m_dbName.empty())
        DropServerDatabase(m_dbName);
}

std::wstring FacilityDbTest::Server() const
{
    if (OnServer())
        return ServerAddress();
    return L"sqlite:" + host::FromUtf8(m_file);
}

std::wstring FacilityDbTest::DbName() const
{
    return OnServer() ? host::FromUtf8(m_dbName) : std::wstring(L"facility");
}

void FacilityDbTest::OpenDb(CAdoDatabase& db, int kind)
{
    ASSERT_EQ(db.Open(kind, Server(), DbName(), User(), Password(), true), 0)
        << host::ToUtf8(db.ErrorDescription());
}

std::string FacilityDbTest::ReaderCommand(const std::string& sql) const
{
    if (OnServer())
        return ServerReaderCommand(m_dbName, sql);
    // With the timeout sqlite3 waits up to 20 seconds for another connection's lock instead of
    // failing at once. The tests that hold a lock against a second connection depend on it.
    return "sqlite3 -batch -cmd '.timeout 20000' " + Quoted(m_file) + " " + Quoted(sql);
}

std::vector<std::string> FacilityDbTest::Rows(const std::string& sql) const
{
    int status = 0;
    const std::string out = RunCommand(ReaderCommand(sql) + " 2>&1", &status);
    EXPECT_EQ(status, 0) << sql << ": " << out;
    std::vector<std::string> rows;
    std::string line;
    // Each newline ends a row, so "1|2\n3|1\n" gives two rows, and a last line without a newline
    // is kept. A row of one NULL is an empty string, and a value holding a newline would be split.
    for (char c : out) {
        if (c == '\n') {
            rows.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        rows.push_back(line);
    return rows;
}

// A failed ASSERT leaves this function alone; the calling test is marked as failed but goes on.
void FacilityDbTest::Run(const std::string& sql) const
{
    int status = 0;
    const std::string out = RunCommand(ReaderCommand(sql) + " 2>&1", &status);
    ASSERT_EQ(status, 0) << sql << ": " << out;
}

std::string ServerLogFile()
{
    return PgServer::Shared().Running() ? PgServer::Shared().LogFile() : std::string();
}

}  // namespace kxplant::testing
