/*
 * Checks the choice-list helpers from reading files to building CI-NET codes. Tests of the text
 * reader write their own small files, while those of the B-material settings and the attribute
 * table use the sample folders under the test data. Template expansion is tested alone first and
 * then as the last step of updating a B-material code.
 */
#include "AddIn/KXOStdInfo/info/choice_lists.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"

namespace kxostd_test {
namespace {

const std::wstring kCode = L"1234567890ABCD";  // a 14-character code

class ChoiceListsTest : public StdInfoFixture {
protected:
    static fs::path System() { return fs::path(KX_TEST_DATA_DIR) / "stdinfo"; }
    // Binary mode keeps the CR and LF bytes exactly as the test gives them.
    std::wstring Write(const char* name, const std::string& bytes) const
    {
        const fs::path path = Folder() / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return host::PathToText(path);
    }
};

TEST_F(ChoiceListsTest, TextListsGiveOneEntryALineAndASpaceForAnEmptyFile)
{
    // 300 characters exceed the reader's limit, so the line must come back cut to 259.
    const std::string longLine(300, 'x');
    EXPECT_EQ(kxostd::ReadTextList(Write("empty.txt", "")), (host::StringList{L" "}));
    EXPECT_EQ(kxostd::ReadTextList(Write("lines.txt", "A\r\n\r\nB")),
              (host::StringList{L"A", L"", L"B"}));
    EXPECT_EQ(kxostd::ReadTextList(Write("long.txt", longLine + "\n"))->front().size(), 259u);
    // A missing file gives no list at all, unlike the empty file above, whose list holds one
    // space.
    EXPECT_FALSE(kxostd::ReadTextList(host::PathToText(Folder() / "missing.txt")));
}

TEST_F(ChoiceListsTest, TheAMaterialValueChoosesTheListFiles)
{
    // Only a, A and 1 among these values choose the A files; 別途 and an empty value fall to the B
    // files.
    const struct {
        std::wstring value;
        bool aMaterial;
    } cases[] = {{L"a", true},  {L"1", true},     {L"A", true},
                 {L"B", false}, {L"別途", false}, {L"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.value));
        EXPECT_EQ(kxostd::MaterialListFiles(c.value)[0],
                  c.aMaterial ? L"A材-部材.txt" : L"B材-部材.txt");
        EXPECT_EQ(kxostd::MaterialListFiles(c.value)[2],
                  c.aMaterial ? L"A材-仕様.txt" : L"B材-仕様.txt");
    }
}

TEST_F(ChoiceListsTest, TemplatesExpandWithTheDimensionFields)
{
    // The three sizes answer to SSL0, SSW0 and SSH0 in this order. In the first case the X after &
    // is dropped, then 200, the quoted x and 100 are joined without the commas. ssl0 in small
    // letters is copied as plain text, so size names depend on case.
    const std::array<std::wstring, 3> sizes = {L"200", L"100", L"30"};
    const struct {
        const char* what;
        std::wstring codeTemplate;
        std::wstring code;
    } cases[] = {
        {"sizes and a quoted letter", kCode + L"&XSSL0,\"x\",SSW0", kCode + L"&200x100"},
        {"the code and & alone stay", kCode + L"&", kCode + L"&"},
        {"one character after & is dropped", kCode + L"&X", kCode + L"&"},
        {"unquoted texts not starting with a capital S stay", kCode + L"&Xabc,ssl0,Sx,-1",
         kCode + L"&abcssl0Sx-1"},
        {"the third size and a number", kCode + L"&XSSH0,25", kCode + L"&3025"},
        {"no template: the code itself", L"Z9999999999999", L"Z9999999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kxostd::ExpandWithDimensions(c.codeTemplate, sizes), c.code);
    }
}

TEST_F(ChoiceListsTest, TheBMaterialCodeFollowsMemberAndMaterialOfAnUnmarkedCodedLine)
{
    const kxostd::CodeTable settings = kxostd::ReadCodeTable(host::PathToText(
        System() / "Addin" / fs::u8path("標準図") / fs::u8path("標準図用B材設定.csv")));
    const std::array<std::wstring, 3> sizes = {L"50", L"", L""};
    // The small letters of sgp find the same template as SGP does below, so the material is
    // matched in any case.
    EXPECT_EQ(kxostd::BMaterialTemplate(settings, L"鋼管", L"sgp"), L"1234567890ABCD&XSSL0,\"A\"");
    EXPECT_EQ(kxostd::BMaterialTemplate(settings, L"鋼管", L"SUS"), kxostd::kNoCinetCode);
    // The template's SSL0 takes the first size, 50, and the quoted A follows it, giving 50A after
    // the &.
    EXPECT_EQ(kxostd::UpdatedBMaterialCode(settings, L"", L"OLD", L"鋼管", L"SGP", sizes),
              std::optional<std::wstring>(L"1234567890ABCD&50A"));
    // STPG still produces a code, all nines, and it replaces OLD. The nullopt of the next two
    // cases means instead that the line is left as it is.
    EXPECT_EQ(kxostd::UpdatedBMaterialCode(settings, L"", L"OLD", L"鋼管", L"STPG", sizes),
              std::optional<std::wstring>(L"99999999999999"));
    EXPECT_EQ(kxostd::UpdatedBMaterialCode(settings, L"A", L"OLD", L"鋼管", L"SGP", sizes),
              std::nullopt)
        << "an A-material line keeps its code";
    EXPECT_EQ(kxostd::UpdatedBMaterialCode(settings, L"", L"", L"鋼管", L"SGP", sizes),
              std::nullopt)
        << "a line without a code gets none";
}

TEST_F(ChoiceListsTest, TheAttributeTableGivesWorkItemsAndConstructionNames)
{
    const kxostd::AttributeLists lists =
        kxostd::ReadAttributeLists(host::PathToText(System() / "Parts"));
    EXPECT_EQ(lists.workItems, (host::StringList{L"配管", L"機器据付"}));
    EXPECT_EQ(kxostd::FindConstructionName(lists, L"ＰＳ"), std::optional<std::wstring>(L"ＰＳ"));
    EXPECT_EQ(kxostd::FindConstructionName(lists, L"天井内"),
              std::optional<std::wstring>(L"天井内"));
    // An empty folder name gives an empty work item list, not a failure.
    EXPECT_TRUE(kxostd::ReadAttributeLists(L"").workItems.empty());
}

TEST_F(ChoiceListsTest, FoldersComeFromTheMainSettingsFile)
{
    SetMain(L"環境設定", L"ｼｽﾃﾑ", L"C:\\KX");
    SetMain(L"環境設定", L"標準部品", L"C:\\Parts");
    const kxostd::InfoFolders folders = kxostd::InfoFoldersOf(host::PathToText(MainFile()));
    // The add-in folder is the system folder with Addin\標準図 added, while the parts folder is taken
    // as written.
    EXPECT_EQ(folders.addinFolder, L"C:\\KX\\Addin\\標準図");
    EXPECT_EQ(folders.partsFolder, L"C:\\Parts");
    EXPECT_EQ(folders.dataFolder, host::PathToText(DataFolder()));
    // An empty folder leaves the bare file name, and a folder already ending in a backslash gets
    // no second one.
    EXPECT_EQ(kxostd::InInfoFolder(L"", L"a.txt"), L"a.txt");
    EXPECT_EQ(kxostd::InInfoFolder(L"C:\\x\\", L"a.txt"), L"C:\\x\\a.txt");
}

}  // namespace
}  // namespace kxostd_test
