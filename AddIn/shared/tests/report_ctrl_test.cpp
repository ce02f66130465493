// The extraction dialog's report list in a test dialog: its column format, rows with their
// records, the selected rows from the last, the order of numbers, lone minus signs and dates,
// deletion with a veto, swaps that carry check and selection, and a picture of the list.
#include "AddIn/KXExtract/ui/report_ctrl.h"

#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Exercises the report list as a real child window, mostly through its public calls, and reads the
// results back from the window's texts and from the record kept for each row. The fixture builds a
// fresh dialog and list for every test, so columns, rows and check boxes start from nothing and
// each test sets its columns before adding rows. Checking both sides matters because sorting,
// swapping and deleting must move the window's row and its record together.
class ReportDialog : public host::Window {};

class ReportList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(
            {.text = L"データ抽出",
             .style = host::style::kPopup | host::style::kVisible | host::style::kCaption,
             .rect = {0, 0, 380, 200}}));
        ASSERT_TRUE(m_list.Bind(host::NewWindow(
            {.className = std::wstring(host::kListViewClass),
             .style = host::style::kChild | host::style::kVisible | host::style::kBorder |
                      host::style::kListViewReport | host::style::kListViewShowSelAlways,
             .rect = {10, 10, 370, 170},
             .parent = m_dialog.Handle(),
             .id = 250})));
    }
    void TearDown() override
    {
        (void)m_dialog.Handle().Destroy();
        // Lets messages still queued after the destruction run out before the next test makes its
        // own windows.
        host::PumpUntilIdle();
    }
    // The first column's texts, top to bottom.
    std::vector<std::wstring> FirstColumn() const
    {
        std::vector<std::wstring> texts;
        for (int row = 0; row < m_list.Count(); ++row)
            texts.push_back(m_list.ItemText(row, 0));
        return texts;
    }

    ReportDialog m_dialog;
    CReportCtrl m_list;
};

TEST_F(ReportList, TheDialogsColumnFormatGivesThreeColumnsTheLastHidden)
{
    // The style is there right after Bind, before any column or row exists.
    EXPECT_NE(m_list.ExtendedStyle() & host::style::kListViewExFullRowSelect, 0u);
    // Entries are parted by semicolons, each with a title and a width. The last one, ", 0", has an
    // empty title and no width, yet still counts as a column.
    ASSERT_TRUE(m_list.SetColumns(L"ﾌｧｲﾙ名, 190;画層名, 136;, 0"));
    ASSERT_EQ(m_list.ColumnCount(), 3);
    EXPECT_EQ(m_list.Column(0)->text, L"ﾌｧｲﾙ名");
    EXPECT_EQ(m_list.ColumnWidth(0), 190);
    EXPECT_EQ(m_list.ColumnWidth(1), 136);
    EXPECT_EQ(m_list.Column(2)->text, L"");
    EXPECT_EQ(m_list.ColumnWidth(2), 0) << "a hidden column";
    // With three fields the middle one is the alignment: 2 right, 1 centred, and 7 ends up left.
    // The new columns are added after the three present ones, 3 + 3 = 6, and "無視, 10" is not
    // reached.
    ASSERT_TRUE(m_list.SetColumns(L"右, 2, 40;中, 1, 50;左, 7, 60;止め;無視, 10"));
    ASSERT_EQ(m_list.ColumnCount(), 6) << "an entry without a comma ends the column format";
    EXPECT_EQ(m_list.Column(3)->format, host::kListColumnRight);
    EXPECT_EQ(m_list.Column(4)->format, host::kListColumnCenter);
    EXPECT_EQ(m_list.Column(5)->format, host::kListColumnLeft);
    EXPECT_EQ(m_list.ColumnWidth(5), 60);
}

TEST_F(ReportList, TheColumnFormatMayComeFromTheStringTableAndRowsFromItemDescriptions)
{
    constexpr unsigned kLayerColumns = 4100;
    const host::StringEntry texts[] = {{kLayerColumns, L" , 130"}};
    ASSERT_EQ(host::RegisterStringTable(host::ThisModule(), texts), host::Status::Ok);
    // The text was registered under this module, so the module is made the current one for the two
    // lookups and the previous one is put back afterwards.
    const host::ModuleHandle previous = host::SetCurrentResourceModule(host::ThisModule());
    EXPECT_TRUE(m_list.SetColumnsFromString(kLayerColumns));
    EXPECT_FALSE(m_list.SetColumnsFromString(kLayerColumns + 1)) << "no such text";
    (void)host::SetCurrentResourceModule(previous);
    ASSERT_EQ(m_list.ColumnCount(), 1);
    EXPECT_EQ(m_list.Column(0)->text, L" ") << "a blank title, kept";
    host::ListViewItem item;
    // The mask names the fields that count. The param must come back from GetRowData as 42
    // although the row also has a record of its own.
    item.mask = host::kListItemText | host::kListItemParam | host::kListItemState;
    item.text = L"_KX_作表枠";
    item.param = 42;
    item.state = host::kListStateSelected;
    item.stateMask = host::kListStateSelected;
    ASSERT_EQ(m_list.InsertRow(item), 0);
    EXPECT_EQ(m_list.GetRowData(0), 42);
    EXPECT_TRUE(m_list.IsRowSelected(0));
    EXPECT_EQ(m_list.Record(0)->texts, (host::StringList{L"_KX_作表枠"}));
}

