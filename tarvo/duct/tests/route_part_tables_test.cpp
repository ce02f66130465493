// The product profile and route parts table of the sample duct library, a part's type and
// material, and the two folders above a library file; paths that would leave the library are not
// formed, so nothing is read through them.
#include "tarvo/duct/core/route_part_tables.h"

#include "duct_library_fixture.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "kxcomn/data/data_warnings.h"

#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The palette's four values together name one profile: 角ダクト, 一般, 低圧 and 亜鉛鉄板 lead to
// 角ダクト/一般/低圧/亜鉛鉄板/亜鉛鉄板.pro, so the material is both the last folder and the file's name.
class RoutePartTablesTest : public DuctLibraryTest {
protected:
    // Type and material are set after ChooseKind, so these are the values the reader finds,
    // whatever that call leaves in the palette.
    void ChooseProduct(const std::wstring& division, const std::wstring& kind,
                       const std::wstring& type, const std::wstring& material)
    {
        ChooseKind(division, kind);
        Palette().m_strType = type;
        Palette().m_strMaterial = material;
    }
};

// The second argument chooses what is given: 1 the line weight, 2 the linetype, 0 and 3 both. The
// text that was not asked for is emptied, not left alone.
TEST_F(RoutePartTablesTest, TheProfileGivesItsLineWeightAndLinetype)
{
    ChooseProduct(L"角ダクト", L"一般", L"低圧", L"亜鉛鉄板");
    struct Case {
        int which;
        const wchar_t* first;
        const wchar_t* second;
    };
    const Case cases[] = {{0, L"025", L"CONTINUOUS"},
                          {1, L"025", L""},
                          {2, L"", L"CONTINUOUS"},
                          {3, L"025", L"CONTINUOUS"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.which);
        // Both texts start as "old", so a text the reader fails to write shows up as a mismatch.
        std::wstring first = L"old", second = L"old";
        DuctCore_ReadRouteProFile(&Palette(), c.which, first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST_F(RoutePartTablesTest, AProfileThatCannotBeReadGivesEmptyTexts)
{
    struct Case {
        const char* name;
        const wchar_t* kind;
        const wchar_t* type;
        const wchar_t* material;
    };
    // The first row has well-formed names and simply no file. The names with .. would lead back to
    // a real profile: ..\一般\低圧 below 角ダクト\一般 is 角ダクト\一般\低圧 again. An empty result there shows that
    // the name itself is refused, not that the file was missing.
    const Case cases[] = {
        {"no such profile", L"一般", L"低圧", L"SUS"},
        {"a name with ..", L"一般\\..\\一般", L"低圧", L"亜鉛鉄板"},  // would find the sample's
        {"a name that goes up", L"一般", L"..\\一般\\低圧", L"亜鉛鉄板"},
        {"a drive-qualified name", L"一般", L"C:\\kx\\Parts\\低圧", L"亜鉛鉄板"},
        {"an empty name", L"", L"低圧", L"亜鉛鉄板"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChooseProduct(L"角ダクト", c.kind, c.type, c.material);
        std::wstring first = L"old", second = L"old";
        DuctCore_ReadRouteProFile(&Palette(), 0, first, second);
        EXPECT_EQ(first, L"");
        EXPECT_EQ(second, L"");
    }
    // Without a palette both texts are still emptied; their sum is empty only if each of them is.
    std::wstring first = L"old", second = L"old";
    DuctCore_ReadRouteProFile(nullptr, 0, first, second);
    EXPECT_EQ(first + second, L"") << "no palette";

    // Two fields only: nothing is read past the list.
    WriteTable("角ダクト/一般/低圧/亜鉛鉄板/亜鉛鉄板.pro",
               L"製品ファイル\n製品名|線幅|線種|\nx|025\n");
    // The row x|025 splits into two fields, so the linetype is missing. The weight 025 is withheld
    // too: a profile gives both values or neither.
    ChooseProduct(L"角ダクト", L"一般", L"低圧", L"亜鉛鉄板");
    first = second = L"old";
    DuctCore_ReadRouteProFile(&Palette(), 0, first, second);
    EXPECT_EQ(first, L"");
    EXPECT_EQ(second, L"");
}

// A damaged profile gives nothing, so no word or overflow becomes a part's line weight, and is
// said once, naming the file and, for a bad field, its line and field.
TEST_F(RoutePartTablesTest, ADamagedProfileGivesNothingAndIsNamedOnce)
{
    struct Case {
        const char* name;
        const wchar_t* profile;  // null: a folder in its place; "-": none
        const wchar_t* said;     // after the file's name
    };
    const Case cases[] = {
        {"a word as line weight", L"製品ファイル\n製品名|線幅|線種|\nx|abc|CONTINUOUS|\n",
         L":3: field 2 (line weight): \"abc\""},
        {"an overflow as line weight", L"製品ファイル\n製品名|線幅|線種|\n\nx|1e999|CONTINUOUS|\n",
         L":4: field 2 (line weight): \"1e999\""},
        {"empty", L"", L": no product row"},
        {"cut short", L"製品ファイル\n製品名|線幅|線種|\nx|0",
         L":3: the product row holds 2 of the 3 fields product|line weight|linetype"},
        // The row after a short product row is not read in its place.
        {"a short product row", L"製品ファイル\n製品名|線幅|線種|\nx|0\ny|035|CONTINUOUS|\n",
         L":3: the product row holds 2 of the 3 fields"},
        {"a folder in its place", nullptr, L": is a folder"},
        {"missing", L"-", L": not found; the line weight and linetype stay as they are"},
    };
    const fs::path profile = DuctFolder() / host::ToPath(L"角ダクト/一般/低圧/亜鉛鉄板/亜鉛鉄板.pro");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left a file or a folder under this name. remove_all takes away
        // either, and the "missing" case relies on nothing being put back.
        fs::remove_all(profile);
        // An empty text is still written, as an empty file, which is a different case from no file
        // at all.
        if (c.profile == nullptr)
            fs::create_directories(profile);
        else if (std::wstring_view(c.profile) != L"-")
            WriteTable("角ダクト/一般/低圧/亜鉛鉄板/亜鉛鉄板.pro", c.profile);
        ChooseProduct(L"角ダクト", L"一般", L"低圧", L"亜鉛鉄板");
        host::Transcript::Get().Clear();
        std::wstring first = L"old", second = L"old";
        // The second read meets the same damage and must add no further line to the transcript.
        for (int twice = 0; twice < 2; ++twice)
            DuctCore_ReadRouteProFile(&Palette(), 0, first, second);
        EXPECT_EQ(first + second, L"");
        std::vector<std::wstring> said;
        // Lines that do not name the profile are passed over, so other output cannot upset the
        // count.
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"亜鉛鉄板.pro") != std::wstring::npos)
                said.push_back(line);
        // An ASSERT, because said[0] is read next and would not exist if nothing was said.
        ASSERT_EQ(said.size(), 1u) << "once";
        EXPECT_NE(said[0].find(std::wstring(L"亜鉛鉄板.pro") + c.said), std::wstring::npos)
            << host::ToUtf8(said[0]);
        // What has been said is remembered beyond one case. The next case damages the same file
        // and must be able to speak again.
        kxcomn::ResetDataWarnings();
    }
}

// Result 0 comes with the value in the field after the name, and -1 with an emptied value. The
// same name may have another value in another table: S501 is A01 under 一般 and A02 under 排気.
TEST_F(RoutePartTablesTest, TheRoutePartsTableGivesTheValueAfterTheName)
{
    struct Case {
        const char* name;
        const wchar_t* first;
        const wchar_t* second;
        const wchar_t* item;
        int result;
        const wchar_t* value;
    };
    // 一般\..\一般 and ..\ダクト\角ダクト would both resolve to the folder of the sample's own table, where
    // S501 exists, so -1 proves that such names are turned away before a file is looked for.
    const Case cases[] = {
        {"S501 of the sample", L"角ダクト", L"一般", L"S501", 0, L"A01"},
        {"S016 of the sample", L"角ダクト", L"一般", L"S016", 0, L"KAKU"},
        {"a name the table lacks", L"角ダクト", L"一般", L"S999", -1, L""},
        {"S501 of another division", L"角ダクト", L"排気", L"S501", 0, L"A02"},
        {"no such table", L"角ダクト", L"高圧", L"S501", -1, L""},
        {"a name with ..", L"角ダクト", L"一般\\..\\一般", L"S501", -1, L""},
        {"a folder that goes up", L"..\\ダクト\\角ダクト", L"一般", L"S501", -1, L""},
        {"a drive-qualified folder", L"C:\\kx\\Parts\\経路\\ダクト\\角ダクト", L"一般", L"S501", -1,
         L""},
        {"an empty folder name", L"", L"一般", L"S501", -1, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring value = L"old";
        EXPECT_EQ(DuctCore_ReadRoutePartsTable(c.first, c.second, c.item, value), c.result);
        EXPECT_EQ(value, c.value);
    }
    // The row for S501 is there, but a value of - counts as none, so the result is the same as for
    // a name the table lacks.
    WriteTable("角ダクト/一般/一般.csv", L"一般|角ダクト|S501|-|0|0|3|1|\n");
    std::wstring value = L"old";
    EXPECT_EQ(DuctCore_ReadRoutePartsTable(L"角ダクト", L"一般", L"S501", value), -1)
        << "- is empty";
    EXPECT_EQ(value, L"");
    // With S016 as the sole row, the reader must not hand out KAKU for another name, nor the A01
    // the sample's table gave before it was overwritten.
    WriteTable("角ダクト/一般/一般.csv", L"一般|角ダクト|S016|KAKU|0|0|3|1|\n");
    value = L"old";
    EXPECT_EQ(DuctCore_ReadRoutePartsTable(L"角ダクト", L"一般", L"S501", value), -1)
        << "a table without S501";
    EXPECT_EQ(value, L"");
}

// A table whose last row was cut short names the file and the row; a whole table says nothing.
TEST_F(RoutePartTablesTest, ARowCutShortIsSaid)
{
    // Both are cleared first, so the lines searched below come from this test's reads.
    kxcomn::ResetDataWarnings();
    host::Transcript::Get().Clear();
    WriteTable("角ダクト/一般/一般.csv",
               L"一般|角ダクト|S016|KAKU|0|0|1|1|\n一般|角ダクト|S501|A01|0|0|2|1|\n");
    std::wstring value;
    EXPECT_EQ(DuctCore_ReadRoutePartsTable(L"角ダクト", L"一般", L"S501", value), 0);
    EXPECT_EQ(value, L"A01");
    // Each row here ends in a bar, so its eight values split into nine fields, the last one empty.
    // That is the 9 the message further down speaks of.
    for (const std::wstring& line : host::Transcript::Get().Lines())
        EXPECT_EQ(line.find(L"cut short"), std::wstring::npos) << "a whole table";
    // S016 stands whole in the first row, yet the damage in the second row must still be reported
    // although the lookup does not need it.
    WriteTable("角ダクト/一般/一般.csv",
               L"一般|角ダクト|S016|KAKU|0|0|1|1|\n一般|角ダクト|S501|A0");
    (void)DuctCore_ReadRoutePartsTable(L"角ダクト", L"一般", L"S016", value);
    std::wstring said;
    for (const std::wstring& line : host::Transcript::Get().Lines())
        said += line + L"\n";
    EXPECT_NE(said.find(L"一般.csv:2: 4 fields, where the table's rows have 9: the row is cut short"),
              std::wstring::npos)
        << host::ToUtf8(said);
}

// The settings file written here holds the system folder and no parts folder. The lookup then
// fails with -1 and an emptied value, though the same names find A01 under the usual settings.
TEST_F(RoutePartTablesTest, WithoutTheStandardPartsSettingNoTableIsRead)
{
    UseSettingsText("", "", L"Other.ini");
    WriteBytes(Root() / "Windows" / "Other.ini", "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n");
    std::wstring value = L"old";
    EXPECT_EQ(DuctCore_ReadRoutePartsTable(L"角ダクト", L"一般", L"S501", value), -1);
    EXPECT_EQ(value, L"");
}

// The type is read from the attribute STYP and the material from SZAI.
TEST_F(RoutePartTablesTest, APartsTypeAndMaterial)
{
    kxcomn_test::RouteDrawingBuilder builder;
    const host::ObjectId part =
        builder.Place({.name = L"RT-001",
                       .at = {0, 0, 0},
                       .attributes = {{L"STYP", L"低圧"}, {L"SZAI", L"亜鉛鉄板"}}});
    std::wstring type = L"old", material = L"old";
    EXPECT_EQ(DuctCore_GetTypeAndMaterial(part, type, material), 0);
    EXPECT_EQ(type, L"低圧");
    EXPECT_EQ(material, L"亜鉛鉄板");
    // A part without these attributes is no error: the result stays 0. Both texts still hold the
    // first part's values at this point, so the call has to empty them.
    const host::ObjectId bare = builder.Place({.name = L"RT-002", .at = {0, 0, 0}});
    EXPECT_EQ(DuctCore_GetTypeAndMaterial(bare, type, material), 0);
    EXPECT_EQ(type + material, L"");
}

// The two names lie between the last three backslashes, so a path needs at least three. With fewer
// the result is -1 and the texts keep what they held, unlike the readers above, which empty
// theirs.
TEST(SplitPartFolders, TheTwoFoldersAboveTheFile)
{
    struct Case {
        const wchar_t* path;
        int result;
        const wchar_t* upper;
        const wchar_t* lower;
    };
    // In the third row three backslashes stand in a row between a and f. The two gaps between them
    // are the folder names, both empty, and the result is still 0.
    const Case cases[] = {
        {L"C:\\kx\\Parts\\角ダクト\\一般\\一般.csv", 0, L"角ダクト", L"一般"},
        {L"\\X\\Y\\f.csv", 0, L"X", L"Y"},
        {L"a\\\\\\f", 0, L"", L""},            // empty folder names are names here
        {L"X\\Y\\f.csv", -1, L"old", L"old"},  // two separators
        {L"f.csv", -1, L"old", L"old"},
        {L"", -1, L"old", L"old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        std::wstring upper = L"old", lower = L"old";
        EXPECT_EQ(DuctCore_SplitPartFolders(c.path, upper, lower), c.result);
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(lower, c.lower);
    }
}

}  // namespace
}  // namespace tarvo::testing
