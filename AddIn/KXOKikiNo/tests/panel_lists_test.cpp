// The files of the panel-number add-in: where they are, the five lists as the sample holds them,
// missing lists, and the symbol's text size with its missing and empty keys.
#include "AddIn/KXOKikiNo/numbers/panel_lists.h"

#include "AddIn/KXOKikiNo/tests/panel_fixture.h"

#include <fstream>

namespace {

using okikino_test::PanelFixture;

class PanelLists : public PanelFixture {};

TEST_F(PanelLists, FoldersFollowTheSystemFolderOfTheMainSettings)
{
    EXPECT_EQ(okikino::SystemFolder(), L"C:\\kx\\System\\");
    EXPECT_EQ(okikino::ConfigPath(), L"C:\\kx\\System\\KxConfig.ini");
    EXPECT_EQ(okikino::ListFolder(), L"C:\\kx\\System\\機器番号設定\\Custom\\");
    kxaddin::State().settingsFile.clear();
    EXPECT_EQ(okikino::SystemFolder(), L"");
}

TEST_F(PanelLists, TheSampleListsInFileOrder)
{
    const okikino::PanelLists lists = okikino::ReadPanelLists(okikino::ListFolder());
    ASSERT_EQ(lists.shapes.size(), 2u);
    EXPECT_EQ(lists.shapes[0].path, okikino::ListFolder() + L"枠-01.dxf");
    EXPECT_EQ(lists.shapes[1].value, 2u);
    EXPECT_EQ(lists.itemCodes, (host::StringList{L"E01", L"P01"}));
    EXPECT_EQ(lists.itemNames, (host::StringList{L"電気設備工事", L"衛生設備工事"}));
    // "P1|M|": a line a|b| gives a, b and an empty entry.
    EXPECT_EQ(lists.loadNames, (host::StringList{L"P1", L"M", L""}));
    EXPECT_EQ(lists.numbers, (host::StringList{L"1", L"2", L"3"}));
}

TEST_F(PanelLists, ShortRowsAreSkippedAndMissingFilesGiveEmptyLists)
{
    std::ofstream(CustomFile("工事項目.dat"), std::ios::binary) << "E01\nP01|Name\n";
    std::filesystem::remove(CustomFile("番号.dat"));
    const okikino::PanelLists lists = okikino::ReadPanelLists(okikino::ListFolder());
    EXPECT_EQ(lists.itemCodes, (host::StringList{L"P01"}));
    EXPECT_TRUE(lists.numbers.empty());
    EXPECT_TRUE(okikino::ReadPanelLists(L"C:\\nowhere\\").shapes.empty());
}

TEST_F(PanelLists, TextSizeWithMissingAndEmptyKeys)
{
    struct Case {
        const wchar_t* height;  // null: the key is missing
        const wchar_t* width;
        double expectedHeight;
        double expectedWidth;
    };
    const Case cases[] = {
        {L"3.5", L"0.8", 3.5, 0.8},
        {nullptr, nullptr, 3.0, 1.0},  // missing: 3 and 1.0
        {L"", L"", 3.0, 0.8},          // empty: 3, and 0.8 for the width factor
        {L"2abc", L"x", 2.0, 0.0},     // the number the text starts with
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expectedWidth);
        WriteConfig(c.height, c.width);
        const okikino::SymbolTextSize size = okikino::ReadSymbolTextSize(okikino::ConfigPath());
        EXPECT_DOUBLE_EQ(size.height, c.expectedHeight);
        EXPECT_DOUBLE_EQ(size.widthFactor, c.expectedWidth);
    }
}

}  // namespace
