// The report list's drag and edit options: rows dragged after or (Shift) before the drop target, checks
// travelling with their rows, a drop without a target, scrolling at the edges, Delete, the cell
// editor's keys and columns too narrow to edit, the visible-row hit test, and fitted columns.
#include "kxcomn/ui/grid/in_place_edit.h"
#include "kxcomn/ui/in_place_editors.h"
#include "kxcomn/ui/list_ctrl_ext.h"

#include "host/base/process_state.h"
#include "host/ui/font_metrics.h"
#include "host/ui/framework.h"
#include "host/ui/image_list.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace list_drag_test {

// The same id is given to the list and written into the notifications, so that they look as if
// they came from it.
constexpr int kFloorListId = 1000;
// Shift and Delete are sent as key messages to the list, Return and Escape as characters to the
// cell editor.
constexpr int kKeyShift = 0x10, kKeyDelete = 0x2E, kKeyReturn = 0x0D, kKeyEscape = 0x1B;

// The list's parent: counts the private messages it is sent.
class FloorListOwner : public host::Window {
public:
    // The counts run on for the whole test, so a test with several cases has to reset the one it
    // checks.
    int editsEnded = 0, rowsDeleted = 0, doubleClicks = 0;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == kxcomn::kListEditEndedMessage)
            ++editsEnded;
        if (m.id == kxcomn::kListRowsDeletedMessage)
            ++rowsDeleted;
        if (m.id == kxcomn::kListDoubleClickMessage)
            ++doubleClicks;
        // Counted messages go on to Default as well. It is also the way the notifications sent to
        // this parent reach the list, so swallowing kNotify here would stop every drag from
        // starting.
        return Default(m);
    }
};

