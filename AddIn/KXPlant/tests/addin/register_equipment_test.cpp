// KX_UPDATE_SETUBI on a drawing of equipment blocks: new and registered equipment, blocks without
// attributes and non-equipment, the refusals before any selection, and a failure part-way that
// leaves both the database and the blocks as they were.
#include "AddIn/KXPlant/commands/add_setubi.h"
#include "AddIn/KXPlant/tests/addin/facility_command_fixture.h"

#include <functional>

namespace {

using kxplant_test::Equipment;
using kxplant_test::FacilityCommandFixture;

constexpr wchar_t kDone[] = L"登録が終了しました。";
constexpr wchar_t kFailed[] = L"登録に失敗しました。";

class RegisterEquipmentTest : public FacilityCommandFixture,
                              public ::testing::WithParamInterface<kxplant::testing::BackendKind> {
protected:
    bool OnServer() const override { return GetParam() == kxplant::testing::BackendKind::Postgres; }
    // The command with Enter at the selection: every object of the drawing.
    void RegisterAll()
    {
        Type({L"\n"});
        kxplant::UpdateSetubi();
    }
};

TEST_P(RegisterEquipmentTest, EnterRegistersEveryNewEquipmentWithNumberRowsHistoryAndLink)
{
    const auto pump = AddBlock(0, Equipment(nullptr, {L"S001|P-1|0|0|0|0|", L"SSNM|ポンプ|0|0|0|0|",
                                                      L"K101|12|1|0|0|0|", L"K102|50A|2|0|0|0|"}));
    const auto fan = AddBlock(20, Equipment(nullptr, {L"S120|300|0|0|0|0|"}));
    RegisterAll();
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{kDone}));
    EXPECT_EQ(Texts(pump, L"FM_SETUBI_NO"), (host::StringList{L"1"}));
    EXPECT_EQ(Texts(fan, L"FM_SETUBI_NO"), (host::StringList{L"2"}));
    EXPECT_EQ(Texts(pump, L"FM_KOUSEIHIN_NO"), (host::StringList{L"1|1"}));
    EXPECT_EQ(Query("SELECT F001, F002, F003, F010, F011, F024 FROM T_SETUBI ORDER BY F001;"),
              "1|2|ポンプ|P-1||1\n2|2|||300|1\n");
    EXPECT_EQ(Query("SELECT F001, F002, F003, F010 FROM T_KSH_PUMP;"), "1|1|12|50A\n");
    EXPECT_EQ(Query("SELECT setubi_no, riyuu FROM T_SETUBI_JOTAI_RIREKI ORDER BY setubi_no;"),
              "1|新規登録\n2|新規登録\n");
    EXPECT_EQ(Query("SELECT zumen_no, setubi_no FROM T_ZUMEN_SETUBI_LINK ORDER BY setubi_no;"),
              "5|1\n5|2\n");
    EXPECT_EQ(Query("SELECT no FROM T_AUTO_NUMBER WHERE kind = 1;"), "2\n");
}

TEST_P(RegisterEquipmentTest, RegisteredEquipmentIsUpdatedWithoutNewNumberOrHistory)
{
    Sql("INSERT INTO T_SETUBI (F001, F002, F010) VALUES (7, 2, 'old');"
        "INSERT INTO T_AUTO_NUMBER VALUES (1, 7);");
    const auto pump = AddBlock(0, Equipment(L"7", {L"S001|new|0|0|0|0|"}));
    RegisterAll();
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{kDone}));
    EXPECT_EQ(Texts(pump, L"FM_SETUBI_NO"), (host::StringList{L"7"}));
    EXPECT_EQ(Query("SELECT F001, F010 FROM T_SETUBI;"), "7|new\n");
    EXPECT_EQ(Query("SELECT count(*) FROM T_SETUBI_JOTAI_RIREKI;"), "0\n");
    EXPECT_EQ(Query("SELECT no FROM T_AUTO_NUMBER;"), "7\n");
    EXPECT_EQ(Query("SELECT zumen_no, setubi_no FROM T_ZUMEN_SETUBI_LINK;"), "5|7\n");
}

TEST_P(RegisterEquipmentTest, ABlockWithoutAttributesGetsItsNumberButNoRowAndIsNotCounted)
{
    const auto bare = AddBlock(0, Equipment(nullptr, {}));
    const auto kept = AddBlock(20, Equipment(L"9", {}));
    AddBlock(40, Equipment(nullptr, {L"S001|P-2|0|0|0|0|"}));
    RegisterAll();
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{kDone}));
    EXPECT_EQ(Texts(bare, L"FM_SETUBI_NO"), (host::StringList{L"1"}));
    EXPECT_EQ(Texts(kept, L"FM_SETUBI_NO"), (host::StringList{L"9"}));
    EXPECT_EQ(Query("SELECT F001, F010 FROM T_SETUBI;"), "2|P-2\n");
    EXPECT_EQ(Query("SELECT setubi_no FROM T_ZUMEN_SETUBI_LINK;"), "2\n");
}

