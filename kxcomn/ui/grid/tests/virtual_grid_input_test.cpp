// The grid's keyboard, mouse and clipboard: Tab, the focus moves of the keys, copying and pasting
// blocks cell by cell, and autosizing a column by a double click on its header edge.
#include "kxcomn/ui/grid/tests/grid_test_owner.h"

#include "host/base/process_state.h"
#include "host/ui/clipboard_text.h"
#include "host/ui/controls.h"
#include "host/ui/input_messages.h"
#include "host/ui/key_state.h"
#include "host/ui/menu.h"
#include "host/ui/module_cursors.h"
#include "host/ui/pump.h"

namespace kxcomn::testing {
namespace {

// kKeyC and kKeyV are the codes of the capital letters; the tests send them with Control held
// down.
constexpr int kKeyTab = 0x09, kKeyPageUp = 0x21, kKeyPageDown = 0x22, kKeyEnd = 0x23,
              kKeyHome = 0x24, kKeyLeft = 0x25, kKeyUp = 0x26, kKeyRight = 0x27, kKeyDown = 0x28,
              kKeyC = 0x43, kKeyV = 0x56;

// Four columns (the first fixed) and thirty rows, 20 pixels each; cell (3, 1) is read-only.
class VirtualGridInput : public GridTest {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        GridTest::SetUp();
        // Thirty rows of 20 pixels make 600, three times the window's height, so the key moves
        // have to scroll. The columns add up to 40 + 3 * 60 = 220 and fit into 300.
        MakeGrid(300, 200);
        grid.AddColumn(L"番号", 40, 0);
        grid.AddColumn(L"A", 60, 0);
        grid.AddColumn(L"B", 60, 0);
        grid.AddColumn(L"C", 60, 0);
        grid.SetFixedColumnCount(1);
        grid.SetRowCount(30);
        owner.cells[{3, 1}] = {L"固定", -1, std::nullopt, -1, 0, true};
        (void)grid.Handle().TakeFocus();
    }
    void TearDown() override
    {
        // A test that stops on a failed assertion may leave Control down; releasing it here keeps
        // it out of the next test.
        host::ReleaseAllKeys();
        GridTest::TearDown();
    }
    // Sent straight to the window, past the message loop. Tab is taken in the loop, so its test
    // posts the key instead.
    void Key(int key) { host::Send(grid.Handle(), host::msg::kKeyDown, static_cast<host::WParam>(key)); }
    void SetClipboard(const std::wstring& text)
    {
        // Opened for the owner's window and closed again at the end, because the grid has to open
        // the clipboard itself when it pastes.
        ASSERT_TRUE(host::OpenClipboard(owner.Handle()));
        ASSERT_TRUE(host::EmptyClipboard());
        ASSERT_TRUE(host::SetClipboardUnicodeText(text));
        host::CloseClipboard();
    }
};

TEST_F(VirtualGridInput, TheKeysMoveTheFocusAsTheirMovesSay)
{
    struct Case {
        const char* name;
        GridCell from;
        int key;
        bool control;
        GridCell to;  // for the page keys: row -1 means "a page of visible rows less one on"
    };
    const Case cases[] = {
        {"right", {1, 5}, kKeyRight, false, {2, 5}},
        {"right stops at the last column", {3, 5}, kKeyRight, false, {3, 5}},
        {"left stops at the fixed columns", {1, 5}, kKeyLeft, false, {1, 5}},
        {"up", {2, 5}, kKeyUp, false, {2, 4}},
        {"up stops at the first row", {2, 0}, kKeyUp, false, {2, 0}},
        {"down", {2, 5}, kKeyDown, false, {2, 6}},
        {"down stops at the last row", {2, 29}, kKeyDown, false, {2, 29}},
        {"home goes to the first scrolling column", {3, 5}, kKeyHome, false, {1, 5}},
        {"end goes to the last column", {1, 5}, kKeyEnd, false, {3, 5}},
        {"ctrl+home goes to the top left cell", {3, 5}, kKeyHome, true, {1, 0}},
        {"ctrl+end goes to the bottom right cell", {1, 5}, kKeyEnd, true, {3, 29}},
        {"page down steps by the visible rows less one", {2, 0}, kKeyPageDown, false, {2, -1}},
        {"page down stops at the last row", {2, 25}, kKeyPageDown, false, {2, 29}},
        {"page up", {2, 20}, kKeyPageUp, false, {2, -1}},
        {"page up stops at the first row", {2, 3}, kKeyPageUp, false, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetFocusCell(c.from, true, true);
        ASSERT_EQ(grid.GetFocusCell(), c.from);
        // Read after the focus is set, since that may scroll. With 8 visible rows the page is 7:
        // page down leads from row 0 to 7, page up from 20 to 13.
        const int page = grid.GetVisibleRowCount() - 1;
        // The cases that stop at an edge need this: from row 25 only a page of 4 or more reaches
        // row 29, and from row 3 a page that long would pass row 0.
        ASSERT_GT(page, 3);
        GridCell to = c.to;
        // A row of -1 is a marker, not a cell; it is replaced by the start row plus or minus one
        // page.
        if (to.row < 0)
            to.row = c.from.row + (c.key == kKeyPageDown ? page : -page);
        // Sets the key state that the grid consults; no message is sent for Control itself.
        if (c.control)
            host::PressKey(host::kVirtualKeyControl);
        Key(c.key);
        host::ReleaseAllKeys();
        EXPECT_EQ(grid.GetFocusCell(), to);
        EXPECT_TRUE(grid.IsCellVisible(grid.GetFocusCell(), false)) << "scrolled into view";
    }
}

TEST_F(VirtualGridInput, TabMovesToTheNextCellOnlyWithItsFlag)
{
    // Tab comes through the message loop, where the grid takes it before any dialog.
    const auto tab = [] {
        // An assertion that fails in here ends the lambda, not the test.
        ASSERT_TRUE(host::PostKeyPress({kKeyTab, L"", L""}));
        host::PumpUntilIdle();
    };
    grid.SetFocusCell({3, 4}, true, true);
    // Starts in the last column, so one Tab has to wrap: to the next row, and there to column 1,
    // as column 0 is fixed.
    tab();
    EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 5})) << "past the row's end into the next row";
    EXPECT_EQ(owner.Count(GVN_TABMOVE), 1);
    EXPECT_EQ(host::FocusedWindow(), grid.Handle());

    // Clears this one bit and keeps the other navigation flags as they were.
    grid.SetNavigationFlags(grid.GetNavigationFlags() & ~kGridNavigateTab);
    tab();
    EXPECT_EQ(grid.GetFocusCell(), (GridCell{1, 5})) << "swallowed: the focus cell stays";
    EXPECT_EQ(owner.Count(GVN_TABMOVE), 1);
    EXPECT_EQ(host::FocusedWindow(), grid.Handle()) << "and the keyboard focus stays in the grid";
}

