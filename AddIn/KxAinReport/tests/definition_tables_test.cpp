// The take-off's definition tables read through the main plug-in's settings look-up, and its
// error log: the line with its Japan-time stamp, the log's name beside the document, and the
// customer variant that logs nothing.
#include "AddIn/KxAinReport/takeoff/error_log.h"
#include "AddIn/KxAinReport/takeoff/name_lookups.h"
#include "AddIn/KxAinReport/tests/takeoff_fixture.h"

#include "host/ui/clock.h"

#include <algorithm>
#include <ctime>

namespace kxreport {
namespace {

using TableTest = testing::TakeOffFixture;
using ErrorLogTest = testing::TakeOffFixture;

// Reads the rows held after the latest load, so a count of 0 stands for a table that was not
// loaded or was emptied.
std::size_t RowCount(DefinitionTable table)
{
    return DefinitionRows(table).size();
}

// Seconds since 1970 of a UTC calendar time.
std::time_t Utc(int year, int month, int day, int hour, int minute, int second)
{
    // std::tm counts years from 1900 and months from 0: March 2026 is stored as 126 and 2. The
    // zeroed struct leaves the other fields defined.
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // timegm takes the parts as UTC. mktime would apply the time zone of the machine and shift the
    // expected stamps.
    return timegm(&parts);
}

TEST_F(TableTest, FiveTablesLoadFromTheFoldersOfTheMainSettings)
{
    // The folders come from the look-up in this module, so it has to be loaded before
    // LoadDefinitionTables is called.
    LoadMainStub();
    ASSERT_EQ(LoadDefinitionTables(), 0);
    const TakeOffWorkRecord& work = TakeOffWork();
    // With no code set chosen, the take-off folder is the system folder with 拾い below it.
    EXPECT_EQ(work.takeOffFolder, RootText("ok/System") + L"\\拾い");
    EXPECT_EQ(RowCount(DefinitionTable::AttributeParameters), 10u);
    EXPECT_EQ(RowCount(DefinitionTable::AttributeTitles), 3u);
    EXPECT_EQ(RowCount(DefinitionTable::MemberKinds), 4u) << "the comment row is dropped";
    EXPECT_EQ(RowCount(DefinitionTable::WireKinds), 4u);
    EXPECT_EQ(RowCount(DefinitionTable::ConduitMaterials), 4u);
    // Compares a whole row, which shows that the columns are split and that the file's order is
    // kept.
    EXPECT_EQ(DefinitionRows(DefinitionTable::WireKinds)[1],
              (host::StringList{L"可とう電線", L"IVF"}));
    EXPECT_TRUE(work.ciNetOutput);
}

TEST_F(TableTest, AHashRowIsAnIdInTheParameterTableAndACommentInTheTakeOffFolders)
{
    const struct {
        DefinitionTable table;
        const char* file;
        bool kept;
    } cases[] = {
        {DefinitionTable::AttributeParameters, "ok/Parts/属性IDパラメータ.csv", true},
        {DefinitionTable::MemberKinds, "ok/System/拾い/中分類名称コードテーブル.csv", false},
        {DefinitionTable::WireKinds, "ok/System/拾い/電線種別.csv", false},
        {DefinitionTable::ConduitMaterials, "ok/System/拾い/管路材名称.csv", false},
    };
    // The row is appended to each file before the load, so the rows already there stay. The path
    // is built from char8_t because std::filesystem takes that as UTF-8, whatever the narrow
    // encoding of the platform is.
    for (const auto& c : cases)
        std::ofstream(m_root / fs::path(reinterpret_cast<const char8_t*>(c.file)),
                      std::ios::binary | std::ios::app)
            << "#S77|01|X\r\n";
    LoadMainStub();
    ASSERT_EQ(LoadDefinitionTables(), 0);
    const host::StringList hashRow{L"#S77", L"01", L"X"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const TableRows& rows = DefinitionRows(c.table);
        // The added row must turn up exactly once in the parameter table and not at all in the
        // three others.
        EXPECT_EQ(std::count(rows.begin(), rows.end(), hashRow), c.kept ? 1 : 0);
        // Apart from the added row no row may start with #, so comment lines that were in the
        // files already are covered too.
        for (const host::StringList& row : rows)
            if (row != hashRow)
                EXPECT_FALSE(!row.empty() && row[0].starts_with(L"#")) << host::ToUtf8(row[0]);
    }
    std::wstring name;
    // The kept row also works as data: id #S77 with parameter 01 is looked up like any other pair
    // and gives the name X.
    EXPECT_EQ(ParameterName(L"#S77", L"01", name), 0);
    EXPECT_EQ(name, L"X");
}

// The value is matched without regard to case and anywhere in the text, so both on and XON switch
// the output on. The customer flag overrides a value of ON.
TEST_F(TableTest, TheCiNetSwitchNeedsOnAndNoMorvanCustomer)
{
    const struct {
        const char* value;
        bool morvan;
        bool on;
    } cases[] = {{"on", false, true},
                 {"XON", false, true},
                 {"OFF", false, false},
                 {"", false, false},
                 {"ON", true, false}};
    LoadMainStub();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The settings are rewritten before every load while the stub stays loaded. The switch is
        // worked out anew each time: it must fall back to off in the third case after two cases
        // that set it.
        WriteSettings("ok", c.value);
        TakeOffWork().morvanCustomer = c.morvan;
        ASSERT_EQ(LoadDefinitionTables(), 0);
        EXPECT_EQ(TakeOffWork().ciNetOutput, c.on);
    }
}

TEST_F(TableTest, WithoutTheSettingsLookUpTheLoadFailsWithNoTableLoaded)
{
    LoadTables();
    (void)host::UnloadModule(m_stub);
    // The first module is released and its handle reset before the bare stub takes its place, so
    // the earlier look-up can no longer answer.
    m_stub = {};
    LoadMainStub(KX_BARE_STUB_PATH);
    EXPECT_NE(LoadDefinitionTables(), 0);
    // The enum values run from 0 to kDefinitionTableCount - 1, which lets the loop reach every
    // table by a cast.
    for (int table = 0; table < kDefinitionTableCount; ++table)
        EXPECT_EQ(RowCount(static_cast<DefinitionTable>(table)), 0u) << table;
}

// Shows the load order: parameters, titles, member kinds, wire kinds, conduit materials. The
// fourth fails, so the first three keep their rows and the fifth is not tried.
TEST_F(TableTest, AnUnreadableTableEndsTheLoadAndTheTablesBeforeItStay)
{
    WriteSettings("unreadable", "ON");
    LoadMainStub();
    // The log path must be set before the load, because the failure is written to the log while
    // the load runs.
    UseErrorLogOf(RootText("plan.dwg"));
    EXPECT_NE(LoadDefinitionTables(), 0);
    EXPECT_EQ(RowCount(DefinitionTable::AttributeParameters), 10u);
    EXPECT_EQ(RowCount(DefinitionTable::AttributeTitles), 3u);
    EXPECT_EQ(RowCount(DefinitionTable::MemberKinds), 1u);
    EXPECT_EQ(RowCount(DefinitionTable::WireKinds), 0u);
    EXPECT_EQ(RowCount(DefinitionTable::ConduitMaterials), 0u) << "not read after the failure";
    const std::wstring log = FileText(m_root / "plan.log");
    // The message holds the full path of the file that failed. The line end is \r\n because the
    // log is written as a text file.
    EXPECT_NE(log.find(L"定義ファイル[" + RootText("unreadable/System") +
                       L"\\拾い\\電線種別.csv]の読み込みに失敗しました\r\n"),
              std::wstring::npos)
        << host::ToUtf8(log);
}

TEST_F(TableTest, WithoutTheStandardPartsFolderNoTableLoads)
{
    // Writes the system folder without the 標準部品 entry. The parameter table is first in the load
    // order and lies in the parts folder, so the load ends before the system folder's tables are
    // reached.
    std::ofstream(m_root / "main.ini")
        << "[環境設定]\nｼｽﾃﾑ=" << (m_root / "ok" / "System").string() << "\n";
    LoadMainStub();
    EXPECT_NE(LoadDefinitionTables(), 0);
    for (int table = 0; table < kDefinitionTableCount; ++table)
        EXPECT_EQ(RowCount(static_cast<DefinitionTable>(table)), 0u) << table;
}

TEST_F(TableTest, ACodeSetFolderReplacesTheTakeOffFolder)
{
    LoadMainStub();
    // The text is joined directly to the system folder, so it has to bring its own leading
    // backslash. It takes the place of \拾い and is not added below it.
    TakeOffWork().codeSetFolder = L"\\コード\\A社";
    EXPECT_NE(LoadDefinitionTables(), 0) << "the set's folder holds no tables";
    EXPECT_EQ(TakeOffWork().takeOffFolder, RootText("ok/System") + L"\\コード\\A社");
    // The title table does not come from the take-off folder, so it loads before the empty folder
    // stops the member kinds.
    EXPECT_EQ(RowCount(DefinitionTable::AttributeTitles), 3u);
    EXPECT_EQ(RowCount(DefinitionTable::MemberKinds), 0u);
}

// Stamps are UTC plus nine hours: 16:30 on 4 March becomes 1:30 on the 5th, and 15:00:05 on 31
// December falls in the next year. The hour has no leading zero, while month, day, minute and
// second have two digits.
TEST_F(ErrorLogTest, LinesCarryTheDateAndHourOfJapan)
{
    const struct {
        std::time_t at;
        const wchar_t* stamp;
    } cases[] = {
        {Utc(2026, 3, 4, 16, 30, 0), L"ERROR-[2026/03/05 1:30:00]- "},
        {Utc(2026, 12, 31, 15, 0, 5), L"ERROR-[2027/01/01 0:00:05]- "},
        {Utc(2026, 3, 4, 2, 7, 9), L"ERROR-[2026/03/04 11:07:09]- "},
    };
    UseErrorLogOf(RootText("site.rev.dwg"));
    std::wstring expected;
    for (const auto& c : cases) {
        host::SetVirtualCalendarTime(c.at);
        const std::wstring message =
            L"属性コード[ST01]:パラメータコード[]から名称に変換できません。\n";
        const std::wstring line = c.stamp + message;
        // The return value counts the characters passed on, with the line end as a single \n. In
        // the file that \n becomes \r\n, so the stored line is one character longer than the
        // count.
        EXPECT_EQ(WriteErrorLog(L"%s", message), static_cast<int>(line.size()));
        expected += c.stamp + message.substr(0, message.size() - 1) + L"\r\n";  // a text file
    }
    // Checked once after the loop, which also shows that each call appends to the log and does not
    // replace it.
    EXPECT_EQ(FileText(m_root / "site.rev.log"), expected);
}

// Logging stops just when both conditions hold: the customer flag alone, or output class 2 alone,
// still writes the line.
TEST_F(ErrorLogTest, MorvanWithOutputClassTwoLogsNothing)
{
    const struct {
        bool morvan;
        int outputClass;
        bool logged;
    } cases[] = {{true, 2, false}, {true, 1, true}, {false, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.morvan << " " << c.outputClass);
        const fs::path log = m_root / "plan.log";
        // A log left by the case before would make the exists check below pass or fail for the
        // wrong reason.
        fs::remove(log);
        UseErrorLogOf(RootText("plan.dwg"));
        TakeOffWork().morvanCustomer = c.morvan;
        TakeOffWork().outputClass = c.outputClass;
        const int written = WriteErrorLog(L"種別=[%s]\n", L"ZZ");
        // A suppressed line returns 0, which tells it apart from the -1 of a log that cannot be
        // opened.
        EXPECT_EQ(written > 0, c.logged);
        EXPECT_EQ(fs::exists(log), c.logged);
        if (!c.logged)
            EXPECT_EQ(written, 0);
    }
}

TEST_F(ErrorLogTest, ALogThatCannotBeOpenedLosesTheLine)
{
    // The folder does not exist and is not created, so opening the log fails and the line is
    // dropped with -1.
    UseErrorLogOf(RootText("no such folder/plan.dwg"));
    EXPECT_EQ(WriteErrorLog(L"x\n"), -1);
    TakeOffWork().errorLogPath.clear();
    EXPECT_EQ(WriteErrorLog(L"x\n"), -1);
}

TEST_F(ErrorLogTest, TheLogIsNamedAfterTheDocument)
{
    const struct {
        const wchar_t* document;
        const wchar_t* log;
    } cases[] = {
        {L"site.rev.dwg", L"site.rev.log"},
        {L"C:\\jobs\\plan.dwg", L"C:\\jobs\\plan.log"},
        {L"C:\\jobs.2027\\plan", L"C:\\jobs.2027\\plan.log"},
        {L"C:\\jobs\\.dwg", L"C:\\jobs\\.dwg.log"},
        {L"plan.dwgx", L"planx.log"},
        {L"plan.", L"plan.log"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorLogPathFor(c.document), c.log) << host::ToUtf8(c.document);
}

}  // namespace
}  // namespace kxreport

