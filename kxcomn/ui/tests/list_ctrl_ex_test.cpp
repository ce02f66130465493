// The shared report list: title-wide columns, rows and cells in one call, the selection from the
// last row, column fitting, safe text copies and the double-click message to the parent.
#include "kxcomn/ui/list_ctrl_ex.h"

#include "host/ui/font_metrics.h"
#include "host/ui/framework.h"
#include "host/ui/input_messages.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <memory>

namespace kxcomn::test {
namespace {

// The parent: writes down the double-click messages it gets.
class ListParent : public host::Window {
public:
    ~ListParent() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == kListDoubleClickMessage) {
            // Only the code is copied out, so nothing refers to the sender's header after the
            // call.
            const auto* header = host::PointerFromParam<const host::NotifyHeader>(m.lParam);
            doubleClicks.push_back(header->code);
            return 1;
        }
        return Default(m);
    }
    std::vector<int> doubleClicks;
};

// Each test gets a popup parent that records double-click messages and an empty report list inside
// it. Columns are added by the tests themselves, since their widths are part of what is checked,
// and rows follow once the columns exist. The parent is declared before the list, so the list
// object is destroyed first.
class ListCtrlExTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.Create({.text = L"lists",
                                   .style = host::style::kPopup | host::style::kVisible,
                                   .rect = {0, 0, 400, 200}}));
        ASSERT_TRUE(list.Create(
            {.className = L"ListView",
             .style = host::style::kChild | host::style::kVisible | host::style::kListViewReport,
             .rect = {0, 0, 380, 180},
             .parent = parent.Handle(),
             .id = 5}));
    }
    void TearDown() override
    {
        parent.Handle().Destroy();
        host::PumpUntilIdle();
    }
    static int Width(const std::wstring& text)
    {
        // The expected widths are measured with a default font, so they match only while the list
        // measures its texts in that same font.
        return host::MeasureTextWidth(host::Font{}, text);
    }

    ListParent parent;
    CListCtrlEx list;
};

TEST_F(ListCtrlExTest, ColumnsOfWidthMinusOneFollowTheirTitles)
{
    EXPECT_EQ(list.InsertColumn(0, L"Name"), 0);
    EXPECT_EQ(list.InsertColumn(1, L"", host::kListColumnRight, -1), 1);
    // 0x10000 + 55 is 65591; without its upper bits 55 remains.
    EXPECT_EQ(list.InsertColumn(2, L"Fixed", host::kListColumnLeft, 0x10000 + 55), 2);
    EXPECT_EQ(list.ColumnWidth(0), Width(L"Name") + 20);
    EXPECT_EQ(list.ColumnWidth(1), 20) << "an empty title";
    EXPECT_EQ(list.ColumnWidth(2), 55) << "the low 16 bits";
    EXPECT_EQ(list.Column(1)->format, host::kListColumnRight);
    EXPECT_EQ(list.GetColumnCount(), 3);
}

TEST_F(ListCtrlExTest, RowsAndCellsInOneCallAndTheSelectionFromTheLast)
{
    list.InsertColumn(0, L"A", 0, 50);
    list.InsertColumn(1, L"B", 0, 50);
    for (int row = 0; row < 5; ++row) {
        // For column 0 the result is the index of the new row, while for column 1 it is 1 on every
        // row, so only the first kind may be used as a row index.
        EXPECT_EQ(list.AddItem(row, 0, L"row" + std::to_wstring(row), 100 + row, row == 2 ? 7 : -1),
                  row);
        EXPECT_EQ(list.AddItem(row, 1, L"b" + std::to_wstring(row)), 1);
    }
    EXPECT_EQ(list.ItemData(3), 103);
    EXPECT_EQ(list.ItemImage(2), 7);
    EXPECT_EQ(list.ItemText(4, 1), L"b4");
    // An insert pushes the later rows down: the five rows become six, and the next one lands at
    // index 6.
    EXPECT_EQ(list.InsertItem(1, 0, L"inserted", 9), 1);
    EXPECT_EQ(list.ItemText(1, 0), L"inserted");
    EXPECT_EQ(list.ItemData(1), 9);
    // The result is 1 although the row is at index 6, so it can't be used to find the new row.
    EXPECT_EQ(list.InsertItem(99, 0, L"last", 5), 1) << "a row past the last lands at the end";
    EXPECT_EQ(list.ItemText(6, 0), L"last");

    list.SetItemState(1, host::kListStateSelected, host::kListStateSelected);
    list.SetItemState(3, host::kListStateSelected, host::kListStateSelected);
    // The stale 42 shows that GetSelected replaces what the vector held and does not append to it.
    std::vector<int> selected{42};
    EXPECT_EQ(list.GetSelected(selected), 2);
    // With the highest index first, a caller can delete rows in this order without shifting the
    // ones still to come.
    EXPECT_EQ(selected, (std::vector<int>{3, 1}));
    // Row -1 addresses all rows; a state of 0 under the selected mask clears that bit and leaves
    // the others.
    list.SetItemState(-1, 0, host::kListStateSelected);
    EXPECT_EQ(list.GetSelected(selected), 0);
    EXPECT_TRUE(selected.empty());

    list.SetEnableState(0xBEEF);
    EXPECT_EQ(list.GetEnableState(), 0xBEEFu);
}

