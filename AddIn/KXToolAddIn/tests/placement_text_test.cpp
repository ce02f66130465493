// Attribute value placement without the drag: the palette's rows, the separator setting, the
// leader settings and their defaults, the placement order with and without the display-order
// column, the contents, the keyword order and the upright text of a leftward leader.
#include "AddIn/KXToolAddIn/placeatt/placement_text.h"

#include "AddIn/KXToolAddIn/placeatt/attribute_rows.h"
#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using kxtool::AttributeRow;

const kxtool::TableRows kPaletteTitles = {
    {L"A001", L"機器番号"}, {L"a002", L"流量"}, {L"A009", L"用途"}};
const kxtool::TableRows kPaletteParameters = {{L"A009", L"1", L"給水"}, {L"A009", L"2", L"排水"}};

TEST(AttributeRowsTest, OnlyFlaggedAttributesWithATitleAreShownWithCodesAsTheirTexts)
{
    const std::vector<std::wstring> elements = {
        L"KX|2|x",          // the header element
        L"A001|P-1|1|||1",  // shown
        L"A002|120|1|||0",  // flag 0
        L"A003|5|1|||1",    // no title
        L"A009|2|9|||1",    // coded: the parameter table's text
        L"A009|7|9|||1",    // coded without a row: empty
        L"A001|short|1",    // fewer than six fields
    };
    EXPECT_EQ(
        kxtool::ShownAttributes(elements, kPaletteTitles, kPaletteParameters),
        (std::vector<AttributeRow>{{L"機器番号", L"P-1"}, {L"用途", L"排水"}, {L"用途", L""}}));
    // Every flag "0": an empty palette.
    EXPECT_TRUE(kxtool::ShownAttributes({L"A001|P-1|1|||0", L"A002|1|1|||0"}, kPaletteTitles,
                                        kPaletteParameters)
                    .empty());
}

