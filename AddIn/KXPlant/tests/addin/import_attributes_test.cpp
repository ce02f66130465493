// KX_STB_IMPORTDB on equipment blocks linked to rows of the facility database: common values and
// component groups written into KX_ATTR with FM_KOUSEIHIN_NO, the blocks it leaves alone, the
// failures it counts, and component groups replaced whole on a second import.
#include "AddIn/KXPlant/commands/import_att_data.h"
#include "AddIn/KXPlant/tests/addin/facility_command_fixture.h"

#include "host/editor/document.h"

#include <algorithm>

namespace {

using kxplant_test::Equipment;
using kxplant_test::FacilityCommandFixture;

// A second component table for code 50 with one parameter; code 20 has no T_TABLE_LIST row.
constexpr char kFanCatalogue[] =
    "CREATE TABLE T_KSH_FAN (F001 INTEGER, F002 INTEGER, F003 INTEGER, F010 VARCHAR(255));"
    "INSERT INTO T_TABLE_LIST VALUES (50, 'T_KSH_FAN');"
    "INSERT INTO T_KX_KSH_ATTRIBUTE VALUES (50, 2, 'F010');";

class ImportAttributesTest : public FacilityCommandFixture {
protected:
    // The Enter is queued before the call because the import reads its answer from the input queue
    // while it runs. The import function is called directly, so the plug-in need not be loaded.
    void ImportAll()
    {
        Type({L"\n"});
        kxplant::ImportSetubiAttributes();
    }
    // Equipment 7 with its common values and the components (code, number) of T_KIKI_KOUSEI.
    void AddRows(const std::vector<std::pair<int, int>>& components)
    {
        // F002 is 2, the facility the fixture registers the drawing under. After an import F003
        // appears as item SSNM and F010 as item S001.
        Sql("INSERT INTO T_SETUBI (F001, F002, F003, F010, F011) VALUES (7, 2, '冷却ポンプ', "
            "'P-7', '80');");
        // The pairs hold the code first, while the statement lists the number first: {12, 3}
        // becomes number 3 with code 12.
        for (const auto& [code, number] : components)
            Sql("INSERT INTO T_KIKI_KOUSEI (setubi_no, kouseihin_no, kouseihin_cd) VALUES (7, " +
                std::to_string(number) + ", " + std::to_string(code) + ");");
    }
    // Keeps the order of the record and drops its head text and the S items, so a test can compare
    // the component groups alone.
    static host::StringList KItems(host::ObjectId id)
    {
        host::StringList items;
        for (const auto& element : Texts(id, L"KX_ATTR"))
            if (element.starts_with(L"K"))
                items.push_back(element);
        return items;
    }
};

TEST_F(ImportAttributesTest, EnterImportsEveryEquipmentAndSkipsBlocksWithoutALink)
{
    AddRows({{12, 3}});
    // The row is tied to the component by number 3, equipment 7 and code 12.
    Sql("INSERT INTO T_KSH_PUMP (F001, F002, F003, F010, F011, F012) VALUES "
        "(3, 7, 12, '50A', '2.2kW', '1450');");
    const auto pump = AddBlock(0, Equipment(L"7", {L"S001|old|0|0|0|0|", L"SSNM|x|0|0|0|0|"}));
    AddBlock(20, {{L"FM_SETUBI_NO", {L"7"}}});  // no KX_LINK: neither counted nor reported
    ImportAll();
    // S001 and SSNM are overwritten in place and the component's items follow them. K101 is group
    // 1, item 01, and holds the code; the later items hold the values. The head keeps the 2 that
    // Equipment wrote for the two S items, though four K items were added.
    EXPECT_EQ(
        Texts(pump, L"KX_ATTR"),
        (host::StringList{L"2|ポンプ|1.00|", L"S001|P-7|0|0|0|0|", L"SSNM|冷却ポンプ|0|0|0|0|",
                          L"K101|12|1|0|0|0|", L"K102|50A|2|0|0|0|", L"K103|2.2kW|2|0|0|0|",
                          L"K104|1450|2|0|0|0|"}))
        << "parameters 2, 3 and 5 take the items 02, 03 and 04";
    // The link text pairs the group number in the drawing with the component number in the
    // database, here group 1 with component 3.
    EXPECT_EQ(Texts(pump, L"FM_KOUSEIHIN_NO"), (host::StringList{L"1|3"}));
    EXPECT_NE(Printed().find("1件の設備情報を更新しました。"), std::string::npos) << Printed();
    EXPECT_EQ(Printed().find("ERROR"), std::string::npos) << Printed();
    EXPECT_EQ(Printed().find("更新出来ませんでした"), std::string::npos) << Printed();
}

TEST_F(ImportAttributesTest, AComponentWithoutItsTableIsLeftOutAndCountedOnce)
{
    // Has to run before the rows are added, as it creates T_KSH_FAN and lists it for code 50.
    Sql(kFanCatalogue);
    AddRows({{12, 1}, {20, 1}, {50, 4}});
    // The pump row leaves F011 and F012 null; they come back as the items K103 and K104 with empty
    // values, not as missing items.
    Sql("INSERT INTO T_KSH_PUMP (F001, F002, F003, F010) VALUES (1, 7, 12, '50A');"
        "INSERT INTO T_KSH_FAN VALUES (4, 7, 50, '600');");
    const auto pump = AddBlock(0, Equipment(L"7", {L"S001|old|0|0|0|0|"}));
    ImportAll();
    // Code 20 uses up no group number, so code 50, third in the list, becomes group 2 and its link
    // reads 2|4.
    EXPECT_EQ(KItems(pump),
              (host::StringList{L"K101|12|1|0|0|0|", L"K102|50A|2|0|0|0|", L"K103||2|0|0|0|",
                                L"K104||2|0|0|0|", L"K201|50|1|0|0|0|", L"K202|600|2|0|0|0|"}));
    EXPECT_EQ(Texts(pump, L"FM_KOUSEIHIN_NO"), (host::StringList{L"1|1", L"2|4"}));
    EXPECT_NE(Printed().find("構成品ﾃｰﾌﾞﾙ名が取得出来ません。(構成品ｺｰﾄﾞ=20)"), std::string::npos)
        << Printed();
    // The equipment counts as failed because of one component, although its other two were
    // written.
    EXPECT_NE(Printed().find("このうち、1件の設備情報が更新出来ませんでした。"), std::string::npos)
        << Printed();
}

TEST_F(ImportAttributesTest, OldGroupsAreReplacedByTheNewOnes)
{
    AddRows({{12, 1}});
    Sql("INSERT INTO T_KSH_PUMP (F001, F002, F003, F010) VALUES (1, 7, 12, '65A');");
    // Three old groups stand against one component in the database, so groups 2 and 3 have nothing
    // to overwrite them and must be removed.
    const auto pump =
        AddBlock(0, Equipment(L"7", {L"K101|12|1|0|0|0|", L"K102|a|2|0|0|0|", L"K201|12|1|0|0|0|",
                                     L"K202|b|2|0|0|0|", L"K301|12|1|0|0|0|", L"K302|c|2|0|0|0|"}));
    ImportAll();
    const host::StringList items = KItems(pump);
    EXPECT_EQ(items.front(), L"K101|12|1|0|0|0|");
    EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const std::wstring& item) {
        return item.starts_with(L"K2") || item.starts_with(L"K3");
    })) << host::ToUtf8(host::Join(items, L" "));
    EXPECT_EQ(Texts(pump, L"FM_KOUSEIHIN_NO"), (host::StringList{L"1|1"}));
}

