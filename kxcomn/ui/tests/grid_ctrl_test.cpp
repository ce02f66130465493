// The grid driven by clicks and keys: focus cell and editing, the in-place edit box and combo,
// edits over several selected rows, check-box and button cells, the incremental search and two
// grids with their own combo editors in one dialog.
#include "kxcomn/ui/grid_ctrl.h"

#include "kxcomn/ui/tests/grid_test_grid.h"

#include "host/ui/clock.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"

#include <gtest/gtest.h>

namespace kxcomn::test {
namespace {

using Cell = std::pair<int, int>;

constexpr int kKeyEnter = 0x0D;
constexpr int kKeyEscape = 0x1B;
constexpr int kKeySpace = 0x20;
constexpr int kKeyEnd = 0x23;
constexpr int kKeyHome = 0x24;
constexpr int kKeyLeft = 0x25;
constexpr int kKeyRight = 0x27;
constexpr int kKeyDown = 0x28;
constexpr int kKeyF2 = 0x71;

TEST_F(GridTest, AttachingMakesAReportGridWithASearchTip)
{
    TestGrid& grid = MakeGrid();
    const host::WindowHandle w = grid.Handle();
    EXPECT_EQ(w.Style() & host::style::kListViewTypeMask, host::style::kListViewReport);
    EXPECT_NE(w.Style() & host::style::kClipChildren, 0u);
    EXPECT_NE(grid.ExtendedStyle() & host::style::kListViewExFullRowSelect, 0u);
    EXPECT_NE(grid.ExtendedStyle() & host::style::kListViewExSubItemImages, 0u);
    EXPECT_EQ(grid.SearchTip().ToolCount(), 1);
    EXPECT_EQ(Focus(grid), (Cell{-1, 0}));
    EXPECT_EQ(grid.GetInplaceEditLimit(), 100);
    EXPECT_EQ(grid.GetStringBufferLen(), 255);
    EXPECT_EQ(grid.GetIncrementalSearchTimer(), 2500);
}

TEST_F(GridTest, TheFirstClickFocusesACellAndTheSecondEditsIt)
{
    TestGrid& grid = MakeGrid();
    ClickCell(grid, 1, 2);
    EXPECT_EQ(Focus(grid), (Cell{1, 2}));
    EXPECT_TRUE(grid.InPlaceEditor().IsNull()) << "the first click only focuses";
    EXPECT_NE(grid.ItemState(1, host::kListStateSelected), 0u) << "the list selects the row";

    ClickCell(grid, 1, 2);
    const host::WindowHandle editor = grid.InPlaceEditor();
    ASSERT_TRUE(editor.Exists());
    EXPECT_EQ(editor.ClassName(), L"Edit");
    EXPECT_EQ(editor.Id(), kGridEditorId);
    EXPECT_EQ(editor.Text(), L"r1c2");
    EXPECT_EQ(host::FocusedWindow(), editor);
    EXPECT_EQ(static_cast<std::uintptr_t>(editor.UserData()), kGridEditBoxData);
    host::RectPx cell;
    grid.GetCellRect(1, 2, cell);
    EXPECT_EQ(editor.PlacedRect(), cell);

    editor.SetText(L"new text");
    Press(kKeyEnter);
    EXPECT_FALSE(editor.Exists());
    EXPECT_EQ(grid.ItemText(1, 2), L"new text");
    EXPECT_EQ(grid.ended, (std::vector<TestGrid::EndedEdit>{{1, 2, false, L"new text", -1}}));
    EXPECT_EQ(host::FocusedWindow(), grid.Handle());
    ASSERT_FALSE(grid.editorCodes.empty());
    EXPECT_EQ(grid.editorCodes.front(), kGridEditorDoneCode);
}

TEST_F(GridTest, EscapeCancelsAndFocusLossCommitsTheEditBox)
{
    TestGrid& grid = MakeGrid();
    grid.Handle().TakeFocus();
    ASSERT_TRUE(grid.SelectCell(0, 2, true));
    Press(kKeyF2);
    host::WindowHandle editor = grid.InPlaceEditor();
    ASSERT_TRUE(editor.Exists());
    editor.SetText(L"thrown away");
    Press(kKeyEscape);
    EXPECT_FALSE(editor.Exists());
    EXPECT_EQ(grid.ItemText(0, 2), L"r0c2") << "a cancelled edit keeps the old text";
    EXPECT_TRUE(grid.ended.back().cancelled);

    Press(kKeyF2);
    editor = grid.InPlaceEditor();
    ASSERT_TRUE(editor.Exists());
    editor.SetText(L"kept");
    grid.editorCodes.clear();
    dialog.Handle().TakeFocus();
    host::PumpUntilIdle();
    EXPECT_FALSE(editor.Exists());
    EXPECT_EQ(grid.ItemText(0, 2), L"kept");
    EXPECT_EQ(grid.editorCodes, std::vector<int>{host::notify::kEditKillFocus});
}

TEST_F(GridTest, AnEndRefusedKeepsTheEditorOpenWithTheFocus)
{
    TestGrid& grid = MakeGrid();
    grid.refuseEnd = true;
    ASSERT_TRUE(grid.EditCell(0, 2));
    const host::WindowHandle editor = grid.InPlaceEditor();
    Press(kKeyEnter);
    EXPECT_TRUE(editor.Exists());
    EXPECT_EQ(host::FocusedWindow(), editor);
    grid.refuseEnd = false;
    Press(kKeyEnter);
    EXPECT_FALSE(editor.Exists());
}

TEST_F(GridTest, F2AndSpaceEditArrowsAndHomeEndMoveTheFocus)
{
    TestGrid& grid = MakeGrid();
    grid.Handle().TakeFocus();
    ASSERT_TRUE(grid.SelectCell(2, 2, true));
    grid.DeselectAll();
    struct Step {
        int key;
        Cell focus;
    };
    const Step steps[] = {{kKeyRight, {2, 3}}, {kKeyLeft, {2, 2}}, {kKeyEnd, {2, 6}},
                          {kKeyHome, {2, 0}},  {kKeyLeft, {2, 0}}, {kKeyDown, {3, 0}}};
    for (const Step& step : steps) {
        Press(step.key);
        EXPECT_EQ(Focus(grid), step.focus) << "key " << step.key;
    }
    EXPECT_NE(grid.ItemState(3, host::kListStateSelected), 0u) << "Down moves the list too";

    grid.SelectCell(3, 2, false);
    Press(kKeySpace);
    ASSERT_TRUE(grid.InPlaceEditor().Exists()) << "Space without a search edits";
    Press(kKeyEscape);
    Press(kKeyF2);
    EXPECT_TRUE(grid.InPlaceEditor().Exists());
    Press(kKeyEscape);
}

TEST_F(GridTest, TheComboEditorListsTheChoicesAndEndsOnAChoiceEnterOrEscape)
{
    TestGrid& grid = MakeGrid();
    ASSERT_TRUE(grid.EditCell(1, 3));
    const host::WindowHandle combo = grid.InPlaceEditor();
    ASSERT_TRUE(combo.Exists());
    EXPECT_EQ(combo.ClassName(), L"ComboBoxEx32");
    EXPECT_EQ(combo.Style() & host::style::kComboTypeMask, host::style::kComboDropList);
    EXPECT_EQ(static_cast<std::uintptr_t>(combo.UserData()), kGridComboData);
    EXPECT_EQ(host::Send(combo, host::msg::kComboGetCount), 3);
    EXPECT_EQ(host::Send(combo, host::msg::kComboGetCurSel), 1) << "the cell's text is chosen";
    EXPECT_NE(host::Send(combo, host::msg::kComboGetDroppedState), 0) << "dropped at once";
    EXPECT_EQ(host::FocusedWindow(), combo);

    // A choice clicked in the list commits it, with its image.
    const host::UserValue pick{2};
    host::Send(combo, host::msg::kUserSelect, 0, host::LParamFromPointer(&pick));
    host::PumpUntilIdle();
    EXPECT_FALSE(combo.Exists());
    EXPECT_EQ(grid.ItemText(1, 3), L"Exhaust");
    EXPECT_EQ(grid.ended.back(), (TestGrid::EndedEdit{1, 3, false, L"Exhaust", 2}));

    // The editable combo: typed text that is no choice, then Enter; Escape cancels.
    ASSERT_TRUE(grid.EditCell(2, 4));
    host::WindowHandle edit = grid.InPlaceEditor();
    EXPECT_EQ(edit.Style() & host::style::kComboTypeMask, host::style::kComboDropDown);
    EXPECT_EQ(edit.Text(), L"r2c4") << "a text that is no choice stands in the field";
    edit.SetText(L"Other");
    Press(kKeyEnter);
    EXPECT_FALSE(edit.Exists());
    EXPECT_EQ(grid.ItemText(2, 4), L"Other");
    EXPECT_EQ(grid.ended.back().image, -1);

    ASSERT_TRUE(grid.EditCell(2, 4));
    edit = grid.InPlaceEditor();
    edit.SetText(L"Supply");
    Press(kKeyEscape);
    EXPECT_FALSE(edit.Exists());
    EXPECT_EQ(grid.ItemText(2, 4), L"Other");
    EXPECT_TRUE(grid.ended.back().cancelled);
}

TEST_F(GridTest, TheComboEditorEndsWhenItLosesTheFocus)
{
    TestGrid& grid = MakeGrid();
    ASSERT_TRUE(grid.EditCell(0, 4));
    const host::WindowHandle combo = grid.InPlaceEditor();
    combo.SetText(L"Return");
    grid.editorCodes.clear();
    dialog.Handle().TakeFocus();
    host::PumpUntilIdle();
    EXPECT_FALSE(combo.Exists());
    EXPECT_EQ(grid.ItemText(0, 4), L"Return");
    EXPECT_EQ(grid.ended.back(), (TestGrid::EndedEdit{0, 4, false, L"Return", -1}))
        << "the editable column's choices have no images";
    EXPECT_EQ(grid.editorCodes, std::vector<int>{host::notify::kComboKillFocus});
}

TEST_F(GridTest, AnEditAppliesToEverySelectedRowWhoseCellTypeMatches)
{
    TestGrid& grid = MakeGrid();
    grid.types[{3, 2}] = CGridCtrl::CellRegular;
    for (int row : {1, 3, 4})
        grid.SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    grid.SelectCell(1, 2, false);
    ASSERT_TRUE(grid.EditCell(1, 2));
    grid.InPlaceEditor().SetText(L"all");
    Press(kKeyEnter);
    EXPECT_EQ(grid.ItemText(1, 2), L"all");
    EXPECT_EQ(grid.ItemText(3, 2), L"r3c2") << "a plain cell is left alone";
    EXPECT_EQ(grid.ItemText(4, 2), L"all");
    EXPECT_EQ(grid.ItemText(0, 2), L"r0c2") << "unselected rows are left alone";
}

TEST_F(GridTest, CheckBoxAndButtonClicksReachTheirHandlers)
{
    TestGrid& grid = MakeGrid();
    ClickCell(grid, 0, 5);
    EXPECT_TRUE(grid.checkClicks.empty()) << "the first click focuses";
    ClickCell(grid, 0, 5);
    EXPECT_EQ(grid.checkClicks, (std::vector<Cell>{{0, 5}}));
    EXPECT_FALSE(grid.checked[0]);

    // Several selected rows: every row whose check cell has the clicked cell's type (off).
    grid.checked[2] = false;
    for (int row : {0, 1, 2})
        grid.SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    grid.checked[1] = true;
    grid.checkClicks.clear();
    EXPECT_TRUE(grid.EditCell(0, 5));
    EXPECT_EQ(grid.checkClicks, (std::vector<Cell>{{0, 5}, {2, 5}}));

    EXPECT_TRUE(grid.EditCell(4, 1));
    EXPECT_EQ(grid.customClicks, (std::vector<Cell>{{4, 1}}));
    EXPECT_FALSE(grid.EditCell(4, 0)) << "a plain cell has no action";
    EXPECT_FALSE(grid.EditCell(4, 6)) << "nor has a separator";
}

TEST_F(GridTest, IncrementalSearchShowsItsTipWrapsAndTimesOut)
{
    TestGrid& grid = MakeGrid();
    grid.Handle().TakeFocus();
    grid.SelectCell(2, 0, false);
    grid.DeselectAll();
    Type(L"AB");
    EXPECT_EQ(grid.SearchString(), L"AB");
    EXPECT_EQ(Focus(grid), (Cell{3, 0})) << "from the focused row on, caseless";
    EXPECT_EQ(grid.SelectedCount(), 1);
    const host::WindowHandle tip = grid.SearchTip().Handle();
    EXPECT_TRUE(tip.IsVisible());
    EXPECT_EQ(tip.Text(), L"AB_");
    const host::PointPx corner = grid.Handle().ToScreen({5, 5});
    EXPECT_EQ(tip.ScreenRect().left, corner.x);
    EXPECT_EQ(tip.ScreenRect().top, corner.y);

    Type(L"y");
    EXPECT_EQ(Focus(grid), (Cell{5, 0})) << "\"aby\": Abyss";
    host::AdvanceClock(2499);
    host::PumpUntilIdle();
    EXPECT_EQ(grid.SearchString(), L"ABy");
    host::AdvanceClock(1);
    host::PumpUntilIdle();
    EXPECT_TRUE(grid.SearchString().empty()) << "2.5 s after the last character";
    EXPECT_FALSE(tip.IsVisible());

    Type(L"ab");
    EXPECT_EQ(Focus(grid), (Cell{5, 0})) << "the search starts at the focused row";
    host::AdvanceClock(2500);
    host::PumpUntilIdle();
    Type(L"be");
    EXPECT_EQ(Focus(grid), (Cell{2, 0})) << "past the last row it goes on at the first";
    Press(kKeySpace);
    EXPECT_EQ(grid.SearchString(), L"be ") << "a space extends a running search";
    EXPECT_TRUE(grid.InPlaceEditor().IsNull());
    host::AdvanceClock(2500);
    host::PumpUntilIdle();

    grid.SetStringBufferLen(2);
    Type(L"gam");
    EXPECT_EQ(grid.SearchString(), L"ga") << "the cap of the search string";
}

TEST_F(GridTest, TwoGridsInOneDialogKeepTheirOwnComboEditors)
{
    TestGrid& first = MakeGrid({0, 0, 700, 140}, 100);
    TestGrid& second = MakeGrid({0, 150, 700, 290}, 101);
    ASSERT_TRUE(first.EditCell(0, 4));
    const host::WindowHandle firstCombo = first.InPlaceEditor();
    firstCombo.SetText(L"Exhaust");
    ASSERT_TRUE(second.EditCell(1, 4));  // takes the focus: the first combo closes
    const host::WindowHandle secondCombo = second.InPlaceEditor();
    host::PumpUntilIdle();
    EXPECT_FALSE(firstCombo.Exists());
    EXPECT_TRUE(secondCombo.Exists());
    EXPECT_EQ(first.ItemText(0, 4), L"Exhaust");

    secondCombo.SetText(L"Supply");
    Press(kKeyEnter);
    EXPECT_FALSE(secondCombo.Exists());
    EXPECT_EQ(second.ItemText(1, 4), L"Supply");
    EXPECT_EQ(first.ItemText(0, 4), L"Exhaust") << "the first grid heard nothing of it";

    // Both open and close again, in the other order.
    ASSERT_TRUE(second.EditCell(2, 3));
    ASSERT_TRUE(first.EditCell(2, 3));
    Press(kKeyEscape);
    EXPECT_TRUE(first.InPlaceEditor().IsNull());
    EXPECT_TRUE(second.InPlaceEditor().IsNull());
    for (const host::WindowHandle child : first.Handle().Children())
        EXPECT_NE(child.ClassName(), L"ComboBoxEx32");
    for (const host::WindowHandle child : second.Handle().Children())
        EXPECT_NE(child.ClassName(), L"ComboBoxEx32");
}

TEST_F(GridTest, CellGeometryFollowsColumnsGridLinesAndTheScroll)
{
    TestGrid& grid = MakeGrid({0, 0, 300, 150});
    host::RectPx rect;
    ASSERT_TRUE(grid.GetCellRect(1, 2, rect));
    const host::RectPx row = *grid.ItemRect(1);
    EXPECT_EQ(rect, (host::RectPx{180, row.top, 270, row.bottom}));
    int hitRow = -1, hitColumn = -1;
    EXPECT_EQ(grid.CellHitTest({200, row.top + 3}, hitRow, hitColumn), 1);
    EXPECT_EQ((Cell{hitRow, hitColumn}), (Cell{1, 2}));

    grid.SetExtendedStyle(grid.ExtendedStyle() | host::style::kListViewExGridLines);
    ASSERT_TRUE(grid.GetCellRect(1, 2, rect));
    EXPECT_EQ(rect, (host::RectPx{181, row.top, 270, row.bottom - 1}));

    // Column 4 (360-450) lies right of the 300-pixel client: its right edge is aligned.
    EXPECT_EQ(grid.EnsureColVisible(4), 150);
    EXPECT_EQ(grid.ScrollX(), 150);
    ASSERT_TRUE(grid.GetCellRect(1, 4, rect));
    EXPECT_EQ(rect.left, 211);
    EXPECT_EQ(grid.CellHitTest({215, row.top + 3}, hitRow, hitColumn), 1);
    EXPECT_EQ(hitColumn, 4);
    EXPECT_EQ(grid.EnsureColVisible(0), -150) << "the left edge is nearer";
    grid.SetColumnWidth(1, 400);
    EXPECT_EQ(grid.EnsureColVisible(1), 90) << "a column wider than the grid shows its left edge";
    EXPECT_FALSE(grid.SelectCell(9, 0, false));
    EXPECT_FALSE(grid.SelectCell(0, 7, false));
}

}  // namespace
}  // namespace kxcomn::test