TEST_P(RegisterEquipmentTest, OnlyNonEquipmentEndsWithNothingToRegisterAndAnUnchangedDatabase)
{
    const auto line = AddBlock(0, {{L"KX_LINK", {L"1|2|3"}}});
    const auto bare = AddBlock(20, Equipment(nullptr, {}));
    const std::string before = Dump();
    RegisterAll();
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"対象オブジェクトはありません。"}));
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(Texts(line, L"FM_SETUBI_NO").empty());
    EXPECT_TRUE(Texts(bare, L"FM_SETUBI_NO").empty()) << "the number the rollback took back";
}

TEST_P(RegisterEquipmentTest, EachRefusalShowsItsTextAndLeavesTheDatabaseUntouched)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const wchar_t* text;
    };
    const Case cases[] = {
        {"invalid settings", [this] { WriteDatabase(L"KIND", L"3"); },
         L"データベースの接続情報が不正です。\nKorvexの構成設定ファイルを確認して下さい。"},
        {"no drawing number", [] { (void)kxplant::SetDrawingProperty(Db(), L"図面番号", L""); },
         L"この図面はデータベースに登録されていません。"},
        {"drawing row missing", [] { (void)kxplant::SetDrawingProperty(Db(), L"図面番号", L"6"); },
         L"この図面はデータベースに登録されていません。"},
        {"saved under another name",
         [this] { Doc().SetFileName(host::PathToText(Root() / "copy.dxf")); },
         L"この図面はデータベースに登録されているﾌｧｲﾙと一致しません。"},
        {"no facility code", [this] { Sql("UPDATE T_ZUMEN SET F002 = '0';"); },
         L"この図面は、施設名コードが設定されていません。"},
        {"negative drawing number",
         [this] {
             Sql("UPDATE T_ZUMEN SET F001 = -3;");
             (void)kxplant::SetDrawingProperty(Db(), L"図面番号", L"-3");
         },
         L"この図面は、施設名コードが設定されていません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const auto pump = AddBlock(0, Equipment(nullptr, {L"S001|P-1|0|0|0|0|"}));
        c.arrange();
        const std::string before = Dump();
        host::Transcript::Get().Clear();
        RegisterAll();
        EXPECT_EQ(Boxes(), (std::vector<std::wstring>{c.text}));
        EXPECT_EQ(Dump(), before);
        EXPECT_TRUE(Texts(pump, L"FM_SETUBI_NO").empty());
        host::InputQueue::Get().Clear();
    }
}

TEST_P(RegisterEquipmentTest, AFailureAtTheThirdObjectRollsBackAndRestoresTheFirstTwoBlocks)
{
    Sql("INSERT INTO T_SETUBI (F001, F002) VALUES (7, 2); INSERT INTO T_AUTO_NUMBER VALUES (1, "
        "7);");
    const auto fresh = AddBlock(0, Equipment(nullptr, {L"S001|P-1|0|0|0|0|"}));
    auto numbered = Equipment(L"7", {L"K101|12|1|0|0|0|", L"K102|50A|2|0|0|0|"});
    numbered[L"FM_KOUSEIHIN_NO"] = {L"1|0"};
    const auto old = AddBlock(20, numbered);
    AddBlock(40, Equipment(nullptr, {L"S001|P-3|0|0|0|0|"}), L"LOCKED");
    const std::string before = Dump();
    RegisterAll();
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{kFailed}));
    EXPECT_EQ(Dump(), before);
    EXPECT_TRUE(Texts(fresh, L"FM_SETUBI_NO").empty());
    EXPECT_EQ(Texts(old, L"FM_SETUBI_NO"), (host::StringList{L"7"}));
    EXPECT_EQ(Texts(old, L"FM_KOUSEIHIN_NO"), (host::StringList{L"1|0"}));
}

TEST_P(RegisterEquipmentTest, CancelAtTheSelectionEndsWithoutAWord)
{
    AddBlock(0, Equipment(nullptr, {L"S001|P-1|0|0|0|0|"}));
    const std::string before = Dump();
    kxplant::UpdateSetubi();  // the empty queue answers cancel
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Dump(), before);
}

INSTANTIATE_TEST_SUITE_P(Backends, RegisterEquipmentTest,
                         ::testing::Values(kxplant::testing::BackendKind::Sqlite,
                                           kxplant::testing::BackendKind::Postgres),
                         kxplant::testing::BackendName);

}  // namespace