TEST_F(ReportList, RowsKeepTheirTextsInTheirRecordsAndSelectedRowsComeFromTheLast)
{
    ASSERT_TRUE(m_list.SetColumns(L" , 130;画層, 100"));
    for (const wchar_t* name : {L"a", L"b", L"c", L"d"})
        ASSERT_GE(m_list.AddRow(m_list.Count(), {name, std::wstring(L"層") + name}), 0);
    // The row gets one text for two columns, and its record is filled up to the column count, so
    // code may index a record by column.
    ASSERT_EQ(m_list.AddRow(m_list.Count(), {L"e"}), 4) << "a missing text counts as empty";
    EXPECT_EQ(m_list.Record(4)->texts, (host::StringList{L"e", L""}));
    // The last argument is the number of decimals, so 2.5 becomes "2.50", and the record is
    // updated along with the cell.
    ASSERT_TRUE(m_list.SetCellReal(1, 1, 2.5, 2));
    EXPECT_EQ(m_list.Record(1)->texts[1], L"2.50");
    ASSERT_TRUE(m_list.SelectRow(1));
    ASSERT_TRUE(m_list.SelectRow(3));
    std::vector<int> rows;
    // Going from the last row down lets a caller delete by these indices: removing row 3 leaves
    // row 1 where it was.
    EXPECT_EQ(m_list.GetSelectedRows(rows), 2);
    EXPECT_EQ(rows, (std::vector<int>{3, 1}));
    // NextSelected runs the other way, upwards. -1 as the argument starts before the first row,
    // and -1 as the answer means no further one.
    EXPECT_EQ(m_list.NextSelected(-1), 1);
    EXPECT_EQ(m_list.NextSelected(1), 3);
    EXPECT_EQ(m_list.NextSelected(3), -1);
    // Five rows have the indices 0 to 4, so 99 lands on 4.
    EXPECT_TRUE(m_list.SelectRow(99, true));
    EXPECT_TRUE(m_list.IsRowSelected(4)) << "clamped to the last row";
}

TEST_F(ReportList, RowsCompareAsNumbersDatesOrTexts)
{
    struct Case {
        const wchar_t* first;
        const wchar_t* second;
        int ascending;  // CompareRows of first and second, ascending
    };
    // Each pair is chosen so that the wrong kind of comparison would show. As characters "10"
    // comes before "9", and "2024/2/1" after "2024/10/1", both the opposite of the expected order.
    const Case cases[] = {
        {L"10", L"9", 1},                 // numbers: 9 first
        {L"-5", L"3", -1},                // a leading minus is a number
        {L"-", L"9", -1},                 // a lone minus is text: "-" < "9"
        {L"2024/2/1", L"2024/10/1", -1},  // dates as dates, not as characters
        {L"2024/10/1 9:30", L"2024/10/1 10:05", -1},
        {L"2024/2/30", L"2024/10/1", 1},  // no such date: texts ("2" > "1")
        {L"Abc", L"abc", -1},             // texts case-sensitive
        {L"", L"5", -1},                  // an empty text compares as text
        {L" 7 ", L"7", 0},                // trimmed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.first) + " vs " + host::ToUtf8(c.second));
        const ReportRowData a{{c.first}, 0};
        const ReportRowData b{{c.second}, 0};
        EXPECT_EQ(CReportCtrl::CompareRows(a, b, 0, true), c.ascending);
        // Descending is the exact negation, so equal rows give 0 in both directions.
        EXPECT_EQ(CReportCtrl::CompareRows(a, b, 0, false), -c.ascending) << "descending";
    }
}