TEST_F(VirtualGridInput, APasteWritesEachFieldIntoItsCellAndStopsAtReadOnlyCellsAndEdges)
{
    struct Case {
        const char* name;
        std::wstring clip;
        GridCell at;
        // The writes in the order they must happen, row by row and left to right, because the
        // whole vector is compared.
        std::vector<std::pair<GridCell, std::wstring>> texts;
    };
    // Some results are easy to miss. A line end after the last line adds no row, and a bare \n
    // parts lines as well as \r\n. Two tabs in a row count as one gap, so "y" lands in the very
    // next column. In the wide block "s" and "w" fall past column 3 and "v" meets the read-only
    // cell, yet the other fields are still written.
    const Case cases[] = {
        {"two lines of two fields", L"a\tb\r\nc\td\r\n", {1, 0},
         {{{1, 0}, L"a"}, {{2, 0}, L"b"}, {{1, 1}, L"c"}, {{2, 1}, L"d"}}},
        {"two tabs fill two cells, spaces are trimmed", L" x \t\ty", {1, 3},
         {{{1, 3}, L"x"}, {{2, 3}, L"y"}}},
        {"wider than the grid stops at its last column; read-only (3,1) keeps its text",
         L"p\tq\tr\ts\r\nt\tu\tv\tw", {1, 0},
         {{{1, 0}, L"p"}, {{2, 0}, L"q"}, {{3, 0}, L"r"}, {{1, 1}, L"t"}, {{2, 1}, L"u"}}},
        {"longer than the grid stops at its last row", L"1\n2\n3", {2, 28},
         {{{2, 28}, L"1"}, {{2, 29}, L"2"}}},
        {"into a read-only focus cell nothing", L"z", {3, 1}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case compares the full record of writes, so those of the case before have to go.
        owner.setTexts.clear();
        SetClipboard(c.clip);
        // The focus cell is the block's top left corner: from {2, 28} the third line would need
        // row 30, but the rows end at 29.
        grid.SetFocusCell(c.at, true, false);
        ASSERT_EQ(grid.GetFocusCell(), c.at);
        host::PressKey(host::kVirtualKeyControl);
        Key(kKeyV);
        host::ReleaseAllKeys();
        EXPECT_EQ(owner.setTexts, c.texts);
    }
    EXPECT_EQ((owner.cells[{3, 1}].text), L"固定");
}

TEST_F(VirtualGridInput, CopyingPutsTheFocusCellOrRowOnTheClipboard)
{
    owner.cells[{0, 2}] = {L"3"};
    owner.cells[{1, 2}] = {L"ダクト"};
    owner.cells[{2, 2}] = {L"200"};
    grid.SetFocusCell({1, 2}, true, false);
    host::PressKey(host::kVirtualKeyControl);
    Key(kKeyC);
    host::ReleaseAllKeys();
    ASSERT_TRUE(host::OpenClipboard(owner.Handle()));
    EXPECT_EQ(host::ClipboardUnicodeText(), L"ダクト");
    host::CloseClipboard();
    // The row starts with the fixed column, though the focus is in column 1, and each field is
    // followed by a tab, the last one included.
    host::Send(grid.Handle(), host::msg::kCommand, kGridCommandCopyRow);
    ASSERT_TRUE(host::OpenClipboard(owner.Handle()));
    EXPECT_EQ(host::ClipboardUnicodeText(), L"3\tダクト\t200\t");
    host::CloseClipboard();

    // Held open by another window: nothing is copied, nothing breaks.
    ASSERT_TRUE(host::OpenClipboard(host::WindowHandle::FromValue(99)));
    host::Send(grid.Handle(), host::msg::kCommand, kGridCommandCopyCell);
    // Read while the other window still holds the clipboard: the row copied earlier must still be
    // there, not the focus cell's text.
    EXPECT_EQ(host::ClipboardUnicodeText(), L"3\tダクト\t200\t");
    host::CloseClipboard();
}

TEST_F(VirtualGridInput, ADoubleClickOnAHeaderEdgeFitsTheColumnUpToItsMaximum)
{
    owner.cells[{1, 0}] = {L"短い"};
    owner.cells[{1, 3}] = {L"とても長いセルの文字列がここにある"};
    const int wide = grid.GetColumnAutoWidth(1);
    // Makes sure that the long text needs more than the present 60, or the fit would change
    // nothing and prove nothing.
    ASSERT_GT(wide, 60);
    const auto doubleClickEdge = [this] {
        const host::RectPx section = grid.GetSectionRect(*grid.GetHeader().FindLeafForColumn(1));
        // One pixel inside the right edge, at half height, is close enough to count as the edge
        // and not as the section.
        const host::PointPx edge{section.right - 1, section.top + section.Height() / 2};
        host::Send(grid.Handle(), host::msg::kLeftButtonDoubleClick, 0, host::MakeLParam(edge.x, edge.y));
    };
    doubleClickEdge();
    EXPECT_EQ(grid.GetColumn(1)->GetWidth(), wide);

    // Back to the starting width, so that 90 can only come from a new fit. The fit is cut there
    // because the long text asks for more.
    grid.GetColumn(1)->SetWidth(60);
    grid.GetColumn(1)->SetMaxWidth(90);
    doubleClickEdge();
    EXPECT_EQ(grid.GetColumn(1)->GetWidth(), 90) << "never above the maximum";
}

TEST_F(VirtualGridInput, DraggingAHeaderEdgeSizesTheColumnWithinItsLimits)
{
    grid.GetColumn(2)->SetMaxWidth(100);
    // Taken before the drag and not renewed, so the later points are all measured from the
    // original edge.
    const host::RectPx section = grid.GetSectionRect(*grid.GetHeader().FindLeafForColumn(2));
    const int y = section.top + section.Height() / 2;
    host::Send(grid.Handle(), host::msg::kLeftButtonDown, 0, host::MakeLParam(section.right - 1, y));
    ASSERT_TRUE(grid.IsColumnSizing());
    EXPECT_EQ(host::MouseCaptureWindow(), grid.Handle());
    EXPECT_EQ(host::SendSetCursor(grid.Handle(), host::msg::kMouseMove), 1);
    EXPECT_EQ(host::CursorShape(), host::kCursorSizeWestEast);
    // The edge was gripped at right - 1, so right + 19 is a move of 20 pixels: 60 + 20 = 80.
    host::Send(grid.Handle(), host::msg::kMouseMove, 0, host::MakeLParam(section.right + 19, y));
    EXPECT_EQ(grid.GetColumn(2)->GetWidth(), 80);
    // A move of 201 pixels would give 261; the column stops at its maximum of 100.
    host::Send(grid.Handle(), host::msg::kMouseMove, 0, host::MakeLParam(section.right + 200, y));
    host::Send(grid.Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(section.right + 200, y));
    EXPECT_FALSE(grid.IsColumnSizing());
    EXPECT_EQ(grid.GetColumn(2)->GetWidth(), 100);
    // The release must give up the mouse capture, or the grid would go on receiving moves made
    // outside it.
    EXPECT_NE(host::MouseCaptureWindow(), grid.Handle());
}

TEST_F(VirtualGridInput, APressedHeaderSectionClicksOnlyWhenReleasedOnIt)
{
    grid.GetHeader().SetFlat(false);
    const host::RectPx section = grid.GetSectionRect(*grid.GetHeader().FindLeafForColumn(2));
    const host::PointPx middle{(section.left + section.right) / 2, (section.top + section.bottom) / 2};
    const auto at = [](host::PointPx p) { return host::MakeLParam(p.x, p.y); };
    struct Case {
        const char* name;
        host::PointPx release;
        int clicks;
    };
    // The second point lies 40 pixels below the section, over the cells. The grid still gets that
    // release because it captured the mouse on the press.
    const Case cases[] = {
        {"released on the section", middle, 1},
        {"moved off and released elsewhere", {middle.x, section.bottom + 40}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner.codes.clear();
        host::Send(grid.Handle(), host::msg::kLeftButtonDown, 0, at(middle));
        EXPECT_TRUE(grid.IsHeaderPressed(*grid.GetHeader().FindLeafForColumn(2)));
        EXPECT_EQ(host::MouseCaptureWindow(), grid.Handle());
        host::Send(grid.Handle(), host::msg::kMouseMove, 0, at(c.release));
        // While the button is held the pressed look follows the mouse, so it is already gone
        // before a release elsewhere.
        EXPECT_EQ(grid.IsHeaderPressed(*grid.GetHeader().FindLeafForColumn(2)), c.clicks == 1);
        host::Send(grid.Handle(), host::msg::kLeftButtonUp, 0, at(c.release));
        EXPECT_EQ(owner.Count(GVN_HEADERCLICK), c.clicks);
        EXPECT_NE(host::MouseCaptureWindow(), grid.Handle());
    }
}

}  // namespace
}  // namespace kxcomn::testing

