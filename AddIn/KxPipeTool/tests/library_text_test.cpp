#include "AddIn/KxPipeTool/library/entry_names.h"
#include "AddIn/KxPipeTool/tests/library_fixture.h"

namespace kxpipetool::testing {
namespace {

TEST(LibraryText, WritesCp932WithCrLfAndEscapesWhatCp932CannotHold)
{
    EXPECT_EQ(EncodeLibraryText(L"a|1\n"), "a|1\r\n");
    EXPECT_EQ(EncodeLibraryText(L"給水"), "\x8B\x8B\x90\x85");
    EXPECT_EQ(EncodeLibraryText(L"ｱ"), "\xB1");
    EXPECT_EQ(EncodeLibraryText(L"caf\u00E9|2\n"), "caf\\U+00E9|2\r\n");
    EXPECT_EQ(EncodeLibraryText(L"\U0001F600"), "\\U+D83D\\U+DE00");
}

TEST_F(LibraryTest, AnEscapedNameReadsBackAsItself)
{
    const auto path = m_root / host::ToPath(L"names.txt");
    ASSERT_EQ(WriteLibraryFile(path, L"# comment\ncafé|1\n\U0001F600|2"), host::Status::Ok);
    EXPECT_EQ(Bytes(path), "# comment\r\ncaf\\U+00E9|1\r\n\\U+D83D\\U+DE00|2");
    const auto lines = ReadLibraryLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::wstring>{L"# comment", L"café|1", L"\U0001F600|2"}));
    EXPECT_FALSE(ReadLibraryLines(m_root / host::ToPath(L"missing.txt")));
}

TEST(EntryNames, RefusesNamesThatLeaveTheFolderOrCannotBeFileNames)
{
    for (const std::wstring_view name : {L"雑用水", L"VP", L"a.b", L"é"})
        EXPECT_FALSE(RefuseEntryName(name)) << std::string(name.begin(), name.end());
    EXPECT_EQ(RefuseEntryName(L""), L"名が指定されていません。");
    for (const std::wstring_view name :
         {L"..\\x", L"..", L"a|b", L"a/b", L"a\\b", L"c:x", L"a\tb", L"a.", L"a ", L"a\u3000"})
        EXPECT_EQ(RefuseEntryName(name), L"名に使えない文字が含まれています。");
}

}  // namespace
}  // namespace kxpipetool::testing
