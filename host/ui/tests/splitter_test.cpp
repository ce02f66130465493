// Splitters: pane ids, pane sizes as bars are moved by code, and a splitter as a frame's view area.
#include "host/ui/splitter.h"

#include "host/ui/frame_window.h"
#include "host/ui/tests/ui_test_support.h"
#include "host/ui/view.h"

#include <memory>
#include <vector>

namespace host::test {
namespace {

using SplitterTest = UiTest;

// One splitter goes through all the cases in turn. The bar between two panes is 7 pixels wide, and
// the last row and column take whatever the others leave, whatever size their views were made
// with.
TEST_F(SplitterTest, PanesShareTheClientAreaAsTheBarsAreMoved)
{
    Window parent;
    ASSERT_TRUE(
        parent.Create({.style = style::kPopup | style::kVisible, .rect = {0, 0, 300, 200}}));
    Splitter splitter;
    ASSERT_TRUE(splitter.CreateStatic(parent, 2, 2));
    EXPECT_EQ(splitter.Handle().Id(), 0xE900);
    EXPECT_EQ(splitter.Handle().PlacedRect(), (RectPx{0, 0, 300, 200}));
    ASSERT_TRUE(splitter.CreateView(0, 0, std::make_unique<View>(), {100, 50}));
    ASSERT_TRUE(splitter.CreateView(0, 1, std::make_unique<View>(), {10, 50}));
    ASSERT_TRUE(splitter.CreateView(1, 0, std::make_unique<View>(), {100, 10}));
    ASSERT_TRUE(splitter.CreateView(1, 1, std::make_unique<View>(), {10, 10}));
    // A cell takes one view; a second one for the same cell is refused, and so is a cell outside
    // the grid.
    EXPECT_FALSE(splitter.CreateView(1, 1, std::make_unique<View>(), {10, 10})) << "made already";
    EXPECT_FALSE(splitter.CreateView(2, 0, std::make_unique<View>(), {10, 10})) << "no such row";

    // The ids checked here follow 0xE900 + 16 * row + column, so (1, 0) has 0xE910 and (1, 1) has
    // 0xE911. Code that looks a pane up by its id relies on this.
    EXPECT_EQ(splitter.Pane(0, 1)->Handle().Id(), 0xE901);
    EXPECT_EQ(splitter.Pane(1, 0)->Handle().Id(), 0xE910);
    EXPECT_EQ(splitter.Handle().Child(0xE911), splitter.Pane(1, 1)->Handle());
    EXPECT_EQ(splitter.Pane(2, 2), nullptr);

    struct Case {
        const char* name;
        int col0, row0;
        RectPx topLeft, bottomRight;
    };
    // In the second case the last column starts at 250 + 7 = 257 and runs to 300. In the third,
    // 500 is cut to 300 - 7 = 293 so that the bar still fits; the last pane then starts and ends
    // at 300 and is empty.
    const Case cases[] = {
        {"as made", 100, 50, {0, 0, 100, 50}, {107, 57, 300, 200}},
        {"bars moved", 250, 120, {0, 0, 250, 120}, {257, 127, 300, 200}},
        {"past the end: the last pane is squeezed to nothing",
         500,
         400,
         {0, 0, 293, 193},
         {300, 200, 300, 200}},
        {"to the start", 0, 0, {0, 0, 0, 0}, {7, 7, 300, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(splitter.SetColumnWidth(0, c.col0));
        ASSERT_TRUE(splitter.SetRowHeight(0, c.row0));
        EXPECT_EQ(splitter.Pane(0, 0)->Handle().PlacedRect(), c.topLeft);
        EXPECT_EQ(splitter.Pane(1, 1)->Handle().PlacedRect(), c.bottomRight);
        // Wherever the bar stands, nothing is lost or overlaps: past the end this is 293 + 7 + 0 =
        // 300.
        EXPECT_EQ(splitter.ColumnWidth(0) + kSplitterBarPx + splitter.ColumnWidth(1), 300);
    }
    EXPECT_FALSE(splitter.SetColumnWidth(2, 10));
}

TEST_F(SplitterTest, HiddenRowsTakeNoRoomAndComeBack)
{
    Window parent;
    ASSERT_TRUE(
        parent.Create({.style = style::kPopup | style::kVisible, .rect = {0, 0, 100, 300}}));
    Splitter splitter;
    ASSERT_TRUE(splitter.CreateStatic(parent, 3, 1));
    for (int row = 0; row < 3; ++row)
        ASSERT_TRUE(splitter.CreateView(row, 0, std::make_unique<View>(), {100, 80}));
    struct Case {
        const char* name;
        int hide;  // -1: none
        std::vector<int> heights;
        std::vector<bool> visible;
    };
    // With all rows shown, two bars leave 300 - 14 = 286, and the last row gets 286 - 80 - 80 =
    // 126. A hidden row takes one bar with it, so 293 pixels remain, and the last visible row gets
    // 293 - 80 = 213.
    const Case cases[] = {
        {"all rows", -1, {80, 80, 126}, {true, true, true}},
        {"the last row hidden: the middle one takes the rest", 2, {80, 213, 0},
         {true, true, false}},
        {"the middle row hidden", 1, {80, 0, 213}, {true, false, true}},
        {"the first row hidden", 0, {0, 80, 213}, {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Showing the other rows undoes the round before. The middle row, stretched to 213 in the
        // second case, is back at 80 in the last one, so a row keeps the height it was made with.
        // Showing a row that is visible already succeeds too.
        for (int row = 0; row < 3; ++row)
            ASSERT_TRUE(row == c.hide ? splitter.HideRow(row) : splitter.ShowRow(row));
        for (int row = 0; row < 3; ++row) {
            EXPECT_EQ(splitter.RowHeight(row), c.heights[static_cast<std::size_t>(row)]) << row;
            EXPECT_EQ(splitter.IsRowHidden(row), row == c.hide) << row;
            EXPECT_EQ(splitter.Pane(row, 0)->Handle().IsVisible(),
                      c.visible[static_cast<std::size_t>(row)])
                << row;
        }
    }
    // The first row is still hidden from the last case: the middle row ends at 80, its bar at 87,
    // and the last row fills the rest.
    EXPECT_EQ(splitter.Pane(2, 0)->Handle().PlacedRect(), (RectPx{0, 87, 100, 300}));
    EXPECT_FALSE(splitter.HideRow(3));
    EXPECT_FALSE(splitter.ShowRow(-1));
    // A row that does not exist counts as not hidden, so false does not prove that there is such a
    // row.
    EXPECT_FALSE(splitter.IsRowHidden(7));
}

TEST_F(SplitterTest, RejectsBadGrids)
{
    Window parent;
    ASSERT_TRUE(parent.Create({.style = style::kPopup, .rect = {0, 0, 300, 200}}));
    // A grid needs at least one row and one column, and 17 rows are too many.
    for (auto [rows, cols] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{17, 1}}) {
        Splitter splitter;
        EXPECT_FALSE(splitter.CreateStatic(parent, rows, cols)) << rows << " x " << cols;
    }
    // A parent whose window was never created cannot hold a splitter, however good the grid.
    Window unmade;
    Splitter splitter;
    EXPECT_FALSE(splitter.CreateStatic(unmade, 1, 2));
}

TEST_F(SplitterTest, SplitterAsViewAreaFollowsTheFrameAndGivesTheActiveView)
{
    FrameWindow frame;
    ASSERT_TRUE(frame.Create({.style = style::kPopup | style::kVisible, .rect = {0, 0, 400, 300}}));
    Splitter splitter;
    // Made with kFirstPaneId, the splitter takes the place of the frame's view area: the frame
    // sizes it and finds its active view in it.
    ASSERT_TRUE(splitter.CreateStatic(frame, 1, 2, kFirstPaneId));
    ASSERT_TRUE(splitter.CreateView(0, 0, std::make_unique<View>(), {150, 0}));
    ASSERT_TRUE(splitter.CreateView(0, 1, std::make_unique<View>(), {0, 0}));
    // No pane was made active here, so the frame answers with the first one.
    EXPECT_EQ(frame.ActiveView(), splitter.Pane(0, 0));

    frame.Handle().Place({0, 0, 500, 200});
    EXPECT_EQ(splitter.Handle().PlacedRect(), (RectPx{0, 0, 500, 200}));
    // Only the frame was placed. The first column keeps its 150, and the second runs from 150 + 7
    // = 157 to the new edge at 500, although it was made with a width of 0.
    EXPECT_EQ(splitter.Pane(0, 1)->Handle().PlacedRect(), (RectPx{157, 0, 500, 200}));
}

}  // namespace
}  // namespace host::test
