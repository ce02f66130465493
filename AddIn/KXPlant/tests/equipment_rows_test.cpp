// Registering equipment and components, mapping through the catalogues, history and links, as the
// register's worked cases describe them; state read back with the independent readers.
#include "AddIn/KXPlant/db/equipment_rows.h"

#include "AddIn/KXPlant/tests/facility_db_fixture.h"

#include "host/ui/transcript.h"

namespace kxplant::testing {
namespace {

using namespace kxplant::db;
using Lines = std::vector<std::string>;

// The tests write through the functions under test and read the tables back with Rows, which gives
// each row as its fields joined by "|". A null or empty field leaves nothing between the bars, so
// "1|1|12||" ends in two empty fields.
class EquipmentRowsTest : public FacilityDbTest {
protected:
    // Registers a new equipment of facility 2 with the attribute entries given, inside one
    // transaction, and returns its number.
    int Register(CAdoDatabase& db, const host::StringList& ids, const host::StringList& values,
                 ComponentPairs& pairs, const wchar_t* number = L"-1")
    {
        // The number and the facility go in front of the attributes. "-1" asks for a new equipment
        // number, while an existing number updates that equipment.
        host::StringList allIds = {L"F001", L"F002"};
        host::StringList allValues = {number, L"2"};
        // IDs and values are matched by index, so both lists must be extended in the same order
        // and by the same length.
        allIds.insert(allIds.end(), ids.begin(), ids.end());
        allValues.insert(allValues.end(), values.begin(), values.end());
        EXPECT_EQ(db.BeginTrans(), 0);
        const int setubiNo = FmDb_RegisterSetubi(&db, allIds, allValues, pairs);
        // Commits before returning, so that the rows can also be read over another connection.
        db.CommitTrans();
        return setubiNo;
    }
};

TEST_P(EquipmentRowsTest, AComponentWithTwoCataloguedParametersGetsItsRows)
{
    CAdoDatabase db;
    OpenDb(db);
    ComponentPairs pairs;
    // In K101 the first digit is the slot and the last two are the parameter. Parameter 01 holds
    // the component code, here 12, which leads to T_KSH_PUMP; K102 and K103 go to its columns F010
    // and F011.
    const int setubiNo =
        Register(db, {L"SSNM", L"K101", L"K102", L"K103"}, {L"送風機", L"12", L"a", L"b"}, pairs);
    EXPECT_EQ(setubiNo, 1);
    // The pairs come back filled with slot and component number. Passed in again, they tell a
    // later registration which component the slot already has.
    EXPECT_EQ(pairs, (ComponentPairs{{1, 1}}));
    EXPECT_EQ(Rows(R"(SELECT "F001", "F002", "F003", "F024", "F025" FROM "T_SETUBI")"),
              (Lines{"1|2|送風機|1|1"}));
    EXPECT_EQ(
        Rows(
            R"(SELECT "F001", "F002", "F003", "F004", "F005", "F010", "F011", "F012", "update_date" FROM "T_KSH_PUMP")"),
        (Lines{"1|1|12|1|1|a|b||"}));
    // The date depends on the clock, so only its length of twelve digits is checked.
    EXPECT_EQ(Rows(R"(SELECT length("make_date") FROM "T_KSH_PUMP")"), (Lines{"12"}));
    EXPECT_EQ(
        Rows(
            R"(SELECT "setubi_no", "kouseihin_no", "kouseihin_cd", "biko", "update_date" FROM "T_KIKI_KOUSEI")"),
        (Lines{"1|1|12||"}));
    EXPECT_EQ(
        Rows(
            R"(SELECT "kouseihin_no", "kouseihin_cd", "setubi_no", "shori_cd", "jotai_cd", "riyuu" FROM "T_KSH_JOTAI_RIREKI")"),
        (Lines{"1|12|1|1|1|新規登録"}));
    // The equipment's own history row is the caller's.
    EXPECT_TRUE(Rows(R"(SELECT * FROM "T_SETUBI_JOTAI_RIREKI")").empty());
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_P(EquipmentRowsTest, RegisteringAgainUpdatesWithoutNewRows)
{
    CAdoDatabase db;
    OpenDb(db);
    ComponentPairs pairs;
    const int setubiNo = Register(db, {L"K101", L"K102", L"K103"}, {L"12", L"a", L"b"}, pairs);
    ASSERT_EQ(setubiNo, 1);
    const std::wstring number = std::to_wstring(setubiNo);
    // The second call passes the number and the pairs from the first. Component 1 is therefore
    // updated in place and keeps its number.
    EXPECT_EQ(Register(db, {L"K101", L"K102", L"K103", L"S001"}, {L"12", L"c", L"d", L"v1"}, pairs,
                       number.c_str()),
              1);
    EXPECT_EQ(pairs, (ComponentPairs{{1, 1}}));
    // S001 leads to F010 of the equipment table. The component table has an F010 of its own, which
    // holds K102, so the two must not be confused.
    EXPECT_EQ(Rows(R"(SELECT "F001", "F010" FROM "T_SETUBI")"), (Lines{"1|v1"}));
    // The update date was empty after the first registration and is filled by the second, which is
    // how the two can be told apart in the row.
    EXPECT_EQ(Rows(R"(SELECT "F010", "F011", length("update_date") FROM "T_KSH_PUMP")"),
              (Lines{"c|d|12"}));
    EXPECT_EQ(Rows(R"(SELECT count(*) FROM "T_KIKI_KOUSEI")"), (Lines{"1"}));
    EXPECT_EQ(Rows(R"(SELECT count(*) FROM "T_KSH_JOTAI_RIREKI")"), (Lines{"1"}));
    // The counter still stands at 1: updating does not draw another equipment number.
    EXPECT_EQ(Rows(R"(SELECT "kind", "no" FROM "T_AUTO_NUMBER")"), (Lines{"1|1"}));
}

TEST_P(EquipmentRowsTest, TheCataloguesDecideWhatIsStored)
{
    // Adds the awkward catalogue rows: S121 shares its column with S120, K10 looks like a
    // component ID but is too short for one, and the column given for BAD is not a plain name.
    Run(R"(INSERT INTO "T_KX_ATTRIBUTE" VALUES ('S121', 'F011'), ('K10', 'F012'), ('BAD', 'F010;DROP'))");
    CAdoDatabase db;
    OpenDb(db);
    struct Case {
        const char* what;
        host::StringList ids;
        host::StringList values;
        Lines setubi;  // F010, F011, F012
        ComponentPairs pairs;
        Lines component;  // F012 of the component rows
    };
    // Three equipment columns are read back, so "||" means that all are empty. A slot with only
    // its code, as K201, creates neither a component row nor a pair. When two IDs share a column
    // the first value stays, and an ID without a usable column is skipped while the rest of the
    // registration goes on.
    const Case cases[] = {
        {"a slot with only its code", {L"K201"}, {L"5"}, {"||"}, {}, {}},
        {"two IDs naming one column: the first kept",
         {L"S120", L"S121"},
         {L"first", L"second"},
         {"|first|"},
         {},
         {}},
        {"K10 is looked up as an attribute", {L"K10"}, {L"ten"}, {"||ten"}, {}, {}},
        {"k105 is slot 1, parameter 5",
         {L"k101", L"k105"},
         {L"12", L"five"},
         {"||"},
         {{1, 1}},
         {"five"}},
        {"an ID without a catalogue row", {L"ZZZ"}, {L"lost"}, {"||"}, {}, {}},
        {"a catalogue column that is not a plain name",
         {L"BAD", L"S001"},
         {L"x", L"y"},
         {"y||"},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptying the component counter makes numbering start again, so {1, 1} can be expected in
        // each case. The equipment counter is left alone, which is why the equipment number is
        // only checked to be above 0.
        Run(R"(DELETE FROM "T_SETUBI"; DELETE FROM "T_KSH_PUMP"; DELETE FROM "T_KSH_AUTONUMBER")");
        ComponentPairs pairs;
        const int setubiNo = Register(db, c.ids, c.values, pairs);
        EXPECT_GT(setubiNo, 0);
        EXPECT_EQ(Rows(R"(SELECT "F010", "F011", "F012" FROM "T_SETUBI")"), c.setubi);
        EXPECT_EQ(pairs, c.pairs);
        EXPECT_EQ(Rows(R"(SELECT "F012" FROM "T_KSH_PUMP")"), c.component);
    }
    EXPECT_EQ(Rows(R"(SELECT count(*) FROM "T_SETUBI")"),
              (Lines{"1"}));  // the table is still there
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_P(EquipmentRowsTest, MappingGivesColumnsAndComponentsInOrder)
{
    CAdoDatabase db;
    OpenDb(db);
    MappedColumns columns;
    std::vector<MappedComponent> components;
    // The pair {1, 4} says that slot 1 already has component 4, and the mapping must keep that
    // number.
    const int count =
        FmDb_MapAttributes(&db, {L"F001", L"F002", L"S001", L"K101", L"K105", L"K102"},
                           {L"7", L"3", L"v", L"12", L"e", L"b"}, {{1, 4}}, columns, components);
    // The count is that of the equipment columns. F001, F002 and F010 come from IDs passed in,
    // while F024 and F025 are added for slot 1, which makes 5. Component parameters are not
    // counted.
    EXPECT_EQ(count, 5);
    EXPECT_EQ(columns.names, (host::StringList{L"F001", L"F002", L"F024", L"F025", L"F010"}));
    ASSERT_EQ(components.size(), 1u);
    EXPECT_EQ(components[0].slot, 1);
    EXPECT_EQ(components[0].number, 4);
    EXPECT_EQ(components[0].code, 12);
    // The columns keep the order of the IDs, with K105 before K102. K101 is missing because it
    // became the component's code and is not a parameter.
    EXPECT_EQ(components[0].columns, (host::StringList{L"F012", L"F010"}));
    EXPECT_EQ(components[0].values, (host::StringList{L"e", L"b"}));
}

TEST_P(EquipmentRowsTest, AFailingEquipmentRowEndsTheRegistration)
{
    Run(R"(DROP TABLE "T_SETUBI")");
    CAdoDatabase db;
    OpenDb(db);
    ComponentPairs pairs{{1, 0}};
    EXPECT_EQ(Register(db, {L"K101", L"K102"}, {L"12", L"a"}, pairs), -1);
    // The equipment row comes first. When it fails no component row is stored, although code and
    // parameter were given, so no component is left without its equipment.
    EXPECT_TRUE(Rows(R"(SELECT * FROM "T_KSH_PUMP")").empty());
    EXPECT_FALSE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_P(EquipmentRowsTest, ALinkMovesToTheNewDrawingAndIsNotWrittenTwice)
{
    Run(R"(INSERT INTO "T_ZUMEN_SETUBI_LINK" VALUES (2, 7, '202001010000'))");
    auto counter = std::make_shared<StatementCounter>();
    CAdoDatabase db(CountingConnector(counter));
    OpenDb(db);
    // Equipment 7 is linked to drawing 2. Linking it to drawing 3 replaces that link, so the table
    // still has one row.
    EXPECT_TRUE(FmDb_LinkZumenSetubi(&db, 3, 7));
    EXPECT_EQ(Rows(R"(SELECT "zumen_no", "setubi_no" FROM "T_ZUMEN_SETUBI_LINK")"), (Lines{"3|7"}));
    // Keeps the date to compare after the repeated call. As the date may be no finer than a
    // minute, the statement count below is the stronger proof that nothing was written.
    const Lines made = Rows(R"(SELECT "make_date" FROM "T_ZUMEN_SETUBI_LINK")");
    counter->statements = 0;
    EXPECT_TRUE(FmDb_LinkZumenSetubi(&db, 3, 7));
    EXPECT_EQ(counter->statements, 1);  // the select only
    EXPECT_EQ(Rows(R"(SELECT "make_date" FROM "T_ZUMEN_SETUBI_LINK")"), made);
    // A different equipment gets a row of its own: one drawing can have several equipments, and
    // the link of 7 stays.
    EXPECT_TRUE(FmDb_LinkZumenSetubi(&db, 3, 8));
    EXPECT_EQ(
        Rows(R"(SELECT "zumen_no", "setubi_no" FROM "T_ZUMEN_SETUBI_LINK" ORDER BY "setubi_no")"),
        (Lines{"3|7", "3|8"}));
}

TEST_P(EquipmentRowsTest, AFailedLinkSelectIsPrintedAndAnInsertTried)
{
    Run(R"(DROP TABLE "T_ZUMEN_SETUBI_LINK")");
    CAdoDatabase db;
    OpenDb(db);
    // The failed select does not end the call. It is reported and the insert is tried all the
    // same, and because that fails too the result is false.
    EXPECT_FALSE(FmDb_LinkZumenSetubi(&db, 3, 7));
    EXPECT_NE(host::Transcript::Get().Text().find(L"ﾃｰﾌﾞﾙの取得に失敗しました。"),
              std::wstring::npos);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes().size(), 2u);  // the select and the insert
}

TEST_P(EquipmentRowsTest, HistoryRowsOfANewEquipment)
{
    CAdoDatabase db;
    OpenDb(db);
    // The test registers no equipment 9 first: the history row is written from the number alone.
    EXPECT_TRUE(FmDb_AddSetubiRireki(&db, 9));
    EXPECT_EQ(
        Rows(
            R"(SELECT "setubi_no", "shori_cd", "jotai_cd", length("make_date"), "riyuu" FROM "T_SETUBI_JOTAI_RIREKI")"),
        (Lines{"9|1|1|12|新規登録"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, EquipmentRowsTest,
                         ::testing::Values(BackendKind::Sqlite, BackendKind::Postgres),
                         BackendName);

}  // namespace
}  // namespace kxplant::testing