// A captioned owner holds a list with check boxes, two columns and five numbered rows. The helpers
// imitate the user by sending messages: the start of a drag goes to the owner as a notification,
// while moves, the drop and keys go straight to the list. The result is then read back through
// Order, which tells the rows by the number in their text. A drag needs its rows selected first,
// then BeginDrag, a move onto the target, and the drop.
class FloorListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process state is reset here and again in TearDown, so that every test begins from
        // the same point.
        host::ResetProcessState();
        host::WindowSpec spec;
        spec.style = host::style::kPopup | host::style::kVisible | host::style::kCaption;
        spec.text = L"積層モデル";
        spec.rect = {0, 0, 360, 220};
        ASSERT_TRUE(owner.Create(spec));
        host::WindowSpec listSpec;
        listSpec.className = L"ListView";
        listSpec.style = host::style::kChild | host::style::kVisible |
                         host::style::kListViewReport | host::style::kListViewShowSelAlways |
                         host::style::kListViewEditLabels;
        listSpec.rect = {8, 8, 340, 180};
        listSpec.parent = owner.Handle();
        listSpec.id = kFloorListId;
        ASSERT_TRUE(list.Create(listSpec));
        (void)list.SetExtendedStyle(host::style::kListViewExCheckBoxes);
        list.InsertColumn(0, L"図面", host::kListColumnLeft, 160);
        list.InsertColumn(1, L"原点", host::kListColumnRight, 80);
        Refill();
        list.SetModeFlags(kxcomn::kListDragRows | kxcomn::kListDeleteRows | kxcomn::kListPaintOffScreen);
    }
    // Five rows ABC-1F to ABC-5F, with their numbers as item data and origins 100 to 500.
    void Refill()
    {
        (void)list.DeleteAllItems();
        // Rows are filled from the top, first column first: writing column 0 of a row that does
        // not exist yet creates it. The item data is the original number, so it still identifies a
        // row after a move.
        for (int row = 0; row < 5; ++row) {
            list.SetCell(row, 0, Name(row + 1), false, row + 1);
            list.SetCell(row, 1, std::to_wstring(100 * (row + 1)), false);
        }
    }
    void TearDown() override { host::ResetProcessState(); }

    static std::wstring Name(int n) { return L"ABC-" + std::to_wstring(n) + L"F"; }
    // The rows by their original numbers (from 1), read from the first column.
    std::vector<int> Order() const
    {
        // For ABC-3F the part from the fifth character is 3F, and stoi stops at the F and gives 3.
        // A text without a digit there throws, so rows that are renamed must not go through this.
        std::vector<int> order;
        for (int row = 0; row < list.Count(); ++row)
            order.push_back(std::stoi(list.ItemText(row, 0).substr(4)));
        return order;
    }
    void Select(std::initializer_list<int> rows)
    {
        (void)list.SetItemState(-1, 0, host::kListStateSelected);
        // Everything was deselected just before, so the selection ends up as exactly these rows,
        // and an empty list leaves none.
        for (const int row : rows)
            (void)list.SetItemState(row, host::kListStateSelected, host::kListStateSelected);
    }
    host::PointPx RowMiddle(int row) const
    {
        // A row without a rectangle gives the point {20, 0} and no error, so callers should pass
        // rows that are visible. The x of 20 lies in the first column.
        const host::RectPx r = list.ItemRect(row).value_or(host::RectPx{});
        return {20, (r.top + r.bottom) / 2};
    }
    void BeginDrag(int row)
    {
        // The record lives on the stack, which is enough because Send returns only after the
        // message was handled.
        host::ListViewDragNotify drag;
        drag.header = {list.Handle(), static_cast<std::uintptr_t>(kFloorListId),
                       host::notify::kListBeginDrag};
        drag.item = row;
        drag.point = RowMiddle(row);
        (void)host::Send(owner.Handle(), host::msg::kNotify, kFloorListId,
                         host::LParamFromPointer(&drag));
    }
    void MoveTo(host::PointPx client)
    {
        (void)host::Send(list.Handle(), host::msg::kMouseMove, 0,
                         host::MakeLParam(client.x, client.y));
    }
    void Drop(host::PointPx client)
    {
        (void)host::Send(list.Handle(), host::msg::kLeftButtonUp, 0,
                         host::MakeLParam(client.x, client.y));
    }
    void Shift(bool down)
    {
        (void)host::Send(list.Handle(), down ? host::msg::kKeyDown : host::msg::kKeyUp, kKeyShift);
    }
    // Drags the rows onto target, with or without Shift.
    void DragOnto(std::initializer_list<int> rows, int target, bool shift)
    {
        // Shift goes down before the drag starts and comes up only after the drop, so it is held
        // for the whole gesture.
        Select(rows);
        Shift(shift);
        // The first listed row is the one grabbed, so the list of rows must not be empty.
        BeginDrag(*rows.begin());
        // A failed ASSERT leaves only this helper; the calling test runs on into its own checks.
        ASSERT_TRUE(list.IsDragging());
        MoveTo(RowMiddle(target));
        Drop(RowMiddle(target));
        EXPECT_FALSE(list.IsDragging());
        Shift(false);
    }
    // The editor is looked up by its id each time, and a null handle means that no cell is being
    // edited.
    host::WindowHandle Editor() const { return list.Handle().Child(kxcomn::kListCellEditorId); }

    FloorListOwner owner;
    CListCtrlExt list;
};

