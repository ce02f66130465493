/*
 * Checks how a library's display-order files are read, updated and rewritten, mostly by comparing
 * exact bytes on disk. Categories lays down a category order file with known text beside the
 * folders A and B, and the cases then run ListNames, UpdateOrderFile, WriteAllOrderFiles or
 * ReadOrderFile on the route folder. Names travel from wide strings to CP932 bytes and back, so
 * expected text goes through Cp932 where it holds Japanese.
 */
#include "AddIn/KxPipeTool/library/order_files.h"

#include "AddIn/KxPipeTool/tests/library_fixture.h"

#include <filesystem>

namespace kxpipetool::testing {
namespace {
namespace fs = std::filesystem;

class OrderFilesTest : public LibraryTest {
protected:
    // A category order file of exactly text (folders A and B exist beside it).
    fs::path Categories(std::wstring_view text)
    {
        fs::create_directories(m_route / host::ToPath(L"A"));
        fs::create_directories(m_route / host::ToPath(L"B"));
        EXPECT_EQ(WriteLibraryFile(CategoryOrderPath(m_route), text), host::Status::Ok);
        return CategoryOrderPath(m_route);
    }
};

TEST_F(OrderFilesTest, TheLandedLibraryListsItsCategoriesAndUsesInOrder)
{
    // The second argument names the order file inside the folder: 給水 in the folder 給水 reads
    // 給水.odr.
    EXPECT_EQ(ListNames(m_route, L"配管"), (host::StringList{L"給水", L"給湯", L"排水", L"通気"}));
    EXPECT_EQ(ListNames(m_route / host::ToPath(L"給水"), L"給水").front(), L"鋼管");
}

TEST_F(OrderFilesTest, AnOrderFileDecidesWhichFoldersShowAndInWhatOrder)
{
    struct Case {
        std::wstring_view file;
        host::StringList shown;
    };
    // The number decides, not the line: in the third case A|2 stands above B|1 and B still comes
    // first. The # line is no name.
    for (const Case& c : {Case{L"B|1\nA|2\n", {L"B", L"A"}}, Case{L"B|1\n", {L"B"}},  // A is hidden
                          Case{L"# order\nA|2\nB|1\n", {L"B", L"A"}}}) {
        Categories(c.file);
        EXPECT_EQ(ListNames(m_route, L"配管"), c.shown);
    }
    // An empty order file hides nothing, unlike one that leaves a folder out.
    Categories(L"");
    const host::StringList folders = ListNames(m_route, L"配管");
    EXPECT_EQ(folders.size(), 6u);  // the four landed categories, A and B
}

TEST_F(OrderFilesTest, UpdatesRenumberAndKeepTheCommentLine)
{
    struct Case {
        OrderChange change;
        std::wstring_view newName, oldName;
        std::wstring_view after;
    };
    // The positions 3, 7, 9 become 1, 2, 3 on any of these updates. Adding B again makes no second
    // line, and removing the absent Z still renumbers and answers 0.
    for (const Case& c : {Case{OrderChange::Add, L"B", L"", L"# c\nA|1\nB|2\nC|3\n"},
                          Case{OrderChange::Add, L"D", L"", L"# c\nA|1\nB|2\nC|3\nD|4\n"},
                          Case{OrderChange::Rename, L"X", L"B", L"# c\nA|1\nX|2\nC|3\n"},
                          Case{OrderChange::Remove, L"", L"B", L"# c\nA|1\nC|2\n"},
                          Case{OrderChange::Remove, L"", L"Z", L"# c\nA|1\nB|2\nC|3\n"}}) {
        // Written afresh in each pass, so no case builds on the one before.
        const fs::path path = Categories(L"# c\nA|3\nB|7\nC|9\n");
        EXPECT_EQ(UpdateOrderFile(m_route, c.change, L"", c.newName, c.oldName), 0);
        EXPECT_EQ(Bytes(path), Cp932(c.after));
    }
}

TEST_F(OrderFilesTest, UpdatesWorkOnAUseOrderFileAndNeverCreateOne)
{
    const fs::path path = UseOrderPath(m_route, L"給水");
    const std::string before = Bytes(path);
    EXPECT_EQ(UpdateOrderFile(m_route, OrderChange::Add, L"給水", L"雑用水", L""), 0);
    EXPECT_EQ(Bytes(path), before + Cp932(L"雑用水|4\n"));

    // A folder without an order file gives -1 and stays without one; the empty file further down
    // exists, so it gets its first line.
    fs::create_directories(m_route / host::ToPath(L"新"));
    EXPECT_EQ(UpdateOrderFile(m_route, OrderChange::Add, L"新", L"a", L""), -1);
    EXPECT_FALSE(fs::exists(UseOrderPath(m_route, L"新")));

    const fs::path empty = Categories(L"");
    EXPECT_EQ(UpdateOrderFile(m_route, OrderChange::Add, L"", L"A", L""), 0);
    EXPECT_EQ(Bytes(empty), "A|1\r\n");
}

TEST_F(OrderFilesTest, AFailedWriteLeavesTheOldFileWhole)
{
    const fs::path path = CategoryOrderPath(m_route);
    const std::string before = Bytes(path);
    SetLibraryWriterForTest(&FailingWriter);
    // 給水 is in the list, so its removal has something to write and reaches the failing writer.
    EXPECT_EQ(UpdateOrderFile(m_route, OrderChange::Remove, L"", L"", L"給水"), -3);
    EXPECT_EQ(WriteAllOrderFiles(m_route, {{L"給湯", L"a"}}), -1);
    EXPECT_EQ(Bytes(path), before);
}

TEST_F(OrderFilesTest, WritingAllOrdersTakesCategoriesAndUsesInListOrder)
{
    fs::create_directories(m_route / host::ToPath(L"X"));
    fs::create_directories(m_route / host::ToPath(L"Y"));
    // Categories are numbered by first appearance, X 1 and Y 2; the uses are numbered within their
    // category, so c is 2 in X although it is third in the list.
    ASSERT_EQ(WriteAllOrderFiles(m_route, {{L"X", L"a"}, {L"Y", L"b"}, {L"X", L"c"}}), 0);
    EXPECT_EQ(Bytes(CategoryOrderPath(m_route)),
              Cp932(L"# Display order of the sub-folders: name|position\nX|1\nY|2\n"));
    EXPECT_EQ(Bytes(UseOrderPath(m_route, L"X")), "a|1\r\nc|2\r\n");
    EXPECT_EQ(Bytes(UseOrderPath(m_route, L"Y")), "b|1\r\n");
    EXPECT_EQ(ReadOrderFile(UseOrderPath(m_route, L"X")), (host::StringList{L"a", L"c"}));
}

TEST_F(OrderFilesTest, ANameOutsideCp932IsEscapedOnDiskAndReadBack)
{
    fs::create_directories(m_route / host::ToPath(L"給水") / host::ToPath(L"caf\u00E9"));
    ASSERT_EQ(UpdateOrderFile(m_route, OrderChange::Add, L"給水", L"caf\u00E9", L""), 0);
    // é has no CP932 code, so the file holds it as plain characters that the listing turns back.
    EXPECT_NE(Bytes(UseOrderPath(m_route, L"給水")).find("caf\\U+00E9|4\r\n"), std::string::npos);
    EXPECT_EQ(ListNames(m_route / host::ToPath(L"給水"), L"給水").back(), L"caf\u00E9");
}

TEST_F(OrderFilesTest, OddPositionsDoNotLoseNames)
{
    Categories(L"A|x\nB|3\n");
    // B keeps position 3, A with its unreadable position comes first, and the gap at 2 stays as an
    // empty name that callers have to expect.
    EXPECT_EQ(ReadOrderFile(CategoryOrderPath(m_route)), (host::StringList{L"A", L"", L"B"}));
    EXPECT_TRUE(ReadOrderFile(m_route / host::ToPath(L"none.odr")).empty());
}

}  // namespace
}  // namespace kxpipetool::testing
