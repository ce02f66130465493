// The exported sortable list: the header click cycle and its arrow, the sort by numbers, dates
// and text with empty cells first, the cut cell texts, the selection from the last row, the
// column counter, and the class found by its name in the class dictionary.
#include "kxcomn/ui/list_compare.h"
#include "kxcomn/ui/list_ctrl_ext.h"

#include "host/base/paths.h"
#include "host/db/system_registry.h"
#include "host/ui/canvas.h"
#include "host/ui/framework.h"
#include "host/ui/header_bar.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace kxcomn::test {
namespace {

// A parent window holds an owner-drawn report list with sorting by header turned on and two
// columns. AddRows fills it and ties each row to its source strings through the item data;
// ClickHeader then imitates the notification a list view sends to its parent, and Column reads the
// resulting order back. Sorting works on the list itself, so m_rows keeps the order in which the
// rows were added.
class SortListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp runs before every test, so the registration is repeated within one process and has
        // to allow for that.
        kxcomn::RegisterListCtrlExtClass();
        ASSERT_TRUE(m_parent.Create({.text = L"lists",
                                     .style = host::style::kPopup | host::style::kVisible,
                                     .rect = {0, 0, 420, 220}}));
        ASSERT_TRUE(m_list.Create(
            {.className = L"ListView",
             .style = host::style::kChild | host::style::kVisible | host::style::kListViewReport |
                      host::style::kListViewOwnerDrawFixed | host::style::kListViewShowSelAlways,
             .rect = {0, 0, 400, 200},
             .parent = m_parent.Handle(),
             .id = 7}));
        // The mode has to be set before any header click, because without it the click is ignored.
        m_list.SetModeFlags(kxcomn::kListSortByHeader);
        (void)m_list.InsertColumn(0, L"名前", host::kListColumnLeft, 120);
        (void)m_list.InsertColumn(1, L"値", host::kListColumnRight, 120);
    }
    void TearDown() override
    {
        m_parent.Handle().Destroy();
        host::PumpUntilIdle();
    }
    // Rows whose item data is their string array, as the suite's dialogs add them.
    void AddRows(const std::vector<host::StringList>& rows)
    {
        // The rows are copied into the fixture because the item data points into this vector. A
        // second call replaces the strings, so the list must be emptied before it, or old rows
        // would keep pointers to strings that are gone.
        m_rows = rows;
        // Each row needs at least two strings, since both columns are filled without a check.
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const int row = static_cast<int>(i);
            (void)m_list.AddItem(row, 0, m_rows[i][0], reinterpret_cast<host::LParam>(&m_rows[i]));
            (void)m_list.AddItem(row, 1, m_rows[i][1]);
        }
    }
    // A click on the column's header item, as the list view tells its parent.
    void ClickHeader(int column)
    {
        host::ListViewNotify click;
        // The notification goes to the parent with the list's handle and id in its header, and
        // returns to the list from there.
        click.header = {m_list.Handle(), 7, host::notify::kListColumnClick};
        click.subItem = column;
        (void)host::Send(m_parent.Handle(), host::msg::kNotify, 7, host::LParamFromPointer(&click));
    }
    std::vector<std::wstring> Column(int column) const
    {
        std::vector<std::wstring> texts;
        for (int row = 0; row < m_list.Count(); ++row)
            texts.push_back(m_list.ItemText(row, column));
        return texts;
    }
    host::Window m_parent;
    CListCtrlExt m_list;
    std::vector<host::StringList> m_rows;
};

TEST_F(SortListTest, HeaderClicksSortAscendingDescendingAscendingWithTheRowsDataKept)
{
    AddRows({{L"b", L"10"}, {L"a", L"9"}, {L"c", L"100"}});
    ClickHeader(1);
    EXPECT_EQ(m_list.SortColumn(), 1);
    EXPECT_TRUE(m_list.SortAscending());
    // As text the order would be 10, 100, 9, so this result shows that the cells were compared by
    // value.
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"9", L"10", L"100"})) << "as numbers";
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"a", L"b", L"c"})) << "whole rows move";
    ClickHeader(1);
    EXPECT_FALSE(m_list.SortAscending());
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"100", L"10", L"9"}));
    ClickHeader(1);
    EXPECT_TRUE(m_list.SortAscending());
    EXPECT_EQ(Column(1), (std::vector<std::wstring>{L"9", L"10", L"100"}));
    // The smallest value, 9, was added second, so the first row must still point to m_rows[1]
    // after three sorts.
    EXPECT_EQ(reinterpret_cast<const host::StringList*>(m_list.ItemData(0)), &m_rows[1]);
    ClickHeader(5);
    EXPECT_EQ(m_list.SortColumn(), 1) << "a column past the counter is ignored";
}