namespace kxcomn::testing {
namespace {

TEST_F(VirtualGridInput, ARightClickOnTheFocusCellOffersCopyAndPasteUnlessItIsReadOnly)
{
    struct Case {
        const char* what;
        GridCell focus;
        bool onFocus;  // the click lands on the focus cell, else two rows below it
        std::vector<std::wstring> items;
    };
    const Case cases[] = {
        {"an editable cell", {1, 2}, true, {L"コピー(&C)", L"貼り付け(&P)"}},
        {"a read-only cell", {3, 1}, true, {L"コピー(&C)"}},
        {"outside the focus cell", {1, 2}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::wstring> shown;
        // Reads the entries while the menu is being tracked, since the test has no hold on it
        // later. A case that expects no items also covers that no menu comes up at all.
        host::SetMenuTrackingHook([&](const host::Menu& menu, host::PointPx) {
            for (int i = 0; i < menu.Count(); ++i)
                shown.push_back(menu.ItemText(i));
        });
        grid.SetFocusCell(c.focus, true, false);
        // For the case outside, the click goes two rows down: focus {1, 2}, click in {1, 4}.
        const host::RectPx cell = grid.GetCellRect({c.focus.column, c.focus.row + (c.onFocus ? 0 : 2)});
        host::Send(grid.Handle(), host::msg::kRightButtonDown, 0,
                   host::MakeLParam(cell.left + 5, cell.top + 5));
        // The hook refers to the local shown, so it must be taken out before that variable goes.
        host::SetMenuTrackingHook({});
        EXPECT_EQ(shown, c.items);
        EXPECT_EQ(grid.GetFocusCell(), c.focus) << "the focus cell does not move";
    }
}

// A scripted user's choice of a row clicks the row's first cell that is not fixed, as a user's
// click does: the focus goes there and the owner hears the cell click.
TEST_F(VirtualGridInput, AScriptedRowChoiceClicksItsFirstCellThatIsNotFixed)
{
    grid.SetNotifyClick(true);
    // The text stands in the fixed column, yet the click must go to column 1: the row is found by
    // one cell and clicked in another.
    owner.cells[{0, 5}] = {L"奥行"};
    struct Case {
        const char* name;
        host::UserValue value;
        host::LResult answer;
        kxcomn::GridCell focus;
    };
    // The order matters. The two refused choices expect {1, 5}, which is where the second case
    // left the focus. Indexes count from 0, so 30 is the first one past the thirty rows.
    const Case cases[] = {
        {"an index", 4, 1, {1, 4}},
        {"the first cell's text", std::wstring(L"奥行"), 1, {1, 5}},
        {"an index past the rows", 30, 0, {1, 5}},
        {"a text no row has", std::wstring(L"高さ"), 0, {1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner.codes.clear();
        // The message carries only a pointer to the value; Send returns after it has been handled,
        // so the case outlives its use.
        EXPECT_EQ(host::Send(grid.Handle(), host::msg::kUserSelect, 0,
                             host::LParamFromPointer(&c.value)),
                  c.answer);
        EXPECT_EQ(grid.GetFocusCell(), c.focus);
        EXPECT_EQ(owner.Count(GVN_CELLCLICK), c.answer == 1 ? 1 : 0);
    }
}

}  // namespace
}  // namespace kxcomn::testing
