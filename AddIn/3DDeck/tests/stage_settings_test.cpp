// The stage settings read from KxConfig.ini with their defaults and load rules, and written back
// one section at a time, each key only under its condition.
#include "AddIn/3DDeck/settings/handrail_settings.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

namespace {

using deck::Stage;
namespace fs = std::filesystem;

// The settings under test live in globals, so each test starts from a reset stage and handrail and
// from a config path in the test's own system folder. A test writes that file, calls a load or a
// save, and then looks either at Stage() or at what Stored() finds in the file.
class StageSettingsTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        deck::ResetStageSettings();
        deck::ResetHandrailSettings();
        steel3d::Steel3D_State().configIni = Text(ConfigFile());
    }
    void TearDown() override
    {
        // The same resets run again after the test, because values left in the globals would reach
        // tests of other fixtures that run later in the process.
        deck::ResetStageSettings();
        deck::ResetHandrailSettings();
        SteelTest::TearDown();
    }
    fs::path ConfigFile() const { return SystemFolder() / "KxConfig.ini"; }
    std::wstring Stored(const wchar_t* section, const std::wstring& key) const
    {
        // The fallback text lets a test tell a key that is absent from one stored as 0 or as some
        // other value.
        return host::ReadProfileString(ConfigFile(), section, key, L"<none>");
    }
};

TEST_F(StageSettingsTest, AFileWithoutTheSectionsGivesEveryDefault)
{
    WriteConfig(L"[環境設定]\r\nX=1\r\n");
    Stage().levelHeights = {9, 8, 7, 6, 5};  // levels above the count keep theirs
    deck::LoadStageSettings();

    // Fields not assigned here keep what a fresh StageSettings holds, so the comparison also
    // notices a load that changes one of them by mistake.
    deck::StageSettings want;
    want.columnKindName = want.beamKindName = L"Ｈ形鋼";
    // With no level count in the file one level is in use, so only the first height falls back to
    // 0 and the other four stay at 8, 7, 6 and 5.
    want.levelHeights = {0, 8, 7, 6, 5};
    want.deckColour = 68;
    want.deckTransparency = 35;
    want.deckLayer = L"KX_STAGE";
    want.footingColour = 19;
    want.plateColour = 41;
    want.railInset = 50;
    want.stairKindName = L"Ｃ形鋼";
    want.stairRailKindName = L"平鋼";
    // Dialog values are held as a text and its number together, and the load has to fill both: the
    // text "700.0" goes with 700.
    want.stairWidth = {L"700.0", 700};
    want.stairLength = {L"2500.0", 2500};
    want.landingLength = {L"800.0", 800};
    want.riserHeight = {L"200.0", 200};
    want.treadThickness = {L"4.5", 4.5};
    want.stairRailHeight = {L"1150.0", 1150};
    want.stairMidRailHeight = {L"575.0", 575};
    want.stairRailPosts = {L"2", 2};
    want.treadColour = 68;
    want.treadTransparency = 35;
    want.stairGap = 50;
    EXPECT_TRUE(Stage() == want);
    // These two are checked by number because want takes them from the type itself: a wrong
    // initial value there would stand on both sides of the comparison above and pass.
    EXPECT_EQ(Stage().drawDeck, 1);
    EXPECT_EQ(Stage().columnDirection, 1);

    const deck::HandrailSettings& handrail = deck::Handrail();
    EXPECT_EQ(handrail.railKindIndex, 0);
    EXPECT_EQ(handrail.postKindIndex, 0);
    // Loading also sets the rail and post kinds in the shared Steel3D state, where index 0 has to
    // agree with the name 丸鋼.
    EXPECT_EQ(steel3d::Steel3D_State().stageRail.kind, L"丸鋼");
    EXPECT_EQ(steel3d::Steel3D_State().stagePost.kind, L"丸鋼");
    // Row 0 is the rail height and row 3 the post count of side A. The loop runs to
    // kHandrailRowsInUse, so both arrays need an entry for each row in use.
    const wchar_t* texts[] = {L"1000.0", L"500.0", L"1000.0", L"1", L"2", L"1", L"2"};
    const int counts[] = {1000, 500, 1000, 1, 2, 1, 2};
    for (int row = 0; row < deck::kHandrailRowsInUse; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(handrail.rows[static_cast<std::size_t>(row)].valueText, texts[row]);
        EXPECT_EQ(handrail.rows[static_cast<std::size_t>(row)].intValue, counts[row]);
    }
}