TEST(PlacementTextTest, TheSeparatorIsTheTextBeforeTheLastCommaOrAComma)
{
    struct Case {
        const wchar_t* value;
        bool on;
        const wchar_t* separator;
    } cases[] = {{L"・,ON", true, L"・"},
                 {L",ON", true, L","},
                 {L"/,OFF", false, L"/"},
                 {L"", false, L","},
                 {L"a,b,ON", true, L"a,b"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        const kxtool::SeparatorSetting setting = kxtool::ParseSeparatorSetting(c.value);
        EXPECT_EQ(setting.on, c.on);
        EXPECT_EQ(setting.separator, c.separator);
    }
}

TEST(PlacementTextTest, RowsAreWrittenLastFirstOrInTheOrderOfSelection)
{
    // Rows 2, 5 and 7 selected; the palette collects them from the last row up.
    EXPECT_EQ(kxtool::PlacementOrder({7, 5, 2}, {}, false), (std::vector<int>{7, 5, 2}));

    // Selected in the order 5, 2, 7: numbered 1, 2, 3.
    std::vector<std::wstring> numbers(8);
    std::vector<bool> selected(8, false);
    for (const int row : {5, 2, 7}) {
        selected[static_cast<std::size_t>(row)] = true;
        kxtool::RenumberDisplayOrder(numbers, selected, row, true);
    }
    EXPECT_EQ(numbers[5], L"1");
    EXPECT_EQ(numbers[2], L"2");
    EXPECT_EQ(numbers[7], L"3");
    EXPECT_EQ(kxtool::PlacementOrder({7, 5, 2}, numbers, true), (std::vector<int>{5, 2, 7}));

    // Row 5 deselected: 2 and 7 become 1 and 2.
    selected[5] = false;
    kxtool::RenumberDisplayOrder(numbers, selected, 5, false);
    EXPECT_EQ(numbers[5], L"");
    EXPECT_EQ(numbers[2], L"1");
    EXPECT_EQ(numbers[7], L"2");
    EXPECT_EQ(kxtool::PlacementOrder({7, 2}, numbers, true), (std::vector<int>{2, 7}));
}

TEST(PlacementTextTest, ContentsJoinBySeparatorOrByParagraphsWithOrWithoutNames)
{
    const std::vector<std::wstring> titles = {L"機器番号", L"流量"};
    const std::vector<std::wstring> values = {L"P-1", L"120"};
    EXPECT_EQ(kxtool::PlacementContents(titles, values, -1, 0, L","), L"P-1\\P120");
    EXPECT_EQ(kxtool::PlacementContents(titles, values, 1, 0, L","), L"機器番号=P-1\\P流量=120");
    EXPECT_EQ(kxtool::PlacementContents(titles, values, -1, -1, L"・"), L"P-1・120");
    EXPECT_EQ(kxtool::PlacementContents(titles, values, 1, -1, L","), L"機器番号=P-1,流量=120");
}

TEST(PlacementTextTest, KeywordsComeInTheOrderTheKeywordStepReliesOn)
{
    auto keys = [](bool leader, bool separator, bool dot) {
        std::vector<std::wstring> k;
        for (const auto& [keyword, text] : kxtool::PlacementKeywords(leader, separator, dot))
            k.push_back(keyword);
        return k;
    };
    using Keys = std::vector<std::wstring>;
    EXPECT_EQ(keys(false, false, true), (Keys{L"T", L"H"}));
    EXPECT_EQ(keys(true, false, true), (Keys{L"T", L"H", L"D"}));
    EXPECT_EQ(keys(false, true, true), (Keys{L"T", L"H", L"SM"}));        // AR only with a leader
    EXPECT_EQ(keys(true, true, false), (Keys{L"T", L"H", L"D", L"SM"}));  // no _DOT block
    EXPECT_EQ(keys(true, true, true), (Keys{L"T", L"H", L"D", L"SM", L"AR"}));
    EXPECT_EQ(kxtool::PlacementKeywords(true, true, true)[2].second, L"サイズ(D)");
}

TEST(PlacementTextTest, ALeftwardLeaderPutsTheTextUprightFromTheCursor)
{
    // Right to left: rotation 0, the text begins at the cursor, lifted by scale / 5.
    const kxtool::TextPlace left = kxtool::TextAlongLeader({100, 50, 0}, {40, 50, 0}, 30.0, 10.0);
    EXPECT_NEAR(left.rotationDeg, 0.0, 1e-9);
    EXPECT_NEAR(left.location.x, 40.0, 1e-9);
    EXPECT_NEAR(left.location.y, 52.0, 1e-9);
    // Left to right: the text ends at the cursor.
    const kxtool::TextPlace right = kxtool::TextAlongLeader({0, 0, 0}, {100, 0, 0}, 30.0, 10.0);
    EXPECT_NEAR(right.rotationDeg, 0.0, 1e-9);
    EXPECT_NEAR(right.location.x, 70.0, 1e-9);
    EXPECT_NEAR(right.location.y, 2.0, 1e-9);
    // Straight down (270 degrees) counts as leftward: rotation 90.
    EXPECT_NEAR(kxtool::TextAlongLeader({0, 0, 0}, {0, -10, 0}, 5.0, 1.0).rotationDeg, 90.0, 1e-9);
}

class LeaderSettingsTest : public kxtool_test::ToolFixture {
protected:
    void SetUp() override
    {
        ToolFixture::SetUp();
        const std::filesystem::path system = m_root / "System";
        std::filesystem::create_directories(system);
        ASSERT_TRUE(host::WriteProfileString(m_root / "main.ini", L"環境設定", L"ｼｽﾃﾑ",
                                             host::PathToText(system)));
        KxComn_SetIniFile(host::PathToText(m_root / "main.ini").c_str());
    }
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        ToolFixture::TearDown();
    }
};

TEST_F(LeaderSettingsTest, MissingSettingsGiveTheDefaultsAndWrittenOnesAreReadBack)
{
    const kxtool::LeaderSettings defaults = kxtool::ReadLeaderSettings();
    EXPECT_DOUBLE_EQ(defaults.dotSize, 0.1);
    EXPECT_DOUBLE_EQ(defaults.textHeight, 2.5);
    ASSERT_TRUE(kxtool::WriteLeaderSetting(L"文字高さ", 3.5));
    ASSERT_TRUE(kxtool::WriteLeaderSetting(L"黒丸サイズ", 0.25));
    const kxtool::LeaderSettings written = kxtool::ReadLeaderSettings();
    EXPECT_DOUBLE_EQ(written.textHeight, 3.5);
    EXPECT_DOUBLE_EQ(written.dotSize, 0.25);
    EXPECT_EQ(KxComn_readConfig(L"KxConfig.ini", L"引出線", L"文字高さ"), L"3.5");
}

}  // namespace