TEST_F(ImportAttributesTest, ElevenComponentsImportedTwiceGiveTheSameRecord)
{
    // An empty list adds only the equipment row; the loop below adds the components together with
    // their pump rows.
    AddRows({});
    for (int number = 1; number <= 11; ++number)
        Sql("INSERT INTO T_KIKI_KOUSEI (setubi_no, kouseihin_no, kouseihin_cd) VALUES (7, " +
            std::to_string(number) + ", 12); INSERT INTO T_KSH_PUMP (F001, F002, F010) VALUES (" +
            std::to_string(number) + ", 7, 'v" + std::to_string(number) + "');");
    const auto pump = AddBlock(0, Equipment(L"7", {L"S001|old|0|0|0|0|"}));
    const host::LockMode before = Doc().CurrentLock();
    ImportAll();
    const host::StringList first = Texts(pump, L"KX_ATTR");
    // The last two digits are the item and those before them the group: K1101 is item 01 of group
    // 11, while K101 is item 01 of group 1.
    EXPECT_NE(std::find(first.begin(), first.end(), L"K1101|12|1|0|0|0|"), first.end());
    // The second run starts from a record that already holds eleven groups, so one left in place
    // or misread for its two-digit number would change the result.
    ImportAll();
    EXPECT_EQ(Texts(pump, L"KX_ATTR"), first) << "groups 10 and 11 are replaced, not repeated";
    EXPECT_EQ(Texts(pump, L"FM_KOUSEIHIN_NO").size(), 11u);
    EXPECT_EQ(Doc().CurrentLock(), before) << "the drawing is unlocked when the import ends";
}

