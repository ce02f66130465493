#include "AddIn/KXOStdInfo/settings/std_settings.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"

namespace kxostd_test {
namespace {

using kxostd::Settings;

class StdSettingsTest : public StdInfoFixture {};

TEST_F(StdSettingsTest, OnlyTheRowCountGivesTwoRowsOfThreeDefaultFramesAtTheOrigin)
{
    SetStd(L"縦ﾌﾚｰﾑ数", L"2");
    kxostd::StdDwg_ReadFrameSettings();
    const kxostd::FrameGrid& grid = Settings().grid;
    EXPECT_EQ(grid.rows, 2);
    EXPECT_EQ(grid.columns, 3);
    EXPECT_DOUBLE_EQ(grid.widthMm, 28000.0);
    EXPECT_DOUBLE_EQ(grid.heightMm, 19800.0);
    EXPECT_DOUBLE_EQ(grid.originX, 0.0);
    EXPECT_DOUBLE_EQ(grid.originY, 0.0);
    EXPECT_EQ(Printed().find("WARNING"), std::string::npos);
}

TEST_F(StdSettingsTest, EveryFrameKeyReplacesItsDefault)
{
    SetStd(L"ﾌﾚｰﾑ原点X", L"100.5");
    SetStd(L"ﾌﾚｰﾑ原点Y", L"-200");
    SetStd(L"横ﾌﾚｰﾑ数", L"4");
    SetStd(L"ﾌﾚｰﾑ高さ", L"1000");
    SetStd(L"ﾌﾚｰﾑ幅", L"2000mm");  // the leading number
    kxostd::StdDwg_ReadFrameSettings();
    const kxostd::FrameGrid& grid = Settings().grid;
    EXPECT_DOUBLE_EQ(grid.originX, 100.5);
    EXPECT_DOUBLE_EQ(grid.originY, -200.0);
    EXPECT_EQ(grid.rows, 3);
    EXPECT_EQ(grid.columns, 4);
    EXPECT_DOUBLE_EQ(grid.heightMm, 1000.0);
    EXPECT_DOUBLE_EQ(grid.widthMm, 2000.0);
}

TEST_F(StdSettingsTest, NoDataFolderWarnsAndKeepsTheDefaultsAndTheLastOrigin)
{
    SetStd(L"ﾌﾚｰﾑ原点X", L"500");
    SetStd(L"縦ﾌﾚｰﾑ数", L"7");
    kxostd::StdDwg_ReadFrameSettings();
    UnsetDataFolder();
    kxostd::StdDwg_ReadFrameSettings();
    EXPECT_TRUE(PrintedLine(L"WARNING:ﾌﾚｰﾑ情報が取得出来ません.")) << Printed();
    EXPECT_EQ(Settings().grid.rows, 3);
    EXPECT_DOUBLE_EQ(Settings().grid.originX, 500.0);
}

TEST_F(StdSettingsTest, LayerNamesDefaultWhenEmptyAndAreNotReadWithoutAFolder)
{
    SetStd(L"標準図番号ﾚｲﾔ", L"");
    SetStd(L"配置基準点ﾚｲﾔ", L"PT");
    EXPECT_TRUE(kxostd::StdDwg_ReadLayerSettings());
    EXPECT_EQ(Settings().sheetNoLayer, L"5");
    EXPECT_EQ(Settings().placementLayer, L"PT");

    SetStd(L"標準図番号ﾚｲﾔ", L"SHEET");
    UnsetDataFolder();
    EXPECT_FALSE(kxostd::StdDwg_ReadLayerSettings());
    EXPECT_EQ(Settings().sheetNoLayer, L"5");
}

TEST_F(StdSettingsTest, SettingsFileAddsABackslashOnlyWhenTheFolderLacksOne)
{
    EXPECT_EQ(kxostd::StdDwg_SettingsFile(L"C:\\std"), L"C:\\std\\標準図設定.ini");
    EXPECT_EQ(kxostd::StdDwg_SettingsFile(L"C:\\std\\"), L"C:\\std\\標準図設定.ini");
    EXPECT_EQ(kxostd::StdDwg_SettingsFile(L""), L"");
}

TEST_F(StdSettingsTest, TextSettingsAndHighlightColourDefaultWhenMissing)
{
    const kxostd::TextSettings defaults =
        kxostd::StdDwg_ReadTextSettings(host::PathToText(SettingsFile()));
    EXPECT_DOUBLE_EQ(defaults.heightMm, 350.0);
    EXPECT_DOUBLE_EQ(defaults.widthMm, 280.0);
    EXPECT_DOUBLE_EQ(defaults.lineSpacingMm, 500.0);
    EXPECT_EQ(kxostd::StdDwg_ReadHighlightColor(), 1);
    SetStd(L"文字高さ", L"420");
    SetStd(L"変更色", L"3");
    EXPECT_DOUBLE_EQ(kxostd::StdDwg_ReadTextSettings(host::PathToText(SettingsFile())).heightMm,
                     420.0);
    EXPECT_EQ(kxostd::StdDwg_ReadHighlightColor(), 3);
    UnsetDataFolder();
    EXPECT_EQ(kxostd::StdDwg_ReadHighlightColor(), 1);
}

}  // namespace
}  // namespace kxostd_test
