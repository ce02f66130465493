// Running statements: the dialects' terminator, values read back, transactions with their retries,
// and failures that leave the connection usable.
#include "AddIn/KXPlant/tests/facility_db_fixture.h"

#include "host/ui/clock.h"
#include "host/ui/transcript.h"

#include <atomic>
#include <chrono>
#include <new>
#include <thread>

namespace kxplant::testing {
namespace {

using kxplant::db::DbFailure;
using kxplant::db::DbParams;
using kxplant::db::DbRows;

// A backend that records the statements it is given and fails as told.
struct FakeLog {
    // Holds the statements that were accepted; one that throws is not recorded.
    std::vector<std::wstring> statements;
    int beginFailures = 0;  // this many Begin calls fail with a database failure
    // Counts tries, including those that fail.
    int begins = 0;
    bool throwForeign = false;  // Execute and Query throw something of no database origin
};

class FakeBackend final : public kxplant::db::DbBackend {
public:
    // Keeps a reference, so the log must outlive the database. The tests declare the log first,
    // which makes it the last to be destroyed.
    explicit FakeBackend(FakeLog& log) : m_log(log) {}
    void Begin() override
    {
        // Counted before the check, so with beginFailures at 4 the calls 1 to 4 throw and the
        // fifth succeeds.
        ++m_log.begins;
        if (m_log.begins <= m_log.beginFailures)
            throw DbFailure(5, L"SQLite", L"database is locked", L"database is locked");
    }
    void Commit() override {}
    void Rollback() override {}
    void Execute(const std::wstring& sql, const DbParams&) override
    {
        // std::bad_alloc stands for any exception that is not a DbFailure, to reach the handling
        // of errors without a database code.
        if (m_log.throwForeign)
            throw std::bad_alloc();
        m_log.statements.push_back(sql);
    }
    DbRows Query(const std::wstring& sql, const DbParams&) override
    {
        if (m_log.throwForeign)
            throw std::bad_alloc();
        m_log.statements.push_back(sql);
        return {};
    }
    std::wstring WithRowLock(const std::wstring& sql) const override { return sql; }
    std::wstring UserTableQuery() const override { return {}; }

private:
    FakeLog& m_log;
};

kxplant::db::Connector FakeConnector(FakeLog& log)
{
    return [&log](const kxplant::db::ConnectTarget&) { return std::make_unique<FakeBackend>(log); };
}

TEST(StatementText, KindZeroAppendsOneTerminatorAndKindOneNone)
{
    struct Case {
        int kind;
        const wchar_t* given;
        const wchar_t* run;
    };
    const Case cases[] = {
        {0, L"DELETE FROM \"T\"", L"DELETE FROM \"T\";"},
        {0, L"DELETE FROM \"T\";", L"DELETE FROM \"T\";"},  // keeps its one
        {1, L"DELETE FROM \"T\"", L"DELETE FROM \"T\""},
        {1, L"DELETE FROM \"T\";", L"DELETE FROM \"T\";"},  // unchanged
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.given));
        FakeLog log;
        CAdoDatabase db(FakeConnector(log));
        ASSERT_EQ(db.Open(c.kind, L"server", L"db", L"kx", L"", true), 0);
        EXPECT_EQ(db.Execute(c.given), 0);
        // Takes the same text through the other entry point, so the log must hold the expected
        // form twice, once for each call.
        EXPECT_EQ(db.OpenRecordset(c.given), 0);
        EXPECT_EQ(log.statements, (std::vector<std::wstring>{c.run, c.run}));
    }
}

