// Section 手摺作図 of KxConfig.ini: what a missing, odd or negative value reads as, and what the
// write operation leaves (read back by Python's configparser, as other programs read the file).
#include "AddIn/3DRail/settings/rail_settings.h"

#include "AddIn/3DRail/tests/python_check.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace rail {
namespace {

using steel3d::test::SteelTest;
namespace fs = std::filesystem;

// Works on the KxConfig.ini in the test's own system folder. Config() reads it through the code
// under test, SectionByConfigParser() through a separate parser, so a mistake shared by reader and
// writer still shows.
class RailSettingsTest : public SteelTest {
protected:
    std::wstring Config() const { return Text(SystemFolder() / "KxConfig.ini"); }
    std::string SectionByConfigParser() const
    {
        return test::RailSectionByConfigParser(Folder(), SystemFolder() / "KxConfig.ini");
    }
};

TEST_F(RailSettingsTest, MissingOddAndNegativeValuesReadAsTheirDefaults)
{
    struct Case {
        const char* what;
        const wchar_t* section;
        int handrailKind;
        const wchar_t* handrailKindName;
        double leftWidth;
        double upperHeight;
        int transparency;
    };
    const Case cases[] = {
        {"no section", L"", 0, L"丸鋼", 0, 0, 0},
        {"an unknown kind reads as the round bar", L"手摺鋼材種類=角鋼\r\n左手摺幅=500\r\n", 0,
         L"丸鋼", 500, 0, 0},
        {"the pipe", L"手摺鋼材種類=パイプ\r\n手摺上高=1100.5\r\n鋼材透明度=35\r\n", 1, L"パイプ",
         0, 1100.5, 35},
        {"a negative width reads as 0", L"左手摺幅=-3\r\n手摺上高=abc\r\n鋼材透明度=\r\n", 0,
         L"丸鋼", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The section header is written for each row, so the first row tests a section without
        // keys.
        WriteConfig(std::wstring(L"[手摺作図]\r\n") + c.section);
        const RailParams params = ReadRailParams(Config());
        EXPECT_EQ(params.handrailKind, c.handrailKind);
        EXPECT_EQ(params.handrailKindName, c.handrailKindName);
        // No row sets the support kind, so it has to keep its default whatever the handrail kind
        // is.
        EXPECT_EQ(params.supportKindName, L"丸鋼");
        EXPECT_EQ(params.leftWidthMm, c.leftWidth);
        EXPECT_EQ(params.upperHeightMm, c.upperHeight);
        // The transparency has its own reader and is not taken from the params.
        EXPECT_EQ(ReadSteelTransparency(Config()), c.transparency);
    }
}

TEST_F(RailSettingsTest, AStoredMinusThreeIsWrittenBackAsZeroAndEmptyNamesAreNotWritten)
{
    WriteConfig(
        L"[手摺作図]\r\n左手摺幅=-3\r\n支持鋼材種類=パイプ\r\n支持鋼材メンバー名=32A\r\n"
        L"鋼材透明度=35\r\n");
    RailParams params = ReadRailParams(Config());
    params.middleWidthMm = 1234.567;
    params.upperHeightMm = 900;
    // Numbers are written with two decimals, so 1234.567 becomes 1234.57, and the -3 was already
    // read as 0. The handrail kind is written although the file had none, but the empty handrail
    // member gets no key.
    ASSERT_TRUE(WriteRailParams(Config(), params));
    EXPECT_EQ(SectionByConfigParser(),
              "中手摺幅=1234.57\n右手摺幅=0.00\n左手摺幅=0.00\n手摺上高=900.00\n手摺下高=0.00\n"
              "手摺中間幅=0.00\n手摺鋼材種類=丸鋼\n支持鋼材メンバー名=32A\n支持鋼材種類=パイプ\n"
              "鋼材透明度=35\n");
}

TEST_F(RailSettingsTest, AKindOutsideTheTwoAndANegativeNumberAreLeftAsTheyWere)
{
    WriteConfig(L"[手摺作図]\r\n手摺鋼材種類=パイプ\r\n手摺下高=250\r\n");
    // Starts from fresh params, not from the file, so the pipe and the 250 read back below can
    // only be values that the write left alone.
    RailParams params;
    params.handrailKind = 5;
    params.lowerHeightMm = -1;
    params.leftWidthMm = 10;
    // Values it cannot store are skipped one by one: the call still succeeds and the valid width
    // of 10 is written.
    ASSERT_TRUE(WriteRailParams(Config(), params));
    const RailParams read = ReadRailParams(Config());
    EXPECT_EQ(read.handrailKindName, L"パイプ");
    EXPECT_EQ(read.lowerHeightMm, 250);
    EXPECT_EQ(read.leftWidthMm, 10);
}

TEST_F(RailSettingsTest, TheSampleSectionHoldsTheDefaults)
{
    const std::wstring sample = Text(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "KxConfig.ini");
    const RailParams params = ReadRailParams(sample);
    EXPECT_EQ(params.handrailKindName, L"丸鋼");
    EXPECT_EQ(params.supportKindName, L"丸鋼");
    EXPECT_EQ(params.handrailMember, L"");
    EXPECT_EQ(params.middleWidthMm, 0);
    EXPECT_EQ(params.upperHeightMm, 0);
    EXPECT_EQ(ReadSteelTransparency(sample), 0);
    // A missing key would also read as the default in the checks above, so the raw text is read to
    // prove that the key exists.
    EXPECT_EQ(KxComn_GetEnv(sample.c_str(), kRailSection, L"手摺下高"), L"0.00")
        << "the key is there";
}

}  // namespace
}  // namespace rail