TEST_F(StageSettingsTest, StoredValuesOutOfRangeLoadAsTheirDefaults)
{
    struct Case {
        const char* what;
        const wchar_t* lines;
        // nullptr means the main settings are written empty, without the key, and the option must
        // then come out as 0.
        const wchar_t* option;  // STAGE_AECDBTRANS
        // This is the level count less one: a stored 5 gives 4, while 7 and 0 are both out of
        // range and give 0, which is one level.
        int levelIndex;
        int columnDirection;
        const wchar_t* columnKindName;
        // Read from 梁鋼材作図方向: a stored 2 stays 2, and 0 falls back to 1.
        int beamWebSide;
        int midColumns;
        int useMaterials;
    };
    const Case cases[] = {
        {"seven levels, direction 3, kind 平鋼",
         L"ステージ段数=7\r\n柱鋼材作図方向=3\r\n柱鋼材種類=平鋼\r\n", L"ON", 0, 1, L"Ｈ形鋼", 1, 0,
         1},
        {"values in range", L"ステージ段数=5\r\n柱鋼材作図方向=2\r\n柱鋼材種類=Ｃ形鋼\r\n梁鋼材作図方向=2\r\n幅方向中間柱鋼材数=3\r\n",
         L"on", 4, 2, L"Ｃ形鋼", 2, 3, 1},
        {"zero levels, negative counts", L"ステージ段数=0\r\n幅方向中間柱鋼材数=-2\r\n梁鋼材作図方向=0\r\n",
         L"OFF", 0, 1, L"Ｈ形鋼", 1, 0, 0},
        {"a kind named in lower case is no kind", L"柱鋼材種類=ｃ形鋼\r\n", nullptr, 0, 1, L"Ｈ形鋼",
         1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The materials option comes from the main settings and the rest from KxConfig.ini, so
        // both files are written anew for each case.
        WriteMainSettings(c.option == nullptr ? L""
                                              : L"[ｵﾌﾟｼｮﾝ]\r\nSTAGE_AECDBTRANS=" +
                                                    std::wstring(c.option) + L"\r\n");
        // Keys a case leaves out must return to their defaults and not keep the last case's value:
        // the third case names no column kind and expects Ｈ形鋼 right after Ｃ形鋼 was loaded.
        WriteConfig(L"[ステージ作図]\r\n" + std::wstring(c.lines));
        deck::LoadStageSettings();
        EXPECT_EQ(Stage().levelIndex, c.levelIndex);
        EXPECT_EQ(Stage().columnDirection, c.columnDirection);
        EXPECT_EQ(Stage().columnKindName, c.columnKindName);
        EXPECT_EQ(Stage().beamWebSide, c.beamWebSide);
        EXPECT_EQ(Stage().widthMidColumns, c.midColumns);
        EXPECT_EQ(Stage().useMaterials, c.useMaterials);
        // The load passes the option on to the shared Steel3D state as well, and the two must
        // agree.
        EXPECT_EQ(steel3d::Steel3D_State().stageMemberMaterials, c.useMaterials);
    }
}

TEST_F(StageSettingsTest, OnlyTheLevelsInUseAreReadAndWritten)
{
    // Two levels are in use, yet the file also holds heights for levels 3 and 5, which the load
    // has to pass over.
    WriteConfig(L"[ステージ作図]\r\nステージ段数=2\r\n1段目設置高さ=1500\r\n2段目設置高さ=1000\r\n"
                L"3段目設置高さ=700\r\n5段目設置高さ=300\r\n");
    deck::LoadStageSettings();
    EXPECT_EQ(Stage().levelHeights, (std::array<double, 5>{1500, 1000, 0, 0, 0}));

    // The last three heights differ from anything in the file, so a save that ran past level 2
    // would show.
    Stage().levelHeights = {1200, 0, 44, 55, 66};
    deck::SaveStageSettings(deck::StageGroup::stage);
    EXPECT_EQ(Stored(deck::kStageSection, L"1段目設置高さ"), L"1200.00");
    EXPECT_EQ(Stored(deck::kStageSection, L"2段目設置高さ"), L"0.00") << "0 is written";
    // The spelling without decimals is the file's own. A rewritten height would read 44.00 here.
    EXPECT_EQ(Stored(deck::kStageSection, L"3段目設置高さ"), L"700");
    EXPECT_EQ(Stored(deck::kStageSection, L"4段目設置高さ"), L"<none>");
    EXPECT_EQ(Stored(deck::kStageSection, L"5段目設置高さ"), L"300");
}

TEST_F(StageSettingsTest, EachKeyIsWrittenOnlyUnderItsCondition)
{
    // Keys whose new value will be refused are given an old value first, so that a kept key can be
    // told from one rewritten.
    WriteConfig(L"[ステージ作図]\r\nステージ幅=2000\r\nステージ奥行=1000\r\n"
                L"[ステージ手摺作図]\r\nＡ辺垂直支持材数=1\r\n手摺高さ=900\r\n"
                L"[ステージ階段作図]\r\n手摺垂直支持材数=2\r\n階段幅=600\r\n");
    deck::LoadStageSettings();
    deck::StageSettings& s = Stage();
    s.width = 0.4;  // too small: kept
    // This passes the check that turns 0.4 away and is stored with two decimals, as 0.60.
    s.depth = 0.6;
    s.columnMember = L"";  // empty: kept out
    s.beamMember = L"H-150x75x5x7";
    // Kinds are held as an index but stored by name: 1 is written as Ｃ形鋼.
    s.beamKind = 1;
    s.drawDeck = 0;
    deck::SaveStageSettings(deck::StageGroup::stage);

    deck::HandrailSettings& handrail = deck::Handrail();
    handrail.rows[3].intValue = 10;  // side A posts: above 9, kept
    handrail.rows[4].intValue = 9;
    handrail.rows[0].realValue = 0.5;  // not above 0.5, kept
    handrail.postKindIndex = 1;
    deck::SaveStageSettings(deck::StageGroup::handrail);

    s.stairRailPosts = {L"10", 10};  // no upper bound for stair posts
    s.stairWidth = {L"0.3", 0.3};
    // The file has no key for this direction, so a 3 that is turned away leaves it absent.
    s.stairDirection = 3;
    deck::SaveStageSettings(deck::StageGroup::stairs);

    struct Case {
        const wchar_t* section;
        const wchar_t* key;
        const wchar_t* stored;
    };
    // 階段長さ was not in the file either: the load's default of 2500 is what gets written, as
    // 2500.00.
    const Case cases[] = {
        {deck::kStageSection, L"ステージ幅", L"2000"},
        {deck::kStageSection, L"ステージ奥行", L"0.60"},
        {deck::kStageSection, L"柱鋼材メンバー名", L"<none>"},
        {deck::kStageSection, L"梁鋼材メンバー名", L"H-150x75x5x7"},
        {deck::kStageSection, L"梁鋼材種類", L"Ｃ形鋼"},
        {deck::kStageSection, L"ステージ段数", L"1"},
        {deck::kStageSection, L"ステージ作図フラグ", L"0"},
        {deck::kStageSection, L"ステージ厚", L"<none>"},
        {deck::kStageHandrailSection, L"Ａ辺垂直支持材数", L"1"},
        {deck::kStageHandrailSection, L"Ｂ辺垂直支持材数", L"9"},
        {deck::kStageHandrailSection, L"手摺高さ", L"900"},
        {deck::kStageHandrailSection, L"支持鋼材種類", L"パイプ"},
        {deck::kStageStairsSection, L"手摺垂直支持材数", L"10"},
        {deck::kStageStairsSection, L"階段幅", L"600"},
        {deck::kStageStairsSection, L"階段鋼材作図方向", L"<none>"},
        {deck::kStageStairsSection, L"手摺作図フラグ", L"1"},
        {deck::kStageStairsSection, L"階段長さ", L"2500.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.key));
        EXPECT_EQ(Stored(c.section, c.key), c.stored);
    }
    // Nothing of one group lands in another's section.
    EXPECT_EQ(Stored(deck::kStageSection, L"手摺高さ"), L"<none>");
}

}  // namespace
