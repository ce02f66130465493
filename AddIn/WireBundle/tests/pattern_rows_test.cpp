// The customer pattern editor's row operations on a sheet: inserting pushes the rows below down
// and refuses a full sheet, deleting pulls them up, moves stop at the first and last rows, the
// compaction closes gaps with its notice, ticks follow the rows, and imports stop when full.
#include "AddIn/OWireBundle/editor/row_operations.h"

#include <gtest/gtest.h>

namespace {

using namespace owirebundle;

// A sheet whose first count rows carry the system numbers "S1", "S2", ...
PatternSheet Filled(int count)
{
    // A new sheet already has all its 100 rows, so count may go up to 100 and the rows need no
    // resizing.
    PatternSheet sheet;
    for (int i = 0; i < count; ++i)
        sheet.rows[i].fields.keitou = L"S" + std::to_wstring(i + 1);
    return sheet;
}

TEST(PatternRows, InsertOnPageTwoPushesTheRowsBelowDown)
{
    PatternSheet sheet = Filled(20);
    // The tick is set on S13, which stands at index 12, so that its move can be followed.
    sheet.rows[12].checked = true;
    // With ten rows to a page this is 1 * 10 + 2 = 12, an index into the whole sheet and not into
    // the page.
    const int row = 1 * kPageRows + 2;  // grid row 3 of page 2
    // Rows 12 to 19 move to 13 to 20. S12 at index 11 lies above the position and stays.
    EXPECT_EQ(InsertRow(sheet, row), RowNotice::None);
    EXPECT_TRUE(sheet.rows[12].Empty());
    // The new row must not keep the tick that stood at index 12, or two rows would be ticked.
    EXPECT_FALSE(sheet.rows[12].checked);
    EXPECT_EQ(sheet.rows[11].fields.keitou, L"S12");
    EXPECT_EQ(sheet.rows[13].fields.keitou, L"S13");
    EXPECT_TRUE(sheet.rows[13].checked);  // the tick moves with its row
    EXPECT_EQ(sheet.rows[20].fields.keitou, L"S20");
}

TEST(PatternRows, InsertWithTheLastRowTakenChangesNothing)
{
    PatternSheet sheet = Filled(100);
    // A copy from before the call, so the loop can show that a refusal leaves no row half moved.
    const PatternSheet before = sheet;
    // Row 99 is taken and would be pushed off the sheet, so the insert is refused whatever
    // position is asked for.
    EXPECT_EQ(InsertRow(sheet, 5), RowNotice::Full);
    EXPECT_STREQ(RowNoticeText(RowNotice::Full), L"これ以上挿入出来ません。");
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(sheet.rows[i].fields, before.rows[i].fields);
}

TEST(PatternRows, DeletePullsTheRowsBelowUpAndEmptiesTheLast)
{
    PatternSheet sheet = Filled(100);
    ASSERT_TRUE(DeleteRow(sheet, 0));
    EXPECT_EQ(sheet.rows[0].fields.keitou, L"S2");
    // S100 moves from index 99 to 98, and row 99 is emptied so that S100 does not stand there
    // twice.
    EXPECT_EQ(sheet.rows[98].fields.keitou, L"S100");
    EXPECT_TRUE(sheet.rows[99].Empty());
    // Valid rows are 0 to 99. An index just outside either end is refused with false.
    EXPECT_FALSE(DeleteRow(sheet, 100));
    EXPECT_FALSE(DeleteRow(sheet, -1));
}

TEST(PatternRows, MovesSwapWithTheNeighbourInsideTheHundredRows)
{
    struct Case {
        int row;
        bool up;
        bool moves;
    };
    // The first two cases would leave the sheet and are refused. Row 49 moving down crosses from
    // one page to the next, which a move within a page would not allow.
    const Case cases[] = {{0, true, false}, {99, false, false}, {0, false, true},
                          {49, false, true}, {99, true, true},  {10, true, true}};
    for (const Case& c : cases) {
        PatternSheet sheet = Filled(100);
        sheet.rows[c.row].checked = true;
        EXPECT_EQ(MoveRow(sheet, c.row, c.up), c.moves) << c.row;
        // After a refusal the target would be -1 or 100, outside the rows, so the checks below
        // must be skipped.
        if (!c.moves)
            continue;
        const int target = c.up ? c.row - 1 : c.row + 1;
        // For row 49 moving down the target is 50: S50 and its tick arrive at 50, and S51 comes
        // back to 49.
        EXPECT_EQ(sheet.rows[target].fields.keitou, L"S" + std::to_wstring(c.row + 1));
        EXPECT_TRUE(sheet.rows[target].checked);
        EXPECT_EQ(sheet.rows[c.row].fields.keitou, L"S" + std::to_wstring(target + 1));
    }
}

TEST(PatternRows, MovingFromTheFirstGridRowUpShowsTheLastRowOfThePreviousPage)
{
    // Pages and grid rows count from 0 in the functions: row 20 less one is 19, so page 19 / 10 =
    // 1 and grid row 19 % 10 = 9.
    const int row = 2 * kPageRows;  // page 3, grid row 1
    EXPECT_EQ(PageOfRow(row - 1), 1);
    EXPECT_EQ(GridRowOf(row - 1), 9);
    EXPECT_EQ(PageOfRow(99), 9);
}

TEST(PatternRows, CompactionClosesGapsKeepingOrderAndTicks)
{
    PatternSheet sheet;
    sheet.rows[0].fields.keitou = L"A";
    sheet.rows[1].fields.keitou = L"B";
    sheet.rows[4].fields.onRack = 1;  // a row with only the rack flag is not empty
    sheet.rows[4].checked = true;
    // Rows 2 and 3 are the gap, so row 4 moves up to 2. The notice is returned because a row
    // really moved.
    EXPECT_EQ(CompactRows(sheet), RowNotice::Compacted);
    EXPECT_STREQ(RowNoticeText(RowNotice::Compacted), L"空白行は削除されました。");
    EXPECT_EQ(sheet.rows[2].fields.onRack, 1);
    EXPECT_TRUE(sheet.rows[2].checked);
    // The place a row came from is emptied and unticked, otherwise the row would exist twice.
    EXPECT_TRUE(sheet.rows[4].Empty());
    EXPECT_FALSE(sheet.rows[4].checked);
    EXPECT_EQ(CompactRows(sheet), RowNotice::None);  // nothing left to move: no notice
}

TEST(PatternRows, CheckAllTicksTheRowsAboveTheFirstEmptyAndClearUnticksAll)
{
    PatternSheet sheet = Filled(3);
    sheet.rows[5].fields.keitou = L"late";
    // The gap is closed before ticking: "late" moves from 5 to 3, so rows 0 to 3 are ticked and
    // row 4 is the first empty one. The result reports the compaction, not the ticking.
    EXPECT_EQ(CheckAllRows(sheet), RowNotice::Compacted);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(sheet.rows[i].checked) << i;
    EXPECT_FALSE(sheet.rows[4].checked);
    ClearAllChecks(sheet);
    for (const SheetRow& row : sheet.rows)
        EXPECT_FALSE(row.checked);
}

TEST(PatternRows, ImportFillsConsecutiveRowsAndStopsWhenFull)
{
    // Filling 98 rows leaves 98 and 99 free, room for two of the three rows handed over.
    PatternSheet sheet = Filled(98);
    const std::vector<host::StringList> handed = {
        {L"k1", L"s1", L"b1", L"CV 5.5sq", L"E19", L"G22", L"○", L"m1"},
        {L"k2", L"s2", L"b2", L"", L"", L"", L"", L""},
        {L"k3", L"s3"}};
    int inserted = -1;
    // Full does not mean that nothing was done. The rows inserted before the sheet filled up stay,
    // and their number comes back through the last argument, so a caller needs both results.
    EXPECT_EQ(ImportRows(sheet, 10, handed, &inserted), RowNotice::Full);
    EXPECT_EQ(inserted, 2);
    const wirebundle::PatternRow& first = sheet.rows[10].fields;
    EXPECT_EQ(first.kouji, L"k1");
    EXPECT_EQ(first.hsize1, L"CV 5.5sq");
    EXPECT_EQ(first.hsize2, L"E19");
    EXPECT_EQ(first.hsize3, L"G22");
    // The handed cells carry three sizes, at indexes 3 to 5, and none for the fourth.
    EXPECT_TRUE(first.hsize4.empty());
    EXPECT_EQ(first.onRack, 1);
    EXPECT_EQ(first.memo, L"m1");
    EXPECT_EQ(sheet.rows[11].fields.kouji, L"k2");
    EXPECT_EQ(sheet.rows[11].fields.onRack, 0);
    // Two rows went in at 10 and 11, so S11 moved from 10 to 12 and S98 from 97 to 99, the last
    // row.
    EXPECT_EQ(sheet.rows[12].fields.keitou, L"S11");
    EXPECT_EQ(sheet.rows[99].fields.keitou, L"S98");
}

TEST(PatternRows, ImportWithoutAPositionAsksForOne)
{
    PatternSheet sheet;
    // A row of -1 stands for no position. It gets its own notice, and the sheet is left as it was.
    EXPECT_EQ(ImportRows(sheet, -1, {{L"k"}}), RowNotice::NoPosition);
    EXPECT_STREQ(RowNoticeText(RowNotice::NoPosition), L"挿入する位置を指定して下さい。");
    EXPECT_TRUE(sheet.rows[0].Empty());
}

}  // namespace
