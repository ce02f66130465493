/*
 * Checks the rows behind the dialog's list: loading them from the order files, finding where a new
 * use goes, moving rows, and writing the moved order back. The pure list cases work on four short
 * rows in which category X is split in two by Y. The LibraryTest cases read and write the landed
 * library.
 */
#include "AddIn/KxPipeTool/library/use_list.h"

#include "AddIn/KxPipeTool/library/order_files.h"
#include "AddIn/KxPipeTool/tests/library_fixture.h"

namespace kxpipetool::testing {
namespace {

// Flattens rows to category/use texts, so that one comparison covers the whole order.
std::vector<std::wstring> Uses(const std::vector<PipeUse>& rows)
{
    std::vector<std::wstring> uses;
    for (const PipeUse& row : rows)
        uses.push_back(row.category + L"/" + row.use);
    return uses;
}

TEST_F(LibraryTest, TheListHoldsEachUseWithItsLineSettingsInOrder)
{
    const auto rows = LoadUseRows(m_route);
    ASSERT_EQ(rows.size(), 8u);  // the uses the landed order files name
    EXPECT_EQ(rows[0].category, L"給水");
    EXPECT_EQ(rows[0].use, L"鋼管");
    EXPECT_EQ(rows[0].lineSymbol, L"KX01");
    EXPECT_EQ(rows[0].lineWeight, L"25");
    EXPECT_EQ(rows[0].linetype, L"CONTINUOUS");
    EXPECT_EQ(rows[2].use, L"VP");
    EXPECT_EQ(rows[2].lineSymbol, L"");  // no folder, so no line-setting file
}

TEST(UseList, InsertionAndMovesFollowTheCategoryBlocks)
{
    std::vector<PipeUse> rows = {{L"X", L"a"}, {L"X", L"b"}, {L"Y", L"c"}, {L"X", L"d"}};
    // The first block of a category counts: X stands at 0, 1 and 3, and the answer is 2, not 4.
    // The unknown Z goes to the end.
    EXPECT_EQ(InsertionIndex(rows, L"X"), 2u);
    EXPECT_EQ(InsertionIndex(rows, L"Y"), 3u);
    EXPECT_EQ(InsertionIndex(rows, L"Z"), 4u);

    // The answer is the row's new index. At the top or bottom edge nothing moves and the old index
    // comes back.
    EXPECT_EQ(MoveRow(rows, 0, -1), 0u);
    EXPECT_EQ(MoveRow(rows, 3, 1), 3u);
    // A move may cross a category border: Y/c goes between the two X rows.
    EXPECT_EQ(MoveRow(rows, 2, -1), 1u);
    EXPECT_EQ(Uses(rows), (std::vector<std::wstring>{L"X/a", L"Y/c", L"X/b", L"X/d"}));
    EXPECT_EQ(OrderRows(rows).at(1), (UseRow{L"Y", L"c"}));
}

TEST(UseList, MovesToTheTopOrBottomShiftTheRowsBetween)
{
    std::vector<PipeUse> rows = {{L"X", L"a"}, {L"X", L"b"}, {L"Y", L"c"}, {L"X", L"d"}};
    EXPECT_EQ(MoveRowToEnd(rows, 2, true), 0u);
    EXPECT_EQ(Uses(rows), (std::vector<std::wstring>{L"Y/c", L"X/a", L"X/b", L"X/d"}));
    EXPECT_EQ(MoveRowToEnd(rows, 1, false), 3u);
    EXPECT_EQ(Uses(rows), (std::vector<std::wstring>{L"Y/c", L"X/b", L"X/d", L"X/a"}));
    // Index 9 lies past the four rows, so it comes back as it was.
    EXPECT_EQ(MoveRowToEnd(rows, 9, true), 9u);
}

TEST_F(LibraryTest, MovedRowsWrittenAsTheOrderComeBackGrouped)
{
    auto rows = LoadUseRows(m_route);
    // VP moves from row 2 to row 1, above ライニング鋼管, within 給水.
    MoveRow(rows, 2, -1);
    ASSERT_EQ(WriteAllOrderFiles(m_route, OrderRows(rows)), 0);
    const auto reloaded = Uses(LoadUseRows(m_route));
    ASSERT_EQ(reloaded.size(), 8u);
    EXPECT_EQ(std::vector<std::wstring>(reloaded.begin(), reloaded.begin() + 3),
              (std::vector<std::wstring>{L"給水/鋼管", L"給水/VP", L"給水/ライニング鋼管"}));
    EXPECT_EQ(reloaded.back(), L"通気/VP");
}

}  // namespace
}  // namespace kxpipetool::testing
