// The steel dialogs' revision of the grid, switched on for one grid: the background of a value
// cell by the owner's button-face bit alone, no click notifications whatever their switches say,
// a check box click as a data request, Tab without a notification, and the notifications that
// come back from the parent left to it. A grid without it keeps its own ways.
#include "kxcomn/ui/grid/steel_grid_revision.h"

#include "kxcomn/ui/grid/tests/grid_test_owner.h"

#include "host/base/process_state.h"
#include "host/ui/input_messages.h"
#include "host/ui/pump.h"
#include "host/ui/system_colors.h"

#include <optional>

namespace kxcomn::testing {
namespace {

constexpr int kRevisionKeyTab = 0x09;

class SteelGridRevision : public GridTest {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        GridTest::SetUp();
        MakeGrid();
        grid.AddColumn(L"名称", 80, 0);
        grid.AddColumn(L"値", 60, 0);
        grid.AddColumn(L"単位", 60, 0);
        grid.SetFixedColumnCount(1);
        grid.SetRowCount(4);
        SetSteelGridRevision(grid, true);
    }
    // The background a value cell is painted on after the owner's answer to its text request.
    host::Rgb BackgroundOf(GridCell cell)
    {
        host::Canvas canvas(10, 10);
        (void)grid.GetCellText(cell);
        grid.GetCellColors(cell, canvas);
        return canvas.SetBackRgb({});
    }
};

TEST_F(SteelGridRevision, AValueCellIsWindowColouredUnlessTheOwnerSetsTheButtonFaceBit)
{
    const host::Rgb window = host::SystemColor(host::sys_color::kWindow);
    const host::Rgb face = host::SystemColor(host::sys_color::kButtonFace);
    owner.cells[{1, 1}] = {L"text only"};
    owner.cells[{1, 2}] = {L"read-only", -1, std::nullopt, -1, 0, true};
    owner.cells[{1, 3}] = {L"button face"};
    owner.flags[{1, 3}] = kCellFlagButtonFace;
    owner.cells[{2, 2}] = {L"both"};
    owner.flags[{2, 2}] = kCellFlagButtonFace | kCellFlagReadOnly;
    grid.SetFocusCellAt({2, 0}, false, false);  // keep the focus off the cells asked
    struct Case {
        const char* what;
        GridCell cell;
        host::Rgb revised;  // with the revision
        host::Rgb own;      // the grid's own rule
    };
    const Case cases[] = {
        {"text only", {1, 1}, window, face},
        {"the read-only bit plays no part", {1, 2}, window, window},
        {"the button-face bit", {1, 3}, face, face},
        {"both bits", {2, 2}, face, window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BackgroundOf(c.cell), c.revised);
        SetSteelGridRevision(grid, false);
        EXPECT_EQ(BackgroundOf(c.cell), c.own) << "without the revision";
        SetSteelGridRevision(grid, true);
    }
    EXPECT_EQ(BackgroundOf({0, 1}), grid.GetFixed().GetColor())
        << "a fixed cell stays the fixed part's";
}

TEST_F(SteelGridRevision, ClicksAreNeverNotifiedAndACheckClickComesAsADataRequest)
{
    const host::RectPx cell = grid.GetCellRect({1, 1});
    const host::LParam at = host::MakeLParam(cell.left + 5, cell.top + 5);
    grid.SetNotifyClick(true);
    grid.SetNotifyDblClick(true);
    owner.codes.clear();
    host::Send(grid.Handle(), host::msg::kLeftButtonDown, 0, at);
    host::Send(grid.Handle(), host::msg::kLeftButtonDoubleClick, 0, at);
    EXPECT_EQ(owner.Count(GVN_CELLCLICK), 0);
    EXPECT_EQ(owner.Count(GVN_CELLDBLCLICK), 0);
    EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 1})) << "the click still selects the cell";

    for (const bool revised : {true, false}) {
        SCOPED_TRACE(revised);
        SetSteelGridRevision(grid, revised);
        owner.codes.clear();
        grid.CheckClick({1, 2});
        EXPECT_EQ(owner.Count(GVN_GETCELLDATA), revised ? 1 : 0);
        EXPECT_EQ(owner.Count(GVN_CHECKCLICK), revised ? 0 : 1);
    }
}

TEST_F(SteelGridRevision, TabMovesTheFocusCellWithoutANotification)
{
    (void)grid.Handle().TakeFocus();
    grid.SetFocusCell({1, 0}, true, true);
    for (const bool revised : {true, false}) {
        SCOPED_TRACE(revised);
        SetSteelGridRevision(grid, revised);
        owner.codes.clear();
        const GridCell before = grid.GetFocusCell();
        ASSERT_TRUE(host::PostKeyPress({kRevisionKeyTab, L"", L""}));
        host::PumpUntilIdle();
        EXPECT_NE(grid.GetFocusCell(), before) << "Tab moves the focus cell";
        EXPECT_EQ(owner.Count(GVN_TABMOVE), revised ? 0 : 1);
    }
}

TEST_F(SteelGridRevision, AnEndOfEditComingBackFromTheParentIsLeftToIt)
{
    GridEndEditNotify record;
    record.hdr = {grid.Handle(), 7, host::notify::kListEndLabelEdit};
    record.item = 2;
    record.subItem = 1;
    record.text = L"300";
    for (const bool revised : {true, false}) {
        SCOPED_TRACE(revised);
        SetSteelGridRevision(grid, revised);
        owner.setTexts.clear();
        // As the parent reflects it to the grid before handling it itself.
        host::Message reflected{.window = grid.Handle(),
                                .id = host::msg::kNotify,
                                .wParam = 7,
                                .lParam = host::LParamFromPointer(&record)};
        host::LResult result = -1;
        EXPECT_EQ(grid.OnReflected(reflected, result), !revised);
        EXPECT_EQ(owner.setTexts.size(), revised ? 0u : 1u) << "the edit taken as the cell's text";
    }
}

TEST_F(SteelGridRevision, AGridForgetsTheRevisionWhenDestroyed)
{
    EXPECT_TRUE(IsSteelGridRevision(grid));
    std::optional<CVirtualGridCtrl> other;
    other.emplace();
    EXPECT_FALSE(IsSteelGridRevision(*other)) << "a grid starts without it";
    SetSteelGridRevision(*other, true);
    EXPECT_TRUE(IsSteelGridRevision(*other));
    other.reset();
    other.emplace();  // made where the last one was
    EXPECT_FALSE(IsSteelGridRevision(*other));
    SetSteelGridRevision(grid, false);
    EXPECT_FALSE(IsSteelGridRevision(grid));
}

}  // namespace
}  // namespace kxcomn::testing