TEST(Transactions, BeginOnAClosedObjectIsZeroAndTouchesNothing)
{
    FakeLog log;
    CAdoDatabase db(FakeConnector(log));
    EXPECT_EQ(db.BeginTrans(), 0);
    EXPECT_EQ(log.begins, 0);
    // Unlike BeginTrans, a statement on a closed object does report a failure, still without
    // reaching the backend or showing a box.
    EXPECT_EQ(db.Execute(L"SELECT 1"), -1);
    EXPECT_TRUE(log.statements.empty());
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST(Transactions, FiveFailingBeginsShowOneBoxAfterFourWaitsOfASecond)
{
    struct Case {
        int failures;
        int expected;
        std::uint64_t waitedMs;
        std::size_t boxes;
    };
    // There are at most five tries with a wait of 1000 ms between two of them and none after the
    // last. Five failures and four failures therefore both wait 4 × 1000 ms; they differ in
    // whether the fifth try succeeds. One failure costs a single wait.
    const Case cases[] = {
        {5, 5, 4000, 1},  // the fifth failure is reported with its code
        {4, 0, 4000, 0},  // the fifth try succeeds
        {1, 0, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failures);
        // The transcript is shared by the whole program, so without this the box of the first row
        // would be counted again in the next.
        host::Transcript::Get().Clear();
        FakeLog log;
        log.beginFailures = c.failures;
        CAdoDatabase db(FakeConnector(log));
        ASSERT_EQ(db.Open(0, L"server", L"db", L"kx", L"", true), 0);
        // The clock runs on from row to row, so the difference is checked and not the reading
        // itself.
        const std::uint64_t before = host::Clock::Get().NowMs();
        EXPECT_EQ(db.BeginTrans(), c.expected);
        EXPECT_EQ(host::Clock::Get().NowMs() - before, c.waitedMs);
        // One try more than the failures, capped at five: 5 failures give 5 tries, 4 give 5, and 1
        // gives 2.
        EXPECT_EQ(log.begins, std::min(c.failures + 1, 5));
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        ASSERT_EQ(boxes.size(), c.boxes);
        if (c.boxes == 1) {
            EXPECT_EQ(boxes[0].caption, L"データベースエラー");
            EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
            // The details come from the DbFailure that FakeBackend throws: its code 5 is shown as
            // eight hexadecimal digits, and its source name has a line of its own.
            EXPECT_EQ(boxes[0].text,
                      L"データベースエラーが発生しました。\n\nエラーコード: "
                      L"0x00000005\n意味: database is locked\nデーソース: "
                      L"SQLite\n説明: database is locked");
        }
    }
}

TEST(Statements, AFailureOfNoDatabaseOriginIsMinusOneWithItsBox)
{
    FakeLog log;
    CAdoDatabase db(FakeConnector(log));
    ASSERT_EQ(db.Open(0, L"server", L"db", L"kx", L"", true), 0);
    // Switched on after Open, so the connection exists and the statements alone fail.
    log.throwForeign = true;
    EXPECT_EQ(db.Execute(L"DELETE FROM \"T\""), -1);
    EXPECT_EQ(db.OpenRecordset(L"SELECT 1"), -1);
    CAdoRecordset holder;
    // The overload that fills a recordset of the caller must report in the same way, which makes
    // the third box.
    EXPECT_EQ(db.OpenRecordset(L"SELECT 1", {}, holder, false), -1);
    // The code stays 0 although the calls returned -1, so a caller has to go by the return value
    // to notice this kind of failure.
    EXPECT_EQ(db.ErrorCode(), 0);
    EXPECT_EQ(db.ErrorMeaning(), L"不明なエラー");
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    // Without a database code the box says "不明" in place of the hexadecimal number and has no line
    // for the source.
    EXPECT_EQ(boxes[0].text,
              L"データベースエラーが発生しました。\n\nエラーコード: 不明\n意味: "
              L"COM以外の例外\n説明: 不明なエラー");
    EXPECT_TRUE(db.IsOpen());
}

class StatementsTest : public FacilityDbTest {};

TEST_P(StatementsTest, NullReadsAsEmptyAndZeroAsZero)
{
    // Zero and NULL stand side by side so that the one can't pass for the other, and the Japanese
    // text checks the conversion to and from UTF-8.
    Run(R"(INSERT INTO "T_SETUBI" ("F001", "F002", "F003") VALUES (0, NULL, 'ポンプ'))");
    CAdoDatabase db;
    OpenDb(db);
    ASSERT_EQ(db.OpenRecordset(LR"(SELECT "F001", "F002", "F003" FROM "T_SETUBI")"), 0);
    ASSERT_FALSE(db.IsEOF());
    // The old entry shows that GetRowValues replaces the list instead of appending to it.
    host::StringList values{L"stale"};
    EXPECT_EQ(db.GetRowValues(values), 0);
    EXPECT_EQ(values, (host::StringList{L"0", L"", L"ポンプ"}));
    db.MoveNext();
    EXPECT_TRUE(db.IsEOF());
    // Past the last row there is nothing to read, and the call says so with -1.
    EXPECT_EQ(db.GetRowValues(values), -1);
    db.CloseRecordset();
    // -1 sets a closed recordset apart from an open one with no rows.
    EXPECT_EQ(db.GetRecordCount(), -1);
}

TEST_P(StatementsTest, AFailedStatementKeepsTheConnectionAndTheTransaction)
{
    CAdoDatabase db;
    OpenDb(db);
    ASSERT_EQ(db.BeginTrans(), 0);
    EXPECT_EQ(db.Execute(LR"(INSERT INTO "T_AUTO_NUMBER" VALUES (?, ?))",
                         {kxplant::db::DbValue::Number(1), kxplant::db::DbValue::Number(5)}),
              0);
    const int failed = db.Execute(L"INSERT INTO \"NO_SUCH_TABLE\" VALUES (1)");
    // The value is the database's own code, which differs between the backends. It must not be -1,
    // which the tests above get for a closed object and for errors of no database origin.
    EXPECT_NE(failed, 0);
    EXPECT_NE(failed, -1);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_TRUE(db.IsOpen());
    // PostgreSQL by itself refuses further statements in a transaction after one has failed, so
    // this insert shows that the failure was confined to its own statement.
    EXPECT_EQ(db.Execute(LR"(INSERT INTO "T_AUTO_NUMBER" VALUES (?, ?))",
                         {kxplant::db::DbValue::Number(3), kxplant::db::DbValue::Number(7)}),
              0);
    EXPECT_TRUE(Rows(R"(SELECT * FROM "T_AUTO_NUMBER")").empty());  // not committed yet
    db.CommitTrans();
    // The row written before the failure and the one written after it are both committed.
    EXPECT_EQ(Rows(R"(SELECT "kind", "no" FROM "T_AUTO_NUMBER" ORDER BY "kind")"),
              (std::vector<std::string>{"1|5", "3|7"}));
}

TEST_P(StatementsTest, ARollbackUndoesTheTransaction)
{
    CAdoDatabase db;
    OpenDb(db);
    ASSERT_EQ(db.BeginTrans(), 0);
    EXPECT_EQ(db.Execute(LR"(INSERT INTO "T_AUTO_NUMBER" VALUES (1, 1))"), 0);
    db.RollbackTrans();
    EXPECT_TRUE(Rows(R"(SELECT * FROM "T_AUTO_NUMBER")").empty());
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_P(StatementsTest, RowsReadWithTheLockFlagStayLockedUntilTheTransactionEnds)
{
    Run(R"(INSERT INTO "T_AUTO_NUMBER" VALUES (1, 10))");
    CAdoDatabase db;
    OpenDb(db);
    ASSERT_EQ(db.BeginTrans(), 0);
    CAdoRecordset counter;
    // The last argument asks for the lock. Without it a plain read would not hold back the other
    // connection's update on the server.
    ASSERT_EQ(db.OpenRecordset(LR"(SELECT "no" FROM "T_AUTO_NUMBER" WHERE "kind" = ?)",
                               {kxplant::db::DbValue::Number(1)}, counter, true),
              0);
    host::StringList fields;
    EXPECT_EQ(db.GetRowValues(counter, fields), 0);
    EXPECT_EQ(fields, (host::StringList{L"10"}));
    // The lock belongs to the transaction, so it has to outlast the recordset that was read with
    // it.
    db.CloseRecordset(counter);

    // Another connection changing the row read has to wait for this transaction to end.
    std::atomic<bool> ended{false};
    std::atomic<bool> changedBeforeTheEnd{false};
    int status = -1;
    // Works on the locals by reference and must be joined before the test returns, so the checks
    // wait until after the join.
    std::thread other([&] {
        RunCommand(ReaderCommand(R"(UPDATE "T_AUTO_NUMBER" SET "no" = 50 WHERE "kind" = 1)") +
                       " >/dev/null 2>&1",
                   &status);
        changedBeforeTheEnd = !ended.load();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // time for it to get stuck
    // Set before the rollback, because the other command may finish as soon as the lock is
    // released.
    ended = true;
    db.RollbackTrans();
    other.join();
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(changedBeforeTheEnd);
    // This transaction changed nothing, so the rollback has nothing to restore, and the update
    // that waited for it leaves 50.
    EXPECT_EQ(Rows(R"(SELECT "no" FROM "T_AUTO_NUMBER")"), (std::vector<std::string>{"50"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, StatementsTest,
                         ::testing::Values(BackendKind::Sqlite, BackendKind::Postgres),
                         BackendName);

}  // namespace
}  // namespace kxplant::testing