TEST_F(FloorListTest, DraggedRowsGoAfterTheTargetOrWithShiftBeforeIt)
{
    // Rows and target are indexes from 0, while the order holds the original numbers from 1. For
    // the last case, indexes 0 and 4 are rows 1 and 5: taking them out leaves 2, 3, 4, and putting
    // them before row 3 gives 2, 1, 5, 3, 4.
    struct Case {
        const char* name;
        std::vector<int> rows;
        int target;
        bool shift;
        std::vector<int> order;
    };
    const Case cases[] = {
        {"rows 3 and 4 onto row 1", {2, 3}, 0, false, {1, 3, 4, 2, 5}},
        {"the same with Shift", {2, 3}, 0, true, {3, 4, 1, 2, 5}},
        {"onto the last row appends", {0, 1}, 4, false, {3, 4, 5, 1, 2}},
        {"rows 1 and 2 onto row 4", {0, 1}, 3, false, {3, 4, 1, 2, 5}},
        {"one row onto itself", {2}, 2, false, {1, 2, 3, 4, 5}},
        {"rows 1 and 5 onto row 3 with Shift", {0, 4}, 2, true, {2, 1, 5, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its rows moved, so each case has to start again from 1 to 5.
        Refill();
        Select({});
        for (const int row : c.rows)
            (void)list.SetItemState(row, host::kListStateSelected, host::kListStateSelected);
        Shift(c.shift);
        BeginDrag(c.rows.front());
        ASSERT_TRUE(list.IsDragging());
        EXPECT_TRUE(host::ImageList::IsDragging()) << "one image of the rows follows the cursor";
        EXPECT_EQ(host::MouseCaptureWindow(), list.Handle());
        // The dragged rows are listed from the top down, the reverse of what GetSelected gives.
        EXPECT_EQ(list.DraggedRows(), std::vector<unsigned>(c.rows.begin(), c.rows.end()));
        // The move sets the target, and the drop then uses it; without a move there would be no
        // highlighted row.
        MoveTo(RowMiddle(c.target));
        EXPECT_EQ(list.DropHighlightRow(), c.target);
        Drop(RowMiddle(c.target));
        Shift(false);
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(host::MouseCaptureWindow(), host::WindowHandle{}) << "the mouse is let go";
        EXPECT_FALSE(host::ImageList::IsDragging());
    }
}

TEST_F(FloorListTest, ChecksTextsAndDataTravelWithTheirRows)
{
    (void)list.SetCheck(2, true);
    list.SetCell(2, 1, L"原点セル", true);
    // Row 3 goes from index 2 to index 1, right behind the target. Index 2 then holds row 2, so
    // its empty check box shows that the check did not stay behind at the old position.
    DragOnto({2}, 0, false);
    ASSERT_EQ(Order(), (std::vector<int>{1, 3, 2, 4, 5}));
    EXPECT_TRUE(list.IsChecked(1));
    EXPECT_FALSE(list.IsChecked(0));
    EXPECT_FALSE(list.IsChecked(2));
    EXPECT_EQ(list.ItemText(1, 1), L"原点セル");
    EXPECT_EQ(list.ItemData(1), 3);
    EXPECT_NE(list.ItemState(1, host::kListStateSelected), 0u) << "still selected after the move";
}

TEST_F(FloorListTest, ADropWithoutAnyTargetShownMovesNothing)
{
    Select({3});
    BeginDrag(3);
    ASSERT_TRUE(list.IsDragging());
    // Released over the header, never over a row.
    Drop({20, 2});
    EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(list.IsDragging());
}

TEST_F(FloorListTest, WithoutTheDragFlagNoDragStarts)
{
    // SetModeFlags replaces the whole set, so leaving kListDragRows out turns dragging off.
    list.SetModeFlags(kxcomn::kListDeleteRows);
    Select({1});
    BeginDrag(1);
    EXPECT_FALSE(list.IsDragging());
    EXPECT_FALSE(host::ImageList::IsDragging());
}

TEST_F(FloorListTest, TheSingleSelectionStyleIsLiftedForTheDragAndPutBack)
{
    (void)list.Handle().ModifyStyle(0, host::style::kListViewSingleSel);
    Select({1});
    BeginDrag(1);
    // The style is looked at during the drag and again after the drop, since a drag that forgot to
    // restore it would leave a list that accepts several selected rows.
    EXPECT_EQ(list.Handle().Style() & host::style::kListViewSingleSel, 0u);
    MoveTo(RowMiddle(3));
    Drop(RowMiddle(3));
    EXPECT_NE(list.Handle().Style() & host::style::kListViewSingleSel, 0u);
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 4, 2, 5}));
}