TEST_F(SortListTest, WithoutTheOptionAHeaderClickSortsNothing)
{
    AddRows({{L"b", L"10"}, {L"a", L"9"}, {L"c", L"100"}});
    m_list.SetModeFlags(0);
    ClickHeader(1);
    // The value -1 means that no column has been sorted.
    EXPECT_EQ(m_list.SortColumn(), -1) << "without the option a header click sorts nothing";
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"b", L"a", L"c"}));
}

// Each row: the cells of the sort column as added, and the order ascending sorts them into.
struct SortCase {
    const char* why;
    std::vector<std::wstring> cells;
    std::vector<std::wstring> ascending;
};

TEST_F(SortListTest, CellsCompareAsNumbersDatesOrTextByTheFirstCellsKind)
{
    // Each case is given out of order, so a sort that did nothing would fail. In the text case B
    // is 66, a is 97 and b is 98, which puts the capital first.
    const SortCase cases[] = {
        {"9 comes before 10 as numbers", {L"10", L"9"}, {L"9", L"10"}},
        {"a minus sign before digits makes a number", {L"3", L"-12"}, {L"-12", L"3"}},
        {"digits with a plus inside are a number up to the plus", {L"1+2", L"0"}, {L"0", L"1+2"}},
        {"an empty cell compares as text and comes first", {L"5", L"", L"3"}, {L"", L"3", L"5"}},
        {"year/month/day dates sort by time", {L"2026/10/1", L"2026/2/5"},
         {L"2026/2/5", L"2026/10/1"}},
        {"text by its characters, with case", {L"b", L"B", L"a"}, {L"B", L"a", L"b"}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.why);
        (void)m_list.DeleteAllItems();
        std::vector<host::StringList> rows;
        for (const std::wstring& cell : c.cells)
            rows.push_back({cell, cell});
        AddRows(rows);
        // Sort is called directly with its direction; a header click would toggle the state left
        // by the previous case.
        m_list.Sort(0, true);
        EXPECT_EQ(Column(0), c.ascending);
    }
    const std::pair<const wchar_t*, bool> numbers[] = {
        {L"-12", true}, {L"-", false}, {L"1-2", false}, {L"1+2", true}, {L"1.5", false},
        {L"", false},
    };
    for (const auto& [text, isNumber] : numbers)
        EXPECT_EQ(kxcomn::IsListNumber(text), isNumber) << "\"" << text << "\"";
    EXPECT_TRUE(kxcomn::IsListDate(L"2026/2/5"));
}

TEST_F(SortListTest, TheSortedColumnsHeaderShowsItsArrowAndTheOthersNone)
{
    AddRows({{L"b", L"1"}, {L"a", L"2"}});
    // The header is the list's child with id 0, and the class name is checked before it is asked
    // to paint.
    const host::WindowHandle header = m_list.Handle().Child(0);
    ASSERT_EQ(header.ClassName(), host::kHeaderBarClass);
    // The header is made to paint onto a canvas of our own, passed in the first message parameter,
    // and only its straight lines are counted. Everything else in the header must therefore be
    // drawn with other operations, which the zero before any sort confirms.
    auto arrowLines = [&] {
        host::Canvas canvas(400, 20);
        (void)host::Send(header, host::msg::kPaint, reinterpret_cast<host::WParam>(&canvas));
        int lines = 0;
        for (const host::DrawOp& op : canvas.Recording())
            lines += op.kind == host::DrawOpKind::Line ? 1 : 0;
        return lines;
    };
    EXPECT_EQ(arrowLines(), 0) << "nothing sorted yet";
    ClickHeader(0);
    EXPECT_EQ(arrowLines(), 3) << "the up triangle";
    ClickHeader(0);
    // Three again, and not six, means that the new arrow replaces the old one. The count is the
    // same for both directions, so it does not tell up from down.
    EXPECT_EQ(arrowLines(), 3) << "the down triangle";
    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "sort_list";
    std::filesystem::create_directories(out);
    // Only the success of the rendering is checked; the picture stays in the output folder to be
    // looked at.
    EXPECT_EQ(host::RenderWindowToPng(m_parent.Handle(), host::PathToText(out / "sorted_desc.png")),
              host::Status::Ok);
}

