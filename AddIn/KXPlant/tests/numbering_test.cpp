// Numbering from the counter tables: first numbers, kinds apart, rollbacks, the row lock that
// makes a second connection wait, and every result code.
#include "AddIn/KXPlant/db/equipment_rows.h"
#include "AddIn/KXPlant/tests/facility_db_fixture.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace kxplant::testing {
namespace {

using namespace kxplant::db;

// Draws numbers through CAdoDatabase and checks the counter tables with a separate program, which
// sees committed data alone. The last argument of the numbering functions tells whether the caller
// already holds a transaction: with false the call begins and ends its own, with true it joins the
// caller's. The result codes are provoked with a null database, with a backend whose Begin throws,
// and with SQLite tables that are dropped, filled with NULL or guarded by triggers.
class NumberingTest : public FacilityDbTest {};

TEST_P(NumberingTest, AnEmptyCounterTableIssuesOneThenTwoAndEachKindItsOwn)
{
    CAdoDatabase db;
    OpenDb(db);
    int number = 0;
    // No transaction is open here, so the call has to commit its own; otherwise the reader below
    // would not see the counter.
    EXPECT_EQ(FmDb_GetAutoNumber(&db, 1, number, false), kNumberIssued);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(FmDb_GetAutoNumber(&db, 1, number, false), kNumberIssued);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(FmDb_GetAutoNumber(&db, 3, number, false), kNumberIssued);
    EXPECT_EQ(number, 1);
    // This counter has its own table, keyed by the code 12, so the numbers drawn above don't move
    // it.
    EXPECT_EQ(FmDb_GetKshAutoNumber(&db, 12, number, false), kNumberIssued);
    EXPECT_EQ(number, 1);
    EXPECT_EQ(Rows(R"(SELECT "kind", "no" FROM "T_AUTO_NUMBER" ORDER BY "kind")"),
              (std::vector<std::string>{"1|2", "3|1"}));
    EXPECT_EQ(Rows(R"(SELECT "kouseihin_cd", "no" FROM "T_KSH_AUTONUMBER")"),
              (std::vector<std::string>{"12|1"}));
}

TEST_P(NumberingTest, ARollbackLeavesTheCounter)
{
    Run(R"(INSERT INTO "T_AUTO_NUMBER" VALUES (1, 41))");
    CAdoDatabase db;
    OpenDb(db);
    ASSERT_EQ(db.BeginTrans(), 0);
    int number = 0;
    // With true the step from 41 to 42 belongs to the transaction begun above, so the rollback
    // takes it back and the reader finds 41 again.
    EXPECT_EQ(FmDb_GetAutoNumber(&db, 1, number, true), kNumberIssued);
    EXPECT_EQ(number, 42);
    db.RollbackTrans();
    EXPECT_EQ(Rows(R"(SELECT "no" FROM "T_AUTO_NUMBER")"), (std::vector<std::string>{"41"}));
}

TEST_P(NumberingTest, TheCounterRowStaysLockedUntilTheTransactionEnds)
{
    Run(R"(INSERT INTO "T_AUTO_NUMBER" VALUES (1, 10))");
    CAdoDatabase db;
    OpenDb(db);
    ASSERT_EQ(db.BeginTrans(), 0);
    int number = 0;
    ASSERT_EQ(FmDb_GetAutoNumber(&db, 1, number, true), kNumberIssued);
    EXPECT_EQ(number, 11);

    // A second connection moves the same counter on; it has to wait for this transaction.
    std::atomic<bool> committed{false};
    // Written by the second thread and read after the join; it records whether the update came
    // through while this transaction was still open.
    std::atomic<bool> secondDoneBeforeCommit{false};
    int secondStatus = -1;
    // The thread uses the locals by reference, so it must be joined before they go. No ASSERT may
    // stand between here and the join, since leaving the test with a running thread would end the
    // program.
    std::thread second([&] {
        RunCommand(
            ReaderCommand(R"(UPDATE "T_AUTO_NUMBER" SET "no" = "no" + 100 WHERE "kind" = 1)") +
                " >/dev/null 2>&1",
            &secondStatus);
        // Evaluated when the command has returned, so a command that didn't wait finds the flag
        // still false.
        secondDoneBeforeCommit = !committed.load();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // time for it to get stuck
    // Set before the commit, not after: the commit frees the row, and the second command could
    // finish before CommitTrans returns and be taken for one that didn't wait.
    committed = true;
    db.CommitTrans();
    second.join();
    EXPECT_EQ(secondStatus, 0);
    EXPECT_FALSE(secondDoneBeforeCommit);
    // Both changes must be there: 10 + 1 from this transaction, then + 100 from the one that
    // waited.
    EXPECT_EQ(Rows(R"(SELECT "no" FROM "T_AUTO_NUMBER")"), (std::vector<std::string>{"111"}));
}

// A backend whose transactions cannot begin.
class NoBeginBackend final : public DbBackend {
public:
    void Begin() override { throw DbFailure(5, L"SQLite", L"database is locked", L"locked"); }
    void Commit() override {}
    void Rollback() override {}
    void Execute(const std::wstring&, const DbParams&) override {}
    DbRows Query(const std::wstring&, const DbParams&) override { return {}; }
    std::wstring WithRowLock(const std::wstring& sql) const override { return sql; }
    std::wstring UserTableQuery() const override { return {}; }
};

TEST(NumberingCodes, EachFailureHasItsCode)
{
    EXPECT_EQ(
        [] {
            int n = 0;
            return FmDb_GetAutoNumber(nullptr, 1, n, false);
        }(),
        kNoDatabase);
    EXPECT_EQ(
        [] {
            int n = 0;
            return FmDb_GetKshAutoNumber(nullptr, 1, n, false);
        }(),
        kNoDatabase);
    // The connector ignores its target, so Open succeeds without a server and the failure first
    // shows when a transaction begins.
    CAdoDatabase locked([](const ConnectTarget&) { return std::make_unique<NoBeginBackend>(); });
    ASSERT_EQ(locked.Open(0, L"server", L"db", L"kx", L"", true), 0);
    int number = 0;
    EXPECT_EQ(FmDb_GetAutoNumber(&locked, 1, number, false), kBeginFailed);
    // The values on either side of the kinds 1 and 3 that the first test draws from.
    for (int kind : {0, 4}) {
        EXPECT_EQ(FmDb_GetAutoNumber(&locked, kind, number, true), kKindOutOfRange);
    }
}

// The codes of failing statements, forced in a SQLite database.
class NumberingFailureTest : public FacilityDbTest {};

TEST_P(NumberingFailureTest, FailingStatementsRollBackWithTheirCode)
{
    struct Case {
        const char* what;
        const char* setup;
        int expected;
    };
    // Each setup leads to a different step. The insert trigger works on an empty table, where the
    // first counter row has to be made. The update case stores a row with 5 before adding its
    // trigger, so the call finds a counter and gets as far as the update. A NULL counter is a row
    // that exists, unlike an empty table.
    const Case cases[] = {
        {"no counter table", R"(DROP TABLE "T_AUTO_NUMBER")", kCounterQueryFailed},
        {"a NULL counter", R"(INSERT INTO "T_AUTO_NUMBER" VALUES (1, NULL))", kCounterIsNull},
        {"the first row refused",
         R"(CREATE TRIGGER refuse BEFORE INSERT ON "T_AUTO_NUMBER" BEGIN SELECT RAISE(ABORT, 'no'); END)",
         kFirstCounterFailed},
        {"the update refused",
         R"(INSERT INTO "T_AUTO_NUMBER" VALUES (1, 5); CREATE TRIGGER refuse BEFORE UPDATE ON "T_AUTO_NUMBER" BEGIN SELECT RAISE(ABORT, 'no'); END)",
         kCounterUpdateFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp once; calling it again deletes the file and loads
        // a new one, so no trigger or row carries over. The database object of the previous round
        // is destroyed by then.
        SetUp();  // a fresh database per row
        Run(c.setup);
        CAdoDatabase db;
        OpenDb(db);
        int number = -7;
        EXPECT_EQ(FmDb_GetAutoNumber(&db, 1, number, false), c.expected);
        // The own transaction is over: another one can begin and end at once.
        EXPECT_EQ(db.BeginTrans(), 0);
        db.RollbackTrans();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, NumberingTest,
                         ::testing::Values(BackendKind::Sqlite, BackendKind::Postgres),
                         BackendName);
// SQLite alone, because the triggers use its RAISE syntax.
INSTANTIATE_TEST_SUITE_P(Embedded, NumberingFailureTest, ::testing::Values(BackendKind::Sqlite),
                         BackendName);

}  // namespace
}  // namespace kxplant::testing
