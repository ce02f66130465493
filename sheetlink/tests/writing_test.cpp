// CSheetLink's writers and formatters, checked through the adapter and, after Save, through an
// independent reader of the saved book (openpyxl).
#include "sheetlink/border_codes.h"
#include "sheetlink/sheet_link.h"
#include "sheetlink_test_support.h"

#include <gtest/gtest.h>

namespace {

using sheetlink::testing::CopyOfFixture;
using sheetlink::testing::ReadBack;

// Changes a copy of a fixture book through the link and checks the effect twice: at once through
// the link's own readers, and after a save through the facts openpyxl finds in the file. Select
// has to come first, since it makes the copy, opens it and keeps its path for the later read-back.
// The plain test of the border table needs neither book nor link.
class SheetLinkWriting : public ::testing::Test {
protected:
    // Call it once per test: making the copy empties the test's output folder first.
    void Select(const std::string& book, const wchar_t* sheet)
    {
        m_book = CopyOfFixture(book);
        ASSERT_TRUE(m_link.Init());
        ASSERT_TRUE(m_link.Open(m_book));
        ASSERT_TRUE(m_link.OpenSheet(sheet));
    }
    std::wstring Text(const wchar_t* reference)
    {
        // Tells a failed read apart from an empty cell, which reads as an empty text.
        std::wstring text = L"<unread>";
        EXPECT_TRUE(m_link.GetData(reference, &text)) << host::ToUtf8(reference);
        return text;
    }
    // A failed save is recorded but does not stop the helper, which then reports the file as it
    // stands on disk.
    std::set<std::string> SaveAndReadBack()
    {
        EXPECT_TRUE(m_link.Save());
        return ReadBack(host::ToPath(m_book));
    }
    std::wstring m_book;
    CSheetLink m_link;
};

TEST(BorderLineFor, PutsTheLineStyleAndWeightOfTheIndexes)
{
    struct Case { int style, weightKind, lineStyle, weight; };
    // The style is an index from 0 to 7 into the line styles and must be in range, or no line is
    // given. The weight kind has no such limit: 1 gives 3, 2 gives 4 for style 0 and 3 for the
    // others, and anything else, even 7 or -1, gives 2.
    const Case cases[] = {
        {0, 2, 1, 4},      // continuous, thick
        {4, 2, -4118, 3},  // dotted: kind 2 gives 3 with any style but the first
        {0, 0, 1, 2},      {3, 7, 5, 2},  // every other kind: thin
        {1, 1, -4115, 3},  {5, 1, -4119, 3}, {6, 0, -4142, 2}, {7, 2, 13, 3}, {2, -1, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.style << "/" << c.weightKind);
        const auto line = sheetlink::BorderLineFor(c.style, c.weightKind);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->lineStyle, c.lineStyle);
        EXPECT_EQ(line->weight, c.weight);
    }
    EXPECT_FALSE(sheetlink::BorderLineFor(8, 0));
    EXPECT_FALSE(sheetlink::BorderLineFor(-1, 0));
}

TEST_F(SheetLinkWriting, ValuesWrittenReadBackAndSurviveTheSave)
{
    Select("list.xlsx", L"List");
    ASSERT_TRUE(m_link.PutData(L"A1", L"abc"));
    EXPECT_EQ(Text(L"A1"), L"abc");
    ASSERT_TRUE(m_link.PutData(L"AA", 3, L"at AA3"));
    EXPECT_EQ(Text(L"AA3"), L"at AA3");
    const std::vector<std::wstring> row{L"y", L"z", L"aa", L"ab"};
    // Starts at Y so that the four texts cross from one letter to two: Y, Z, AA, AB.
    ASSERT_TRUE(m_link.PutRowData(L"Y", 7, &row));
    // Numbers are written as signed 16-bit values: 70000 - 65536 = 4464, and 40000 - 65536 =
    // -25536 because 40000 is above 32767.
    ASSERT_TRUE(m_link.PutRowData(L"A", 8, std::vector<unsigned>{70000, 40000, 12}));
    EXPECT_EQ(Text(L"A8"), L"4464");  // the low 16 bits
    EXPECT_EQ(Text(L"B8"), L"-25536");
    const auto facts = SaveAndReadBack();
    // Untouched cells must survive as well. Extra!C1 keeps its full ver1.10 in the file, though
    // GetData reads it shortened to ver1.1.
    for (const char* fact : {"value List!A1 abc", "value List!AA3 at AA3", "value List!Y7 y",
                             "value List!Z7 z", "value List!AA7 aa", "value List!AB7 ab",
                             "value List!A8 4464", "value List!B8 -25536", "value List!C8 12",
                             "value List!C3 2.5", "sheets List,Extra,Data", "value Extra!C1 ver1.10"})
        EXPECT_TRUE(facts.count(fact)) << fact;
    EXPECT_FALSE(facts.count("value List!X7 y"));
}