TEST_F(SortListTest, ATextWiderThanItsColumnIsCutWithAnEllipsis)
{
    host::Canvas canvas(100, 20);
    const std::wstring fits = L"ab";
    // Pointers are compared here: a text that fits is handed back as it came, without a copy.
    EXPECT_EQ(m_list.MakeShortString(canvas, fits.c_str(), 200), fits.c_str()) << "itself";
    const std::wstring wide = L"abcdefghijklmnopqrstuvwxyz";
    // The limit is measured from the expected result, so four letters fit exactly in whatever font
    // the canvas uses, and a fifth would be too wide.
    const int width = canvas.MeasureText(L"abcd...").cx;
    EXPECT_EQ(std::wstring(m_list.MakeShortString(canvas, wide.c_str(), width)), L"abcd...");
    EXPECT_EQ(std::wstring(m_list.MakeShortString(canvas, wide.c_str(), 1)), L"a...")
        << "at least one character";
}

TEST_F(SortListTest, SelectionFromTheLastRowAndTheColumnCounterAfterADelete)
{
    // The six rows are named after their indexes, so a text read back shows directly which row it
    // came from.
    AddRows({{L"0", L""}, {L"1", L""}, {L"2", L""}, {L"3", L""}, {L"4", L""}, {L"5", L""}});
    (void)m_list.SetItemState(2, host::kListStateSelected, host::kListStateSelected);
    (void)m_list.SetItemState(5, host::kListStateSelected, host::kListStateSelected);
    std::vector<int> rows{9};
    EXPECT_EQ(m_list.GetSelected(rows), 2);
    EXPECT_EQ(rows, (std::vector<int>{5, 2}));
    // Four places are enough for the one-character text and its null.
    wchar_t text[4]{};
    EXPECT_EQ(m_list.GetItemString(2, 0, text, 4), 2) << "2: the row is selected";
    EXPECT_EQ(std::wstring(text), L"2");
    EXPECT_TRUE(m_list.DeleteColumn(1));
    EXPECT_EQ(m_list.GetColumnCount(), 2) << "the deleted column is still counted";
    // The two counts differ from here on, 2 against 1, so code that walks the columns that really
    // exist needs ColumnCount.
    EXPECT_EQ(m_list.ColumnCount(), 1);
}

TEST_F(SortListTest, TheClassIsFoundByItsNameInTheClassDictionary)
{
    // The cast gives null if the entry is missing or of another kind, so it is checked before the
    // lookup.
    const auto* classes =
        host::Cast<host::ClassDictionary>(host::SystemRegistryEntry(L"ClassDictionary"));
    ASSERT_NE(classes, nullptr);
    const host::ClassInfo* found = classes->At(L"CListCtrlExt");
    ASSERT_NE(found, nullptr);
    // The same object must be found by name, by the class and by the instance; pointers are
    // compared, so an equal copy would not do.
    EXPECT_EQ(CListCtrlExt::desc(), found);
    EXPECT_EQ(m_list.isA(), found);
    EXPECT_EQ(CListCtrlExt::cast(&m_list), &m_list);
    // An object of an unrelated class and a null pointer both give null, so callers need to test
    // only the result of the cast.
    host::ClassDictionary other;
    EXPECT_EQ(CListCtrlExt::cast(&other), nullptr) << "not derived from the class";
    EXPECT_EQ(CListCtrlExt::cast(nullptr), nullptr);
}

}  // namespace
}  // namespace kxcomn::test
