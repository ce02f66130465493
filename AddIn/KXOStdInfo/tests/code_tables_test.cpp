/*
 * Checks the loading of the code tables and the rules for looking things up in them. SetUp writes
 * the two folder settings, derives the folders from the settings file and loads the tables, in
 * that order, because each step reads what the one before left. The tests then query the tables by
 * member, by id or by column, and read member lists straight from their files. A lookup that finds
 * nothing gives an empty value or the placeholder code, not an error.
 */
#include "AddIn/KXOStdInfo/takeoff/code_tables.h"

#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"

namespace kxostd_test {
namespace {

using kxostd::kNoCinetCode;

class CodeTablesTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        StdInfoFixture::SetUp();
        const fs::path system = fs::path(KX_TEST_DATA_DIR) / "stdinfo";
        SetMain(L"環境設定", L"ｼｽﾃﾑ", host::PathToText(system));
        SetMain(L"環境設定", L"標準部品", host::PathToText(system / "Parts"));
        folders = kxostd::TakeoffFoldersOf(host::PathToText(MainFile()));
        tables = kxostd::LoadCodeTables(folders);
    }
    // Adds the backslash itself because stdFolder comes without one at its end, unlike
    // takeoffFolder.
    std::wstring MemberListPath(const std::wstring& key) const
    {
        return folders.stdFolder + L"\\" + key + L".csv";
    }
    kxostd::TakeoffFolders folders;
    kxostd::TakeoffCodeTables tables;
};

TEST_F(CodeTablesTest, FoldersComeFromTheSystemAndPartsKeys)
{
    EXPECT_EQ(folders.stdFolder.substr(folders.stdFolder.size() - 10), L"\\Addin\\標準図");
    EXPECT_EQ(folders.takeoffFolder.substr(folders.takeoffFolder.size() - 4), L"\\拾い\\");
    EXPECT_FALSE(folders.partsFolder.empty());
    // Passing nullopt takes the key out. The folder is then empty, and loading from it gives
    // tables without lines instead of failing.
    ASSERT_TRUE(host::WriteProfileString(MainFile(), L"環境設定", L"ｼｽﾃﾑ", std::nullopt));
    const kxostd::TakeoffFolders none = kxostd::TakeoffFoldersOf(host::PathToText(MainFile()));
    EXPECT_TRUE(none.stdFolder.empty());
    EXPECT_TRUE(kxostd::LoadCodeTables(none).bMaterialSettings.lines.empty());
}

TEST_F(CodeTablesTest, LooksUpFollowTheTablesRules)
{
    struct Case {
        const char* what;
        std::wstring found;
        std::wstring expected;
    };
    // Duplicate members are settled in opposite ways: in MemberCodes the second of two lines
    // counts, in BMaterialSettings the first. An empty code is also not the same as a missing
    // member, which gets the placeholder.
    const Case cases[] = {
        {"two MemberCodes lines for one member: the second",
         kxostd::CodeOfAMember(tables, L"ポンプ"), L"P0000000000002"},
        {"an empty column 1: the empty code", kxostd::CodeOfAMember(tables, L"送風機"), L""},
        {"a member MemberCodes lacks: the placeholder", kxostd::CodeOfAMember(tables, L"弁"),
         kNoCinetCode},
        {"two BMaterialSettings lines for one member: the first",
         kxostd::BMaterialSettingOf(tables, L"鋼管")[2], L"SGP"},
        {"the template of the first line", kxostd::TemplateOfBMember(tables, L"鋼管"),
         L"1234567890ABCD&XSSL0,\"A\""},
        {"a member without settings: the placeholder template",
         kxostd::TemplateOfBMember(tables, L"弁"), kNoCinetCode},
        {"a short line: its missing columns are empty",
         kxostd::BMaterialSettingOf(tables, L"短い")[5] + L"|" +
             kxostd::BMaterialSettingOf(tables, L"短い")[1],
         L"|0"},
        {"a short line's template: the placeholder", kxostd::TemplateOfBMember(tables, L"短い"),
         kNoCinetCode},
        {"a line after end is not read", kxostd::BMaterialSettingOf(tables, L"ignored")[0], L""},
        {"a comment line is not read", kxostd::BMaterialSettingOf(tables, L"# 部材")[0], L""},
        {"\"abc\" finds the line keyed ABC", kxostd::BMaterialSettingOf(tables, L"abc")[2], L"SUS"},
        {"FindValue of the use assignments",
         kxostd::FindValue(tables.useAssignments, L"配管", 1, 3), L"給湯"},
        {"FindValue past a line's end", kxostd::FindValue(tables.useAssignments, L"ダクト", 1, 3),
         L""},
        {"FindValue of the work classes", kxostd::FindValue(tables.workClassCodes, L"m01", 0, 1),
         L"20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.found, c.expected);
    }
}

TEST_F(CodeTablesTest, AttributeCodeListsKeepTheirIdsLinesInFileOrder)
{
    const kxostd::CodeTable& use = tables.CodeList(L"sc01");
    ASSERT_EQ(use.Size(), 3u);
    // Lines count from zero, so this is the second one; なし stands before it.
    EXPECT_EQ(use.Field(1, 1), L"01");
    EXPECT_EQ(use.Field(1, 2), L"給水");
    EXPECT_EQ(tables.CodeList(L"SC03").Size(), 3u) << "an ID in small letters counts";
    EXPECT_EQ(tables.CodeList(L"S501").Field(1, 2), L"機器据付");
    for (const wchar_t* id : {L"SC04", L"SC05", L"SC06"})
        EXPECT_EQ(tables.CodeList(id).Size(), 2u) << host::ToUtf8(id);
    EXPECT_EQ(tables.CodeList(L"SZAI").Size(), 0u) << "other IDs are not kept";
}

// The member's own file is tried first. Without it the first 14 characters lead to another list,
// once, so a member shorter than 14 has nothing to fall back on.
TEST_F(CodeTablesTest, MemberListsFallBackOnceToTheFileTheirFirstFourteenCharactersName)
{
    const kxostd::MemberList own = kxostd::ReadMemberList(tables, MemberListPath(L"鋼管"), L"鋼管");
    EXPECT_EQ(own.members, (host::StringList{L"鋼管(白)", L"鋼管(黒)", L"鋼管(短)"}));
    // The lists run in step: entry 1 is 鋼管(黒) with an empty template, entry 2 鋼管(短) with an empty
    // material. Empty cells keep their place so that one index fits all the lists.
    EXPECT_EQ(own.templates[1], L"");
    EXPECT_EQ(own.materials[2], L"");

    const std::wstring longMember = L"ABCDEFGHIJKLMNOPQ";
    const kxostd::MemberList fallback =
        kxostd::ReadMemberList(tables, MemberListPath(longMember), longMember);
    EXPECT_EQ(fallback.members, (host::StringList{L"ステンレス管"}));

    const std::wstring thirteen = L"abcdefghijklm";
    // The case rests on being one character short of 14, so the length is checked first.
    ASSERT_EQ(thirteen.size(), 13u);
    EXPECT_TRUE(kxostd::ReadMemberList(tables, MemberListPath(thirteen), thirteen).members.empty())
        << "a 13-character member gets no list, though MemberCodes names one";
    EXPECT_TRUE(
        kxostd::ReadMemberList(tables, MemberListPath(L"ZZZZZZZZZZZZZZZ"), L"ZZZZZZZZZZZZZZZ")
            .members.empty());
}

}  // namespace
}  // namespace kxostd_test