TEST_F(ListCtrlExTest, GetItemStringCopiesWithinTheBufferAndReportsTheSelection)
{
    list.InsertColumn(0, L"A", 0, 50);
    list.AddItem(0, 0, L"abcdef");
    list.SetItemState(0, host::kListStateSelected, host::kListStateSelected);
    // The size includes the terminating null: 4 leaves room for three characters, and 1 for the
    // null alone.
    struct Case {
        int size;
        std::wstring expected;
    };
    for (const Case& c : {Case{10, L"abcdef"}, Case{4, L"abc"}, Case{1, L""}}) {
        // The buffer is longer than the largest size, 10, so the element just past the size can be
        // read and must still hold its filler.
        wchar_t buffer[12];
        std::fill(std::begin(buffer), std::end(buffer), L'#');
        EXPECT_EQ(list.GetItemString(0, 0, buffer, c.size), 2);
        EXPECT_EQ(std::wstring(buffer), c.expected) << "size " << c.size;
        EXPECT_EQ(buffer[c.size], L'#') << "nothing written past the size";
    }
    wchar_t untouched[2] = {L'#', L'#'};
    // With a size of 0 not even the null is written, yet the selection is still reported as 2.
    EXPECT_EQ(list.GetItemString(0, 0, untouched, 0), 2);
    EXPECT_EQ(untouched[0], L'#');
    // With the selection cleared, 0 is the expected answer, and a null buffer must not prevent it.
    list.SetItemState(0, 0, host::kListStateSelected);
    EXPECT_EQ(list.GetItemString(0, 0, nullptr, 5), 0);
}

TEST_F(ListCtrlExTest, SetWidthsWidensToTheWidestTextAndNeverNarrows)
{
    list.InsertColumn(0, L"A", 0, 10);
    list.InsertColumn(1, L"B", 0, 300);
    list.AddItem(0, 0, L"short");
    list.AddItem(1, 0, L"a much longer text");
    list.AddItem(0, 1, L"x");
    // Column 0 grows from 10 to its longest text plus 20, although that text is in the second row;
    // column 1 keeps its 300 because its text needs less.
    list.SetWidths();
    EXPECT_EQ(list.ColumnWidth(0), Width(L"a much longer text") + 20);
    EXPECT_EQ(list.ColumnWidth(1), 300);
}

TEST_F(ListCtrlExTest, ADoubleClickIsReportedToTheParent)
{
    list.InsertColumn(0, L"A", 0, 80);
    list.AddItem(0, 0, L"one");
    // The optional may be dereferenced because row 0 was just added; taking its top keeps the
    // click below the header.
    const host::RectPx row = *list.ItemRect(0);
    // The click takes screen coordinates and is only posted, so the parent hears nothing until the
    // queue is pumped.
    host::PostMouseClick(list.Handle(), list.Handle().ToScreen({10, row.top + 2}),
                         host::MouseAction{{}, host::MouseButton::Left, true, {}});
    host::PumpUntilIdle();
    EXPECT_EQ(parent.doubleClicks, std::vector<int>{host::notify::kDoubleClick});
    EXPECT_TRUE(list.RepaintsAfterScrolling());
}

}  // namespace
}  // namespace kxcomn::test