TEST_F(FloorListTest, AboveTheRowsOrBelowTheListTheTimerScrollsAndMovesTheTarget)
{
    // Thirty rows are more than the list can show, so there is something to scroll; the added ones
    // need only their first column.
    for (int row = 5; row < 30; ++row)
        list.SetCell(row, 0, Name(row + 1), false);
    (void)list.EnsureVisible(20);
    // The top row is read and not assumed, because the number of visible rows depends on the row
    // height.
    const int top = list.TopIndex();
    // At least one row must be hidden above, or the scroll upwards could not be seen.
    ASSERT_GT(top, 0);
    Select({top + 2});
    BeginDrag(top + 2);
    MoveTo(RowMiddle(top + 1));
    ASSERT_EQ(list.DropHighlightRow(), top + 1);
    EXPECT_FALSE(list.IsScrolling());
    MoveTo({20, 2});  // over the header
    EXPECT_TRUE(list.IsScrolling());
    (void)host::Send(list.Handle(), host::msg::kTimer, 1);
    // One tick, sent by hand so that the test needn't wait, scrolls by one row. The highlight goes
    // from top + 1 to top, so it stays at the same height in the window while the rows move under
    // it.
    EXPECT_EQ(list.TopIndex(), top - 1);
    EXPECT_EQ(list.DropHighlightRow(), top);
    EXPECT_EQ(list.DropIndex(), top);
    MoveTo(RowMiddle(top + 3));
    EXPECT_FALSE(list.IsScrolling()) << "back among the rows the timer stops";
    // This point is outside the client area; during a drag the list holds the mouse capture, so
    // such moves are to be expected.
    MoveTo({20, list.Handle().ClientRect().bottom + 10});
    EXPECT_TRUE(list.IsScrolling());
    // The button comes up while the timer is running, and the drop must stop it too.
    Drop({20, list.Handle().ClientRect().bottom + 10});
    EXPECT_FALSE(list.IsScrolling());
}

TEST_F(FloorListTest, DeleteRemovesTheSelectedRowsOnlyWithItsFlag)
{
    Select({1, 3});
    // Only the drag flag is set now, so the key must do nothing even though two rows are selected.
    list.SetModeFlags(kxcomn::kListDragRows);
    (void)host::Send(list.Handle(), host::msg::kKeyDown, kKeyDelete);
    EXPECT_EQ(list.Count(), 5);
    EXPECT_EQ(owner.rowsDeleted, 0);
    list.SetModeFlags(kxcomn::kListDeleteRows);
    (void)host::Send(list.Handle(), host::msg::kKeyDown, kKeyDelete);
    // Indexes 1 and 3 are rows 2 and 4. Removing them from the top down without adjusting would
    // hit row 5 in place of row 4.
    EXPECT_EQ(Order(), (std::vector<int>{1, 3, 5}));
    // The parent is told once for the whole removal, not once per row.
    EXPECT_EQ(owner.rowsDeleted, 1);
    Select({});
    (void)host::Send(list.Handle(), host::msg::kKeyDown, kKeyDelete);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(owner.rowsDeleted, 1) << "nothing removed, nothing said";
}

TEST_F(FloorListTest, TheCellEditorKeepsTheTextOnEscapeAndStoresItOnEnterOrAClickAway)
{
    struct Case {
        const char* name;
        int lastKey;  // 0: the focus goes elsewhere
        const wchar_t* cell;
    };
    const Case cases[] = {
        {"Escape keeps the old text", kKeyEscape, L"200"},
        {"Enter stores the typed text", kKeyReturn, L"250"},
        {"a click away stores it", 0, L"250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The Enter and click-away cases store 250, so the cell and the count are put back before
        // each case.
        list.SetCell(1, 1, L"200", true);
        owner.editsEnded = 0;
        CInPlaceEdit* editor = list.StartCellEditor(1, 1);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->Handle(), Editor());
        EXPECT_NE(editor->Handle().Style() & host::style::kEditRight, 0u) << "as its column";
        EXPECT_EQ(editor->Handle().Text(), L"200");
        // The characters replace the old text: the result is 250 and not 200250, so the editor
        // must open with its text selected.
        for (const wchar_t typed : std::wstring(L"250"))
            (void)host::Send(editor->Handle(), host::msg::kChar, typed);
        if (c.lastKey != 0)
            (void)host::Send(editor->Handle(), host::msg::kChar,
                             static_cast<host::WParam>(c.lastKey));
        else
            (void)owner.Handle().TakeFocus();
        // The editor may finish closing through queued messages, so they are drained before the
        // checks. From here on the editor pointer is not used, as its window is gone.
        host::PumpUntilIdle();
        EXPECT_TRUE(Editor().IsNull());
        EXPECT_EQ(list.ItemText(1, 1), c.cell);
        // Escape counts as an ended edit too, so the parent can't take this message as proof of a
        // changed cell.
        EXPECT_EQ(owner.editsEnded, 1);
    }
}

