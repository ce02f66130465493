// The title tip: over cut texts only, gone when the mouse leaves, and never in the way of clicks.
#include "kxcomn/ui/grid/tests/grid_test_owner.h"

#include "host/ui/clock.h"
#include "host/ui/pump.h"

namespace kxcomn::testing {
namespace {

// Cells are addressed {column, row} throughout, in the grid and in the owner's map. Only column 1
// has texts, a long one in row 0 and a short one in row 1, so each other cell stands for an empty
// one.
class TitleTip : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        MakeGrid();
        grid.AddColumn(L"A", 60, 0);
        grid.AddColumn(L"B", 60, 0);
        grid.SetRowCount(3);
        grid.m_bTitleTips = true;
        grid.Handle().TakeFocus();
        owner.cells[{1, 0}] = {L"梁下までの寸法を確かめること"};
        owner.cells[{1, 1}] = {L"短"};
    }
    host::PointPx Inside(GridCell cell) const
    {
        const host::RectPx rect = grid.GetCellRect(cell);
        // Both columns are 60 wide, so 10 pixels in from the left edge still lies within the cell.
        return {rect.left + 10, rect.top + 5};
    }
    void MoveOverGrid(host::PointPx client)
    {
        host::Send(grid.Handle(), host::msg::kMouseMove, 0, host::MakeLParam(client.x, client.y));
    }
    // A message as the pump hands it to the tip: offered to PreTranslate first.
    bool OfferToTip(host::MessageId id, host::PointPx tipClient)
    {
        // PreTranslate is called directly and the message is not dispatched here, so whatever
        // reaches the grid afterwards was passed on by the tip itself.
        host::Message m{grid.GetTitleTip().Handle(), id, 0,
                        host::MakeLParam(tipClient.x, tipClient.y)};
        return grid.GetTitleTip().PreTranslate(m);
    }
};

TEST_F(TitleTip, ShowsOnlyOverATextCutByItsCell)
{
    // The two cells that must show nothing come first, while no tip is up; a tip left over from
    // {1, 0} could otherwise blur the result.
    MoveOverGrid(Inside({1, 1}));
    EXPECT_FALSE(grid.GetTitleTip().IsShown()) << "a text that fits";
    MoveOverGrid(Inside({0, 2}));
    EXPECT_FALSE(grid.GetTitleTip().IsShown()) << "an empty cell";
    MoveOverGrid(Inside({1, 0}));
    ASSERT_TRUE(grid.GetTitleTip().IsShown());
    EXPECT_EQ(grid.GetTitleTip().ShownText(), L" 梁下までの寸法を確かめること ");
    const host::RectPx tip = grid.GetTitleTip().Handle().ScreenRect();
    // Maps the cell from grid client to screen coordinates, the system in which the tip's
    // rectangle is given.
    const host::RectPx cell = host::MapRect(grid.Handle(), {}, grid.GetCellRect({1, 0}));
    EXPECT_EQ(tip.left, cell.left);
    EXPECT_EQ(tip.top, cell.top);
    EXPECT_GT(tip.Width(), cell.Width()) << "laid over the cell and wider than it";
}

TEST_F(TitleTip, VanishesWhenTheMouseLeavesAndTheMoveGoesOnToTheGrid)
{
    MoveOverGrid(Inside({1, 0}));
    ASSERT_TRUE(grid.GetTitleTip().IsShown());
    const host::WindowHandle tip = grid.GetTitleTip().Handle();
    // The shown tip covers the cell, so the same spot has to be expressed in the tip's own client
    // coordinates.
    const host::PointPx stillInside = tip.ToClient(grid.Handle().ToScreen(Inside({1, 0})));
    host::Send(tip, host::msg::kMouseMove, 0, host::MakeLParam(stillInside.x, stillInside.y));
    EXPECT_TRUE(grid.GetTitleTip().IsShown());

    const host::PointPx below = grid.Handle().ToScreen(Inside({1, 2}));
    const host::PointPx tipBelow = tip.ToClient(below);
    host::Send(tip, host::msg::kMouseMove, 0, host::MakeLParam(tipBelow.x, tipBelow.y));
    EXPECT_FALSE(grid.GetTitleTip().IsShown());
    host::Message next;
    // The move is looked for in the queue without pumping first, since a pump would dispatch it.
    // Its point must be back in the grid's client coordinates.
    ASSERT_TRUE(host::PeekNext(next, grid.Handle()));
    EXPECT_EQ(next.id, host::msg::kMouseMove);
    EXPECT_EQ(host::PointFromLParam(next.lParam), Inside({1, 2}));
}

TEST_F(TitleTip, ClicksAndDoubleClicksReachTheCellBeneath)
{
    grid.SetNotifyDblClick(true);
    MoveOverGrid(Inside({1, 0}));
    ASSERT_TRUE(grid.GetTitleTip().IsShown());
    const host::WindowHandle tip = grid.GetTitleTip().Handle();
    const host::PointPx onTip = tip.ToClient(grid.Handle().ToScreen(Inside({1, 0})));
    EXPECT_TRUE(OfferToTip(host::msg::kLeftButtonDown, onTip));
    EXPECT_FALSE(grid.GetTitleTip().IsShown());
    host::PumpUntilIdle();
    EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 0})) << "the click selected the cell beneath";

    // The first press hid the tip, so another move has to bring it back. onTip stays usable
    // because the tip lies over the same cell again.
    MoveOverGrid(Inside({1, 0}));
    ASSERT_TRUE(grid.GetTitleTip().IsShown());
    // The id is a plain press both times; only the short time since the last one makes this a
    // double click.
    EXPECT_TRUE(OfferToTip(host::msg::kLeftButtonDown, onTip));  // at once: a double click
    host::PumpUntilIdle();
    EXPECT_EQ(owner.Count(GVN_CELLDBLCLICK), 1);

    // Moves the clock past the double click time, so the third press counts as a first one and the
    // count stays at 1.
    host::AdvanceClock(2000);
    MoveOverGrid(Inside({1, 0}));
    EXPECT_TRUE(OfferToTip(host::msg::kLeftButtonDown, onTip));  // long after: a click again
    host::PumpUntilIdle();
    EXPECT_EQ(owner.Count(GVN_CELLDBLCLICK), 1);
}

}  // namespace
}  // namespace kxcomn::testing
