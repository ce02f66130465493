// The list cell look-up over a report list of three columns: the column under a point, the
// last selected row, and no list at all.
#include "AddIn/KxXrefCommands/ui/list_cell.h"

#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/list_view.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

namespace {

// Shows a list with three columns, each 100 wide, and four rows in a real window, since the
// look-up works on screen points. The column comes from the point but the row comes from the
// selection, so the cases set the two apart.
class ListCell : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dialog.Create(
            {.text = L"画層セット",
             .style = host::style::kPopup | host::style::kVisible | host::style::kCaption,
             .rect = {100, 100, 500, 400}}));
        ASSERT_TRUE(m_list.Bind(host::NewWindow(
            {.className = std::wstring(host::kListViewClass),
             .style = host::style::kChild | host::style::kVisible | host::style::kListViewReport,
             .rect = {10, 10, 390, 250},
             .parent = m_dialog.Handle(),
             .id = 1001})));
        for (int column = 0; column < 3; ++column)
            ASSERT_EQ(m_list.InsertColumn(column, L"列", 100), column);
        for (int row = 0; row < 4; ++row)
            ASSERT_EQ(m_list.InsertItem(row, L"WALL"), row);
    }
    void TearDown() override
    {
        (void)m_dialog.Handle().Destroy();
        // Handles the messages the destroyed window left behind before the next case starts.
        host::PumpUntilIdle();
    }
    // A screen point in the list's client area.
    host::PointPx Screen(int x, int y) const
    {
        // The screen's origin in client coordinates is the negated position of the client area, so
        // subtracting it adds that position. With the client area at (110, 130), ToClient gives
        // (-110, -130) and the point (150, 5) becomes (260, 135).
        const host::PointPx origin = m_list.Handle().ToClient({0, 0});
        return {x - origin.x, y - origin.y};
    }

    host::Window m_dialog;
    host::ListView m_list;
};

TEST_F(ListCell, TheColumnUnderThePointAndTheLastSelectedRow)
{
    // 9 is no valid row or column here, so a value that was not written shows up.
    int row = 9;
    int column = 9;
    ASSERT_TRUE(m_list.SetItemState(1, host::kListStateSelected, host::kListStateSelected));
    ASSERT_TRUE(m_list.SetItemState(3, host::kListStateSelected, host::kListStateSelected));
    const auto rect = m_list.ItemRect(0);
    ASSERT_TRUE(rect);
    // The middle of row 0, which is not selected, so a row taken from the point would give 0
    // instead of 3.
    const int rowY = (rect->top + rect->bottom) / 2;
    ASSERT_TRUE(kxxref::XrefListCellAt(&m_list, Screen(150, rowY), row, column));
    EXPECT_EQ(column, 1);
    EXPECT_EQ(row, 3) << "the last selected row, wherever the point is";
    ASSERT_TRUE(kxxref::XrefListCellAt(&m_list, Screen(250, rowY), row, column));
    EXPECT_EQ(column, 2);
}

TEST_F(ListCell, NoSelectionGivesRowMinusOneAndNoListFails)
{
    int row = 9;
    int column = 9;
    // A missing selection is not a failure: the call succeeds and reports row -1. Without a list
    // both look-ups return false.
    ASSERT_TRUE(kxxref::XrefListCellAt(&m_list, Screen(50, 40), row, column));
    EXPECT_EQ(row, -1);
    EXPECT_FALSE(kxxref::XrefListCellAt(nullptr, Screen(50, 40), row, column));
    EXPECT_FALSE(kxxref::XrefListCellOfMessage(nullptr, row, column));
}

}  // namespace