TEST_F(FloorListTest, ColumnsNarrowerThanFivePixelsOrMissingAreNeverEdited)
{
    // A width of 4 is just below the limit and 5, further down, is just on it. Column 2 does not
    // exist, as the list has only columns 0 and 1.
    list.SetColumnWidth(1, 4);
    EXPECT_EQ(list.StartCellEditor(1, 1), nullptr);
    EXPECT_EQ(list.StartCellEditor(1, 2), nullptr);
    EXPECT_TRUE(Editor().IsNull());
    list.SetColumnWidth(1, 5);
    EXPECT_NE(list.StartCellEditor(1, 1), nullptr);
}

TEST_F(FloorListTest, AClickEditsOnlyTheFocusedRowsEditableColumns)
{
    // Column 0 is 160 wide, so x = 180 lies in column 1. The second argument of EditAt is the
    // first column that may be edited.
    const host::PointPx second{160 + 20, RowMiddle(2).y};
    list.EditAt(second, 1);
    EXPECT_TRUE(Editor().IsNull()) << "the first click focuses the row";
    EXPECT_NE(list.ItemState(2, host::kListStateFocused), 0u);
    list.EditAt(RowMiddle(2), 1);
    EXPECT_TRUE(Editor().IsNull()) << "column 0 is before the first editable column";
    // The same click as the first one now opens the editor, because the row already has the focus.
    list.EditAt(second, 1);
    EXPECT_FALSE(Editor().IsNull());
}

TEST_F(FloorListTest, TheHitTestFindsTheColumnWithBothEdgesAndOnlyVisibleRows)
{
    int column = -1;
    // Column 0 spans 0 to 160 and column 1 spans 160 to 240, with both ends included. So 160 fits
    // both and goes to column 0, 161 fits only column 1, and 300 is past the last column.
    EXPECT_EQ(list.HitTestWithColumn({160, RowMiddle(1).y}, &column), 1);
    EXPECT_EQ(column, 0) << "the shared edge belongs to the first column met";
    EXPECT_EQ(list.HitTestWithColumn({161, RowMiddle(1).y}, &column), 1);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(list.HitTestWithColumn({300, RowMiddle(1).y}, &column), -1);
    EXPECT_EQ(list.HitTestWithColumn({20, 2}, &column), -1) << "the header";
}

TEST_F(FloorListTest, SelectedRowsComeHighestFirstAndFittingNeverNarrows)
{
    // The rows are selected out of order to show that the result is sorted by index and not by the
    // time of selection.
    Select({0, 3, 2});
    std::vector<int> rows;
    EXPECT_EQ(list.GetSelected(rows), 3);
    EXPECT_EQ(rows, (std::vector<int>{3, 2, 0}));
    list.SetCell(4, 0, L"とても長い図面の名前-ABC-5F", true);
    list.SetWidths();
    // The text is measured in the list's own font, and 20 is the margin that SetWidths adds.
    const int wanted = host::MeasureTextWidth(host::Font{kxcomn::FontOfWindow(list.Handle())},
                                              L"とても長い図面の名前-ABC-5F") +
                       20;
    // The text's width depends on the font, so either it or the old 160 may be the larger.
    EXPECT_EQ(list.ColumnWidth(0), std::max(160, wanted));
    EXPECT_EQ(list.ColumnWidth(1), 80) << "already wider than its texts";
}

TEST_F(FloorListTest, ADoubleClickReachesTheParent)
{
    host::ListViewNotify click;
    click.header = {list.Handle(), static_cast<std::uintptr_t>(kFloorListId),
                    host::notify::kDoubleClick};
    click.item = 1;
    (void)host::Send(owner.Handle(), host::msg::kNotify, kFloorListId,
                     host::LParamFromPointer(&click));
    // Exactly one message must arrive: the list answers the notification by sending its own
    // message to the parent.
    EXPECT_EQ(owner.doubleClicks, 1);
}

}  // namespace list_drag_test