TEST_F(SheetLinkWriting, WritersRefuseWithoutASheetOrText)
{
    Select("list.xlsx", L"List");
    // Missing arguments (an empty reference, a negative row, a null list) give 7, as does a
    // missing sheet; a reference that is present but names no cell gives 8.
    EXPECT_FALSE(m_link.PutData(L"", L"x"));
    EXPECT_EQ(m_link.GetLastError(), 7);
    EXPECT_FALSE(m_link.PutData(L"A", -1, L"x"));
    EXPECT_EQ(m_link.GetLastError(), 7);
    EXPECT_FALSE(m_link.PutData(L"1A", L"x"));
    EXPECT_EQ(m_link.GetLastError(), 8);
    EXPECT_FALSE(m_link.PutRowData(L"A", 2, nullptr));
    EXPECT_EQ(m_link.GetLastError(), 7);
    // Past ZZ the letters name no column: the first cell stays written.
    const std::vector<std::wstring> row{L"a", L"b"};
    // Cells are written one after another and nothing is undone: "a" lands in ZZ2 before the next
    // column fails, so a false result can leave part of the row written.
    EXPECT_FALSE(m_link.PutRowData(L"ZZ", 2, &row));
    EXPECT_EQ(m_link.GetLastError(), 8);
    EXPECT_EQ(Text(L"ZZ2"), L"a");
    m_link.CloseSheet();
    EXPECT_FALSE(m_link.PutData(L"A1", L"x"));
    EXPECT_EQ(m_link.GetLastError(), 7);
}

TEST_F(SheetLinkWriting, ABorderOnOneCellOfAMergedAreaDrawsTheAreasEdge)
{
    Select("sizes.xlsx", L"Sizes");
    // B2 stands for the whole merged area B2:D3, so the line appears on B2, C2 and D2. An empty
    // second reference means the first one alone.
    ASSERT_TRUE(m_link.SetCellBorder(L"B2", L"", 2, 0, 2));  // top, continuous, thick
    EXPECT_EQ(m_link.GetBorderStatus(L"B2:D3") & 4, 4);
    ASSERT_TRUE(m_link.SetCellBorder(L"A4", L"B4", 3, 4, 2));  // bottom, dotted
    const auto facts = SaveAndReadBack();
    for (const char* fact : {"border Sizes!B2 top thick", "border Sizes!C2 top thick", "border Sizes!D2 top thick",
                             "border Sizes!A4 bottom dotted", "border Sizes!B4 bottom dotted",
                             "merge Sizes!B2:D3", "format Sizes!C4 0.00", "border Sizes!D3 right thin"})
        EXPECT_TRUE(facts.count(fact)) << fact;
    EXPECT_FALSE(facts.count("border Sizes!B3 top thick"));
}

TEST_F(SheetLinkWriting, BorderStatusSetsABitPerDrawnEdge)
{
    Select("sizes.xlsx", L"Sizes");
    struct Case { const wchar_t* reference; int mask; };
    // Each edge index sets the bit 1 << index: left 0 gives 1, right 1 gives 2, top 2 gives 4,
    // bottom 3 gives 8. The four outer edges together make 15.
    const Case cases[] = {
        {L"A5:B6", 1},   // its outer left edge alone
        {L"C5:D6", 2},   // its outer right edge alone
        {L"A8:D9", 15},  // its four outer edges and nothing inside
        {L"B4", 0},
        {L"A5", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.reference));
        EXPECT_EQ(m_link.GetBorderStatus(c.reference), c.mask);
    }
    // Failure is -1, since 0 is a valid answer meaning no drawn edge.
    EXPECT_EQ(m_link.GetBorderStatus(L""), -1);
    EXPECT_EQ(m_link.GetLastError(), 7);
    EXPECT_EQ(m_link.GetBorderStatus(L"A0"), -1);
    EXPECT_EQ(m_link.GetLastError(), 8);
    ASSERT_TRUE(m_link.SetCellBorder(L"A5", L"B6", 6, 0, 0));  // inside horizontal
    // Edge 6 adds 1 << 6 = 64 to the left edge that was already there.
    EXPECT_EQ(m_link.GetBorderStatus(L"A5:B6"), 1 | 64);
}

