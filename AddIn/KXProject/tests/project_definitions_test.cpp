// The project definition data: the floor file's three lists, the height files' lists by their
// headers, the RVM settings' names, layers and default colour, and the folder they lie in.
#include "AddIn/KXProject/project/project_definitions.h"

#include "AddIn/KXProject/tests/project_fixture.h"

namespace {

namespace fs = std::filesystem;

using namespace kxproject;
using kxproject_test::ProjectFixture;
using kxproject_test::WriteBytes;

class DefinitionsTest : public ProjectFixture {
protected:
    // Writes to the real folder on disk but returns the C:\kx\System form of the path, which is
    // what the readers under test are given.
    std::wstring Write(const std::string& name, const std::string& text)
    {
        WriteBytes(System() / fs::u8path(name), text);
        return L"C:\\kx\\System\\" + host::FromUtf8(name);
    }
};

TEST_F(DefinitionsTest, TheFloorFileFillsItsListsFromTheHeaderThatContainsTheirWord)
{
    // Traced: the first "1F" stands before any header and is dropped, "  B1F  " is trimmed, and
    // the note and the empty line are skipped. "abc" counts as 0, "2700 mm" as 2700, and the 9
    // under the unknown header [その他] goes to no list.
    const FloorDefinitions lists = ReadFloorDefinitions(
        Write("floors.dat",
              "1F\n[階名称一覧]\n  B1F  \n# a note\n\n1F\n[階高さ]\n3500\nabc\n"
              "[その他]\n9\n[天井高さ]\n2700 mm\n"));
    EXPECT_EQ(lists.names, (host::StringList{L"B1F", L"1F"}));
    EXPECT_EQ(lists.levels, (std::vector<int>{3500, 0}));
    EXPECT_EQ(lists.ceilings, (std::vector<int>{2700}));
    EXPECT_TRUE(ReadFloorDefinitions(L"C:\\kx\\System\\none.dat").names.empty());
}

TEST_F(DefinitionsTest, AHeightFilesNumbersGoToTheListTheLastKnownHeaderChose)
{
    // Here an unknown header does not end the current list: 2500 below [その他] still joins the
    // fitting heights. The 100 before the first header is dropped. The lines "3500 mm" and
    // "高さ3500" give one entry between them, so a line without a usable number is skipped, where
    // the floor file stores 0. Negative and repeated values are kept.
    const HeightDefinitions lists = ReadHeightDefinitions(
        Write("heights.dat",
              "100\n[取付け高さ]\n2400\n-300\n[その他]\n2500\n[天井基準高さ]\n"
              "3500 mm\n高さ3500\n[上階基準高さ]\n-500\n-500\n"));
    EXPECT_EQ(lists.fitting, (std::vector<int>{2400, -300, 2500}));
    EXPECT_EQ(lists.ceiling, (std::vector<int>{3500}));
    EXPECT_EQ(lists.upper, (std::vector<int>{-500, -500}));
}

TEST_F(DefinitionsTest, TheRvmSettingsGiveTheNonEmptyNamesAndTheDefaultColour)
{
    const std::wstring file = Write("rvm.ini",
                                    "[系統]\n項目数=3\n系統名1=SA\n系統名2=\n系統名3=RA\n"
                                    "[レイヤ]\n画層1=L\n[色]\nデフォルト色(RGB)=10,20,30\n");
    // The count of 3 drives the reading, so the empty second name is left out without ending the
    // list.
    EXPECT_EQ(PrjDef_ReadSystemNames(file), (host::StringList{L"SA", L"RA"}));
    EXPECT_TRUE(PrjDef_ReadLayers(file).empty()) << "no count, no layers";
    // Red is the lowest byte: 10, 20, 30 are 0A, 14, 1E and make 0x1E140A.
    EXPECT_EQ(PrjDef_ReadDefaultColour(file), 0x1E140Au);
    struct Case {
        const char* value;
        std::uint32_t colour;
    };
    // Parts that are missing take the value of the first: "200" gives C8 three times, and "10,20"
    // gives blue the 10 of red, hence 0x0A140A. An empty value means white, like the missing file
    // below.
    for (const Case c : {Case{"", 0xFFFFFFu}, Case{"200", 0xC8C8C8u}, Case{"10,20", 0x0A140Au}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(PrjDef_ReadDefaultColour(Write(
                      "colour.ini", std::string("[色]\nデフォルト色(RGB)=") + c.value + "\n")),
                  c.colour);
    }
    EXPECT_EQ(PrjDef_ReadDefaultColour(L"C:\\kx\\System\\none.ini"), 0xFFFFFFu);
}

TEST_F(DefinitionsTest, TheFolderIsTheKeyOfKxConfigElseBesideTheSystemFolder)
{
    EXPECT_EQ(DefinitionFolder(), L"C:\\kx\\System\\プロジェクト定義データ");
    EXPECT_EQ(FloorDefinitionFile(DefinitionFolder()),
              L"C:\\kx\\System\\プロジェクト定義データ\\階・階高データ.dat");
    EXPECT_EQ(UseHeightFile(L"D", L"電灯"), L"D\\電灯高さデータ.dat");
    // Written after the first calls in the same test, so the folder must be looked up again on the
    // next call and not remembered.
    Write("KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n定義ﾃﾞｰﾀ=C:\\defs\n");
    EXPECT_EQ(DefinitionFolder(), L"C:\\defs");
}

TEST_F(DefinitionsTest, TheSampleDefinitionFilesGiveTheirLists)
{
    // These are the data files of the source tree, not files made by the fixture, so an edit to
    // them can fail this test.
    const std::wstring folder = host::PathToText(fs::path(KX_SOURCE_ROOT) / "data" / "System" /
                                                 fs::u8path("プロジェクト定義データ"));
    const FloorDefinitions floors = ReadFloorDefinitions(FloorDefinitionFile(folder));
    EXPECT_EQ(floors.names, (host::StringList{L"B1F", L"1F", L"2F", L"3F", L"RF"}));
    // Four ceilings against five names: the lists are filled independently and need not have equal
    // lengths.
    EXPECT_EQ(floors.ceilings.size(), 4u);
    for (const std::wstring& file :
         {PipeHeightFile(folder), DuctHeightFile(folder), WiringHeightFile(folder)}) {
        SCOPED_TRACE(host::ToUtf8(file));
        const HeightDefinitions heights = ReadHeightDefinitions(file);
        EXPECT_FALSE(heights.fitting.empty());
        EXPECT_FALSE(heights.ceiling.empty());
        EXPECT_FALSE(heights.upper.empty());
    }
}

}  // namespace