namespace kxreport {
namespace {

TEST_F(TableTest, TheSampleDataHoldsTheTablesTheTakeOffReads)
{
    // Runs the real look-up on the sample data, so an edit of those files that drops a code used
    // here fails this test.
    const fs::path data(KX_SAMPLE_DATA_DIR);
    // The stream is a temporary, closed at the end of this statement, so the settings are complete
    // on disk before the stub reads them.
    std::ofstream(m_root / "main.ini") << "[環境設定]\nｼｽﾃﾑ=" << (data / "System").string()
                                       << "\n標準部品=" << (data / "Parts").string() << "\n";
    LoadMainStub();
    ASSERT_EQ(LoadDefinitionTables(), 0);
    // Collects one column of a table, the first or another. A row too short for it gives an empty
    // text, so the result keeps one entry per row.
    const auto firstColumns = [](DefinitionTable table, std::size_t column) {
        host::StringList values;
        for (const host::StringList& row : DefinitionRows(table))
            values.push_back(row.size() > column ? row[column] : L"");
        return values;
    };
    EXPECT_EQ(firstColumns(DefinitionTable::MemberKinds, 0),
              (host::StringList{L"P010", L"D010", L"R010", L"E010", L"E030", L"E040", L"K010"}));
    EXPECT_EQ(firstColumns(DefinitionTable::WireKinds, 1),
              (host::StringList{L"IV", L"IVF", L"HIVE", L"CV", L"VVF"}));
    EXPECT_EQ(firstColumns(DefinitionTable::ConduitMaterials, 0),
              (host::StringList{L"GP", L"CP", L"PF"}));
    // These ids need to be present, in any position and among others, unlike the exact lists
    // above.
    for (const wchar_t* id : {L"ST01", L"ST02", L"S50A", L"S501"}) {
        const host::StringList ids = firstColumns(DefinitionTable::AttributeParameters, 0);
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << host::ToUtf8(id);
    }
    for (const wchar_t* id : {L"ST01", L"ST02", L"S50A", L"S966", L"S502"}) {
        const host::StringList titles = firstColumns(DefinitionTable::AttributeTitles, 0);
        EXPECT_NE(std::find(titles.begin(), titles.end(), id), titles.end()) << host::ToUtf8(id);
    }
}

}  // namespace
}  // namespace kxreport