TEST_F(SheetLinkWriting, RightBorderOfAMergedAreaAnswersOnlyAtItsBottomRightCell)
{
    Select("sizes.xlsx", L"Sizes");
    EXPECT_FALSE(m_link.GetRightBorder(L"B2"));  // B2 itself carries a right line in the fixture
    EXPECT_TRUE(m_link.GetRightBorder(L"D3"));
    // The cell's text is compared with the area's address as spelled, so case matters here
    // although cell reads ignore it.
    EXPECT_FALSE(m_link.GetRightBorder(L"d3"));  // spelled otherwise than the area's address
    EXPECT_TRUE(m_link.GetRightBorder(L"D5"));
    EXPECT_FALSE(m_link.GetRightBorder(L"C5"));
    EXPECT_TRUE(m_link.GetRightBorder(L"C5:D6"));
    EXPECT_FALSE(m_link.GetRightBorder(L"C4:D5"));  // its cells differ
    // Edge 1 is the right one and style 6 is the index for no line. Given through B2, it still
    // clears the edge at column D, as the next check at D3 shows.
    ASSERT_TRUE(m_link.SetCellBorder(L"B2", L"", 1, 6, 0));  // no line on the area's right
    EXPECT_FALSE(m_link.GetRightBorder(L"D3"));
}

TEST_F(SheetLinkWriting, FormatsAlignmentsMergesAndWidthsAreSaved)
{
    Select("list.xlsx", L"List");
    // Alignment indexes depend on the direction: vertical 1 is center, horizontal 2 is right.
    // MergeCell takes horizontal then vertical, so 1, 0 is center and top.
    ASSERT_TRUE(m_link.AlignmentVertical(L"A1", 1));
    ASSERT_TRUE(m_link.AlignmentHorizontal(L"B1:C1", 2));
    ASSERT_TRUE(m_link.SetCellNumberFormat(L"C2:C5", L"0.000"));
    // The new format shows three decimals, and the reader's shortening takes the zeros off again;
    // the format itself is checked in the saved facts.
    EXPECT_EQ(Text(L"C3"), L"2.5");  // shown 2.500
    ASSERT_TRUE(m_link.SetCellWidth(L"C", 12.5));
    ASSERT_TRUE(m_link.MergeCell(L"A7", L"C8", 1, 0));
    const auto facts = SaveAndReadBack();
    for (const char* fact : {"align List!A1 vertical center", "align List!B1 horizontal right",
                             "align List!C1 horizontal right", "format List!C4 0.000",
                             "width List!C 12.5", "merge List!A7:C8", "align List!A7 horizontal center",
                             "align List!A7 vertical top", "value List!A1 Code"})
        EXPECT_TRUE(facts.count(fact)) << fact;
}

TEST_F(SheetLinkWriting, IndexesOutsideTheirTablesAreRefusedWith7)
{
    Select("list.xlsx", L"List");
    struct Case { const char* what; std::function<bool(CSheetLink&)> call; };
    // Styles are passed as indexes, not as line-style numbers: -4142 is what index 6 stands for
    // and is itself refused.
    const Case cases[] = {
        {"alignment 3", [](CSheetLink& l) { return l.AlignmentHorizontal(L"A1", 3); }},
        {"alignment -1", [](CSheetLink& l) { return l.AlignmentVertical(L"A1", -1); }},
        {"merge alignment 5", [](CSheetLink& l) { return l.MergeCell(L"A1", L"B2", 5, 0); }},
        {"edge 8", [](CSheetLink& l) { return l.SetCellBorder(L"A1", L"", 8, 0, 0); }},
        {"edge -1", [](CSheetLink& l) { return l.SetCellBorder(L"A1", L"", -1, 0, 0); }},
        {"style 8", [](CSheetLink& l) { return l.SetCellBorder(L"A1", L"", 0, 8, 0); }},
        {"style -4142", [](CSheetLink& l) { return l.SetCellBorder(L"A1", L"", 0, -4142, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.call(m_link));
        EXPECT_EQ(m_link.GetLastError(), 7);
    }
    // The indexes are checked before anything is changed, so a refused merge leaves its cells
    // unmerged.
    EXPECT_EQ(m_link.GetBorderStatus(L"A1:B2"), 0);  // nothing was merged or drawn
    const auto facts = SaveAndReadBack();
    EXPECT_FALSE(facts.count("merge List!A1:B2"));
}

TEST_F(SheetLinkWriting, SaveOfAnUnwritableBookFailsAndKeepsTheFile)
{
    Select("list.xlsx", L"List");
    ASSERT_TRUE(m_link.PutData(L"A1", L"changed"));
    const auto path = host::ToPath(m_book);
    const std::string before = sheetlink::testing::FileBytes(path);
    // Taking away write permission makes Save fail, with the same 4 as the save of a legacy book.
    // The file must come through whole, neither truncated nor half written.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    EXPECT_FALSE(m_link.Save());
    EXPECT_EQ(m_link.GetLastError(), 4);
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(sheetlink::testing::FileBytes(path), before);
}

}  // namespace