TEST_F(ImportAttributesTest, EachRefusalShowsItsBoxAndChangesNothing)
{
    struct Case {
        const char* what;
        const wchar_t* key;
        const wchar_t* value;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"kind", L"KIND", L"2", L"データベース種別が正しくありません。"},
        {"server", L"SERVER", L"", L"データベースサーバ名が設定されていません。"},
        {"database name", L"DBNAME", L"", L"データベース名が設定されていません。"},
        {"user", L"USER", L"", L"データベースユーザ名が設定されていません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp has already run for the test, so TearDown comes first. It puts back the saved
        // KXCE_INIFILE; otherwise the next SetUp would save this case's own path as the one to
        // restore.
        TearDown();
        SetUp();
        AddRows({});
        const auto pump = AddBlock(0, Equipment(L"7", {L"S001|old|0|0|0|0|"}));
        // Must follow SetUp, which writes a full set of valid settings; each case then spoils one
        // of them.
        WriteDatabase(c.key, c.value);
        host::Transcript::Get().Clear();
        ImportAll();
        EXPECT_EQ(Boxes(), (std::vector<std::wstring>{c.text}));
        // Index 0 is the head text, so index 1 is the equipment's first item.
        EXPECT_EQ(Texts(pump, L"KX_ATTR")[1], L"S001|old|0|0|0|0|");
        // A refused import may leave its Enter unread, and the next case's import would then take
        // it as its own answer.
        host::InputQueue::Get().Clear();
    }
}

TEST_F(ImportAttributesTest, EquipmentWithoutARowIsReportedAndCounted)
{
    // No rows are added, so number 8 has nothing to match in T_SETUBI, and the old item must
    // survive the failed lookup.
    const auto pump = AddBlock(0, Equipment(L"8", {L"S001|old|0|0|0|0|"}));
    ImportAll();
    EXPECT_NE(Printed().find("設備番号:8の設備共通情報が取得出来ません。"), std::string::npos)
        << Printed();
    EXPECT_NE(Printed().find("このうち、1件"), std::string::npos) << Printed();
    EXPECT_EQ(Texts(pump, L"KX_ATTR")[1], L"S001|old|0|0|0|0|");
}

TEST(ComponentItems, WriteAtMostNinetyEightParametersPerGroup)
{
    // The fields are the code, the component number and the values.
    kxplant::ImportComponent many{12, 5, {}};
    // Gives v0 to v98, one value more than fits: item numbers have two digits, 01 is the code, and
    // 02 to 99 leave room for 98 values.
    for (int i = 0; i < 99; ++i)
        many.values.push_back(L"v" + std::to_wstring(i));
    // A code of -1 marks a component that could not be read. It comes first here to show that it
    // takes no group number, so the next one still becomes group 1.
    const host::StringList items = kxplant::ComponentItems({{-1, 2, {L"x"}}, many});
    ASSERT_EQ(items.size(), 99u) << "the code item and 98 values; the failed component is left out";
    EXPECT_EQ(items.front(), L"K101|12|1|0|0|0|");
    // Item 99 holds the 98th value, v97; v98 is dropped.
    EXPECT_EQ(items.back(), L"K199|v97|2|0|0|0|");
    EXPECT_EQ(kxplant::ComponentLinks({{-1, 2, {}}, many}), (host::StringList{L"1|5"}));
}

TEST(ComponentItems, RemovalTakesEveryGroupAndKeepsOtherItems)
{
    // K101 and K1002 are a group number followed by a two-digit item, so they go. KA01 has a
    // letter where the group belongs, and K5 is too short to hold both parts, so they stay, as
    // does the head text with its count of 5.
    host::StringList record{L"5|ポンプ|1.00|",   L"K101|12|1|0|0|0|", L"S001|a|0|0|0|0|",
                            L"K1002|x|2|0|0|0|", L"KA01|y|0|0|0|0|",  L"K5|z|0|0|0|0|"};
    kxplant::RemoveComponentItems(record);
    EXPECT_EQ(record, (host::StringList{L"5|ポンプ|1.00|", L"S001|a|0|0|0|0|", L"KA01|y|0|0|0|0|",
                                        L"K5|z|0|0|0|0|"}));
}

}  // namespace
