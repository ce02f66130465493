// The statement builders, catalogue look-ups, identifiers and text helpers.
#include "AddIn/KXPlant/db/builders.h"

#include "AddIn/KXPlant/db/sql_identifier.h"
#include "AddIn/KXPlant/tests/facility_db_fixture.h"

#include "host/ui/clock.h"
#include "host/ui/transcript.h"

#include <ctime>

namespace kxplant::testing {
namespace {

using kxplant::db::DbValue;

// The check and the quoting are tried on the same names, because the two must agree: a name gets
// quotes exactly when it counts as plain.
TEST(Identifiers, OnlyPlainNamesAreQuoted)
{
    struct Case {
        const wchar_t* name;
        bool plain;
    };
    // A plain name starts with a letter or an underscore and goes on with letters, digits and
    // underscores. A leading digit, a space, a quote, a semicolon, Japanese characters or an empty
    // text all rule it out.
    const Case cases[] = {
        {L"F010", true},       {L"T_KSH_PUMP", true}, {L"_x9", true},
        {L"F010;DROP", false}, {L"a b", false},       {L"", false},
        {L"9F", false},        {L"F\"1", false},      {L"名前", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        EXPECT_EQ(kxplant::db::IsPlainIdentifier(c.name), c.plain);
        // A refused name gives no value at all and not an escaped text, so a caller has to deal
        // with the refusal before it can build a statement.
        const auto quoted = kxplant::db::QuoteIdentifier(c.name);
        EXPECT_EQ(quoted.has_value(), c.plain);
        if (quoted)
            EXPECT_EQ(*quoted, L"\"" + std::wstring(c.name) + L"\"");
    }
    // The longest accepted name has 128 characters; with 129 it is refused.
    EXPECT_TRUE(kxplant::db::IsPlainIdentifier(std::wstring(128, L'a')));
    EXPECT_FALSE(kxplant::db::IsPlainIdentifier(std::wstring(129, L'a')));
}

TEST(MakeUpsert, InsertsOnlyTheColumnsWithValues)
{
    struct Case {
        const char* what;
        host::StringList names;
        kxplant::db::DbParams values;
        const wchar_t* sql;
        // The number of values the statement carries. It has to equal the number of question marks
        // in the text, or the binding would not fit.
        std::size_t bound;
    };
    const Case cases[] = {
        {"all values empty", {L"F001", L"F002"}, {DbValue::Text(L""), DbValue::Text(L"")}, L"", 0},
        {"last value empty",
         {L"F001", L"F002", L"F003"},
         {DbValue::Number(4), DbValue::Text(L"a"), DbValue::Text(L"")},
         LR"(INSERT INTO "T_SETUBI" ("F001", "F002") VALUES (?, ?))",
         2},
        {"a bad column name",
         {L"F001", L"F0 2"},
         {DbValue::Number(4), DbValue::Text(L"a")},
         L"",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without key columns the result is an INSERT. A column with an empty value is left out
        // together with that value: three names with the last one empty give two columns and two
        // question marks. A bad column name is not left out in this way; it empties the whole
        // statement.
        const auto statement = FmDb_MakeUpsert(L"T_SETUBI", c.names, c.values);
        EXPECT_EQ(statement.sql, c.sql);
        EXPECT_EQ(statement.values.size(), c.bound);
    }
    // Key columns turn the statement into an UPDATE. Its values follow the order of the question
    // marks, first those of SET and then those of WHERE, so "x" is at 0 and the key 9 at 1, held
    // as text.
    const auto update = FmDb_MakeUpsert(L"T_SETUBI", {L"F003"}, {DbValue::Text(L"x")}, {L"F001"},
                                        {DbValue::Number(9)});
    EXPECT_EQ(update.sql, LR"(UPDATE "T_SETUBI" SET "F003" = ? WHERE "F001" = ?)");
    ASSERT_EQ(update.values.size(), 2u);
    EXPECT_EQ(update.values[1].text, L"9");
    // The table name has to pass the same test as the column names.
    EXPECT_TRUE(FmDb_MakeUpsert(L"T_SETUBI;", {L"F003"}, {DbValue::Text(L"x")}).IsEmpty());
}

TEST(SplitText, DropsEmptyPieces)
{
    struct Case {
        const wchar_t* text;
        host::StringList pieces;
    };
    const Case cases[] = {{L"", {}}, {L"A", {L"A"}}, {L"255,,0", {L"255", L"0"}}, {L",a,", {L"a"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.text));
        // The list starts with an old entry to show that the split replaces its contents and does
        // not append. "255,,0" gives two pieces, so a piece's index is not its field position when
        // a field is empty.
        host::StringList pieces{L"old"};
        EXPECT_EQ(FmDb_SplitText(c.text, pieces, L','), static_cast<int>(c.pieces.size()));
        EXPECT_EQ(pieces, c.pieces);
    }
}

TEST(NowText, IsTwelveDigitsOfTheHostClocksLocalTime)
{
    std::tm at{};
    // std::tm counts years from 1900 and months from 0, so month 2 is March.
    at.tm_year = 2024 - 1900;
    at.tm_mon = 2;
    at.tm_mday = 5;
    at.tm_hour = 15;
    at.tm_min = 7;
    at.tm_sec = 42;
    // A negative value lets mktime work out whether summer time applies, so that the local time
    // read back is again 15:07.
    at.tm_isdst = -1;
    host::SetVirtualCalendarTime(std::mktime(&at));
    // Four digits of year and two each for month, day, hour and minute make twelve. The 42 seconds
    // are cut off, not rounded up.
    EXPECT_EQ(FmDb_GetNowText(), L"202403051507");
}

class BuildersTest : public FacilityDbTest {};

TEST_P(BuildersTest, SelectAppendsEveryRowsFieldsInRowOrder)
{
    // The rows go in out of order on purpose, so that the sorted result below can't be the mere
    // order of insertion.
    Run(R"(INSERT INTO "T_SETUBI" ("F001", "F003") VALUES (5, 'e'), (2, 'b'), (4, 'd'), (1, 'a'), (3, 'c'))");
    CAdoDatabase db;
    OpenDb(db);
    host::StringList result;
    // The fields of all rows are appended to one flat list and the result counts entries, not
    // rows: 5 rows of 2 fields give 10.
    EXPECT_EQ(FmDb_Select(&db, L"T_SETUBI", {L"F001", L"F003"}, result), 10);
    EXPECT_EQ(result,
              (host::StringList{L"1", L"a", L"2", L"b", L"3", L"c", L"4", L"d", L"5", L"e"}));

    host::StringList none;
    EXPECT_EQ(FmDb_Select(&db, L"T_SETUBI", {L"F003"}, none, {L"F001"}, {L"99"}), 0);
    EXPECT_TRUE(none.empty());
    // Entries already in the list stay and are counted: no row matches, yet the result is 3. A
    // caller that takes the result as the number of fields found must pass in an empty list.
    host::StringList held{L"x", L"y", L"z"};
    EXPECT_EQ(FmDb_Select(&db, L"T_SETUBI", {L"F003"}, held, {L"F001"}, {L"99"}), 3);
    // Row 2 meets the first condition and row 5 the second, and neither meets both, so two results
    // prove that the given OR joins the conditions.
    host::StringList either;
    EXPECT_EQ(
        FmDb_Select(&db, L"T_SETUBI", {L"F003"}, either, {L"F001", L"F003"}, {L"2", L"e"}, L"OR"),
        2);
    EXPECT_EQ(either, (host::StringList{L"b", L"e"}));
    EXPECT_EQ(FmDb_CountRows(&db, L"T_SETUBI", {L"F001"}, {DbValue::Number(4)}), 1);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_P(BuildersTest, AQueryThatCannotBeOpenedIsMinusOne)
{
    CAdoDatabase db;
    OpenDb(db);
    host::StringList result;
    // A failed query is -1 and a query without matches is 0, so callers can tell the two apart.
    EXPECT_EQ(FmDb_Select(&db, L"NO_SUCH_TABLE", {L"F001"}, result), -1);
    EXPECT_EQ(FmDb_CountRows(&db, L"NO_SUCH_TABLE", {L"F001"}, {DbValue::Number(1)}), -1);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 2u);  // the access layer's boxes
}

TEST_P(BuildersTest, ComponentTablesComeFromTheTableListOrTheirCode)
{
    CAdoDatabase db;
    OpenDb(db);
    struct Case {
        int code;
        const wchar_t* table;
    };
    // Code 12 has a row in the table list and takes its name from there. The others are built from
    // the code, padded to four digits: 25 becomes T_K0025. A longer code such as 12345 keeps all
    // its digits.
    const Case cases[] = {
        {12, L"T_KSH_PUMP"}, {25, L"T_K0025"}, {7, L"T_K0007"}, {12345, L"T_K12345"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        std::wstring name;
        EXPECT_EQ(FmDb_GetKshTableName(&db, c.code, name), 0);
        EXPECT_EQ(name, c.table);
    }
    // Code 40 has a listed name that is not a plain identifier and code 41 has none. Both give 3
    // and do not fall back to a name built from the code.
    Run(R"(INSERT INTO "T_TABLE_LIST" VALUES (40, 'T_X; DROP TABLE "T_SETUBI"'), (41, NULL))");
    for (int code : {40, 41}) {
        // The prefilled text shows that a failed look-up leaves the caller's string as it was.
        std::wstring name = L"kept";
        EXPECT_EQ(FmDb_GetKshTableName(&db, code, name), 3);
        EXPECT_EQ(name, L"kept");
    }
    // With the list table gone the look-up itself fails. That is reported as 2, apart from the 3
    // for a row with an unusable name.
    Run(R"(DROP TABLE "T_TABLE_LIST")");
    std::wstring name;
    EXPECT_EQ(FmDb_GetKshTableName(&db, 12, name), 2);
}

TEST_P(BuildersTest, CodeTablesComeThroughTheDefinitions)
{
    // The counter is shared between the test and the connector, so statements that the database
    // object runs can be counted from here.
    auto counter = std::make_shared<StatementCounter>();
    CAdoDatabase db(CountingConnector(counter));
    OpenDb(db);
    EXPECT_EQ(FmDb_GetCodeTableName(&db, 1, L"F002"), L"T_CODE_SHISETU");
    EXPECT_EQ(FmDb_GetCodeTableName(&db, 3, L"F005"), L"T_CODE_ZUMEN");
    // Each look-up takes two statements, one for the field's definition and one for the table
    // list, so two look-ups make 4.
    EXPECT_EQ(counter->statements, 4);
    counter->statements = 0;
    EXPECT_EQ(FmDb_GetCodeTableName(&db, 1, L"F099"), L"");
    EXPECT_EQ(counter->statements, 1);  // no definition: the table list is not asked
    Run(R"(INSERT INTO "T_TABLE_DEFINE" VALUES (1, 'F003', 77))");
    EXPECT_EQ(FmDb_GetCodeTableName(&db, 1, L"F003"), L"");  // no list row for 77
}

TEST_P(BuildersTest, NamesThatAreNotPlainRunNoStatement)
{
    auto counter = std::make_shared<StatementCounter>();
    CAdoDatabase db(CountingConnector(counter));
    OpenDb(db);
    for (const wchar_t* bad : {L"F010;DROP", L"a b", L""}) {
        SCOPED_TRACE(host::ToUtf8(bad));
        host::StringList result;
        EXPECT_EQ(FmDb_Select(&db, L"T_SETUBI", {bad}, result), -1);
        EXPECT_EQ(FmDb_Select(&db, bad, {L"F001"}, result), -1);
        EXPECT_EQ(FmDb_CountRows(&db, L"T_SETUBI", {bad}, {DbValue::Number(1)}), -1);
        EXPECT_TRUE(FmDb_MakeUpsert(L"T_SETUBI", {bad}, {DbValue::Text(L"x")}).IsEmpty());
    }
    // The names are refused before anything reaches the database. This is what separates the -1
    // here from that of a query that failed, which also shows a box.
    EXPECT_EQ(counter->statements, 0);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(Rows(R"(SELECT count(*) FROM "T_SETUBI")"), (std::vector<std::string>{"0"}));
}

TEST_P(BuildersTest, ValuesAreBoundAndComeBackVerbatim)
{
    CAdoDatabase db;
    OpenDb(db);
    // The quote and the comment mark would end the literal if the value were pasted into the
    // statement text. As a bound value it is stored, compared and read back unchanged.
    const std::wstring sneaky = L"x'); --";
    const auto insert = FmDb_MakeUpsert(L"T_SETUBI", {L"F001", L"F003"},
                                        {DbValue::Number(1), DbValue::Text(sneaky)});
    ASSERT_EQ(db.Execute(insert.sql, insert.values), 0);
    host::StringList result;
    // The same text now serves as a condition, so the values of a WHERE are bound as well.
    EXPECT_EQ(FmDb_Select(&db, L"T_SETUBI", {L"F003"}, result, {L"F003"}, {sneaky}), 1);
    EXPECT_EQ(result, (host::StringList{sneaky}));
    EXPECT_EQ(Rows(R"(SELECT "F001", "F003" FROM "T_SETUBI")"),
              (std::vector<std::string>{"1|x'); --"}));
}

// Every test of this class runs once on each backend, so the statements and expected texts have to
// suit both.
INSTANTIATE_TEST_SUITE_P(Backends, BuildersTest,
                         ::testing::Values(BackendKind::Sqlite, BackendKind::Postgres),
                         BackendName);

}  // namespace
}  // namespace kxplant::testing
