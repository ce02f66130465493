// The hover-tip lists, the attribute parameter table and the tooltip definitions read at load from
// the folders the main settings name: "|" rows of each file, and empty tables where a folder or
// file is missing.
#include "AddIn/KXToolAddIn/app/hover_tables.h"

#include "AddIn/KXToolAddIn/tests/tool_fixture.h"
#include "AddIn/KXToolAddIn/tooltips/tooltip_definitions.h"

#include "host/base/paths.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The folders the query answers with, set by each case.
std::wstring gMenuFolder;
// Folders is handed over as a plain function, so each case passes its answers through these
// variables. They keep their values from one test to the next; a case must set the ones it relies
// on.
std::wstring gPartsFolder;
std::wstring gSystemFolder;

// Stands in for the settings query. An empty answer returns false and leaves the caller's string
// untouched; a key other than the menu and system ones gets the parts folder.
bool Folders(const wchar_t* key, std::wstring& folder)
{
    const std::wstring& answer = std::wstring(key) == L"ﾒﾆｭｰ"   ? gMenuFolder
                                 : std::wstring(key) == L"ｼｽﾃﾑ" ? gSystemFolder
                                                                : gPartsFolder;
    if (answer.empty())
        return false;
    folder = answer;
    return true;
}

class HoverTablesTest : public kxtool_test::ToolFixture {
protected:
    void Write(const fs::path& file, const char* text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
};

TEST_F(HoverTablesTest, EachListAndTheParameterTableAreReadAsRowsOfFields)
{
    Write(m_root / "menu" / "機器.dad", "KK|機器|S120\nKP|ポンプ\n");
    Write(m_root / "menu" / "電気.dad", "E|電気|S501\n");
    Write(m_root / "parts" / "属性IDパラメータ.csv", "S120|1|送風\n");
    gMenuFolder = host::PathToText(m_root / "menu");
    gPartsFolder = host::PathToText(m_root / "parts");
    const kxtool::HoverTables tables = kxtool::ReadHoverTables(&Folders);
    // The lists have fixed places: 機器 is 0, 衛生 1, 空調 2 and 電気 3, so a missing file leaves its
    // place empty without shifting those after it. Rows may differ in length, as the two-field KP
    // row does.
    EXPECT_EQ(tables.tipLists[0],
              (kxtool::TableRows{{L"KK", L"機器", L"S120"}, {L"KP", L"ポンプ"}}));
    EXPECT_TRUE(tables.tipLists[1].empty()) << "衛生.dad is missing";
    EXPECT_TRUE(tables.tipLists[2].empty()) << "空調.dad is missing";
    EXPECT_EQ(tables.tipLists[3], (kxtool::TableRows{{L"E", L"電気", L"S501"}}));
    EXPECT_EQ(tables.attributeParameters, (kxtool::TableRows{{L"S120", L"1", L"送風"}}));
}

TEST_F(HoverTablesTest, WithoutTheQueryOrItsFoldersNothingIsRead)
{
    Write(m_root / "menu" / "機器.dad", "KK|機器\n");
    gMenuFolder.clear();
    gPartsFolder.clear();
    const kxtool::HoverTables none = kxtool::ReadHoverTables(&Folders);
    EXPECT_TRUE(none.tipLists[0].empty());
    EXPECT_TRUE(none.attributeParameters.empty());
    // The menu folder is valid again here, so the empty list that follows comes from the null
    // query alone.
    gMenuFolder = host::PathToText(m_root / "menu");
    EXPECT_TRUE(kxtool::ReadHoverTables(nullptr).tipLists[0].empty());
}

TEST_F(HoverTablesTest, TheTooltipDefinitionsComeFromTheSystemFolderWithTitlesOfTheParts)
{
    Write(m_root / "system" / "AttrToolTipItemCode.csv", "PIPE|配管|S120||LAYER|画層\n");
    Write(m_root / "parts" / "属性IDタイトル.csv", "S120|口径|0\n");
    gSystemFolder = host::PathToText(m_root / "system");
    gPartsFolder = host::PathToText(m_root / "parts");
    const kxtool::TooltipDefinitions read = kxtool::ReadTooltipDefinitions(&Folders);
    // The row's first field, PIPE, picks the section. The rest is pairs: 配管 heads it with an empty
    // partner, S120 has no title of its own and takes 口径 from the parts folder's title table, and
    // LAYER keeps the 画層 written beside it.
    EXPECT_EQ(read.sections[1],
              (host::StringList{L"配管", L"", L"S120", L"口径", L"LAYER", L"画層"}));
    // The parts folder stays set, which shows that titles alone make no section.
    gSystemFolder.clear();
    EXPECT_TRUE(kxtool::ReadTooltipDefinitions(&Folders).sections[1].empty());
    EXPECT_TRUE(kxtool::ReadTooltipDefinitions(nullptr).sections[1].empty());
}

}  // namespace