TEST_F(ReportList, SortingByAColumnOrdersRowsWithTheirStatesAndIgnoresOtherColumns)
{
    ASSERT_TRUE(m_list.SetColumns(L"番号, 60;名前, 100"));
    m_list.ShowCheckboxes(true);
    for (const wchar_t* number : {L"10", L"9", L"100"})
        (void)m_list.AddRow(m_list.Count(), {number, std::wstring(L"名") + number});
    ASSERT_TRUE(m_list.CheckRow(2));
    // Compared as numbers, 9 moves ahead of 10 and 100 stays last. Compared as texts the order
    // would be 10, 100, 9.
    m_list.SortRows(0, true);
    EXPECT_EQ(FirstColumn(), (std::vector<std::wstring>{L"9", L"10", L"100"}));
    EXPECT_TRUE(m_list.IsChecked(2)) << "100 keeps its check";
    // The second text shows that the record moved with its row and not just the first column.
    EXPECT_EQ(m_list.Record(0)->texts[1], L"名9");
    EXPECT_EQ(m_list.Header().SortColumn(), 0);
    // There are two columns, so index 5 must leave the sort column, the direction and the order of
    // the rows alone.
    m_list.SortRows(5, false);  // outside the header: ignored
    EXPECT_EQ(m_list.Header().SortColumn(), 0);
    EXPECT_TRUE(m_list.Header().IsAscending());
    m_list.SortRows(0, false);
    EXPECT_EQ(FirstColumn(), (std::vector<std::wstring>{L"100", L"10", L"9"}));
    EXPECT_FALSE(m_list.Header().Handle().IsNull()) << "the list's header is ours";
    const std::filesystem::path png =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "report_sorted.png";
    std::filesystem::create_directories(png.parent_path());
    ASSERT_EQ(host::RenderWindowToPng(m_dialog.Handle(), host::PathToText(png)), host::Status::Ok);
}

// The second argument carries the address of the caller's counter, which is how the test learns
// how often it was asked.
bool RefuseAll(std::intptr_t, std::intptr_t param)
{
    ++*reinterpret_cast<int*>(param);
    return false;
}

bool AllowAll(std::intptr_t, std::intptr_t)
{
    return true;
}

TEST_F(ReportList, ARefusedFirstCheckedRowDeletesNothing)
{
    ASSERT_TRUE(m_list.SetColumns(L"名前, 100"));
    m_list.ShowCheckboxes(true);
    // The 7 is the row data, read back after the deletion to see that the remaining rows keep
    // theirs.
    for (const wchar_t* name : {L"a", L"b", L"c", L"d"})
        (void)m_list.InsertRow(m_list.Count(), name, -1, 7);
    ASSERT_TRUE(m_list.CheckRow(1));
    ASSERT_TRUE(m_list.CheckRow(3));
    int asked = 0;
    // The checks survive the refusal, so the next call finds the same two rows and deletes both.
    EXPECT_EQ(m_list.DeleteChecked(RefuseAll, reinterpret_cast<std::intptr_t>(&asked)), 0);
    EXPECT_EQ(asked, 1) << "the first refusal ends the loop";
    EXPECT_EQ(m_list.Count(), 4);
    EXPECT_EQ(m_list.DeleteChecked(AllowAll), 2);
    // With rows 1 and 3 gone, c moves up from index 2 to 1.
    EXPECT_EQ(FirstColumn(), (std::vector<std::wstring>{L"a", L"c"}));
    EXPECT_EQ(m_list.GetRowData(1), 7);
    EXPECT_EQ(m_list.CountUnchecked(), 2);
}

TEST_F(ReportList, ASwapExchangesTextsRecordsChecksAndSelections)
{
    ASSERT_TRUE(m_list.SetColumns(L"名前, 100;画層, 100"));
    m_list.ShowCheckboxes(true);
    m_list.ShowGridLines(true);
    (void)m_list.AddRow(0, {L"checked", L"選択"});
    (void)m_list.AddRow(1, {L"plain", L"なし"});
    (void)m_list.AddRow(2, {L"third", L"三"});
    // Row 0 gets data, a check and a selection while row 1 has none of them, so a state that was
    // copied instead of exchanged would show at index 0.
    ASSERT_TRUE(m_list.SetRowData(0, 11));
    ASSERT_TRUE(m_list.CheckRow(0));
    ASSERT_TRUE(m_list.SelectRow(0));
    ASSERT_TRUE(m_list.SwapRows(0, 1));
    EXPECT_EQ(FirstColumn(), (std::vector<std::wstring>{L"plain", L"checked", L"third"}));
    EXPECT_FALSE(m_list.IsChecked(0));
    EXPECT_FALSE(m_list.IsRowSelected(0));
    EXPECT_TRUE(m_list.IsChecked(1));
    EXPECT_TRUE(m_list.IsRowSelected(1));
    EXPECT_EQ(m_list.GetRowData(1), 11);
    EXPECT_EQ(m_list.ItemText(1, 1), L"選択");
    // Three rows end at index 2, so 3 is refused and nothing moves.
    EXPECT_FALSE(m_list.SwapRows(0, 3));
    // The answer is the row's new index. "checked" goes from 1 to 2, and "third" moves up while
    // the order of the others is kept.
    EXPECT_EQ(m_list.MoveToBottom(1), 2);
    EXPECT_EQ(FirstColumn(), (std::vector<std::wstring>{L"plain", L"third", L"checked"}));
    const std::filesystem::path png = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "report_list.png";
    std::filesystem::create_directories(png.parent_path());
    ASSERT_EQ(host::RenderWindowToPng(m_dialog.Handle(), host::PathToText(png)), host::Status::Ok);
}

}  // namespace
