// The grid's layout: pages and scroll bars, resize zones, hidden columns, check boxes and header
// sections that span their columns.
#include "kxcomn/ui/grid/tests/grid_test_owner.h"

#include "host/ui/font_metrics.h"
#include "host/ui/window_scroll_bars.h"

#include <string>

namespace kxcomn::testing {
namespace {

using VirtualGridLayout = GridTest;

TEST_F(VirtualGridLayout, AFewRowsInATallGridNeedNoVerticalBar)
{
    MakeGrid(300, 100 + 17);  // 100 pixels below the header
    grid.AddColumn(L"A", 60, 0);
    grid.SetRowCount(3);
    ASSERT_EQ(grid.GetGridHeight(), 100);
    // The bar's data can be read although the bar is hidden. Its page is the number of whole rows
    // that fit, 100 / 17 = 5, and its max the last row index, 3 - 1 = 2. A page larger than the
    // range leaves nothing to scroll, so the bar stays away.
    const auto bar = host::WindowScrollBar(grid.Handle(), host::scroll_bar::kVertical);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->page, 5);
    EXPECT_EQ(bar->max, 2);
    EXPECT_FALSE(host::IsWindowScrollBarShown(grid.Handle(), host::scroll_bar::kVertical));
    EXPECT_EQ(grid.GetVisibleRowCount(), 3);

    grid.SetRowCount(40);  // now the rows need the bar; the last row is half visible
    EXPECT_TRUE(host::IsWindowScrollBarShown(grid.Handle(), host::scroll_bar::kVertical));
    // The partly shown sixth row counts as visible here, unlike in the bar's page, which holds
    // whole rows.
    EXPECT_EQ(grid.GetVisibleRowCount(), 6);
    host::Send(grid.Handle(), host::msg::kVScroll, 1);  // one line down
    EXPECT_EQ(grid.GetTopRow(), 1);
    EXPECT_EQ(grid.GetRowAt(grid.GetGridRect().top + 1), 1);
}

TEST_F(VirtualGridLayout, ANarrowSectionIsResizedFromJustInsideItsRightEdge)
{
    MakeGrid();
    grid.AddColumn(L"A", 8, 0);
    grid.AddColumn(L"B", 15, 0);
    grid.AddColumn(L"C", 60, 0);
    const CGridHeaderSection& first = grid.GetHeader().GetSections().GetAt(0);
    const int edge = grid.GetSectionRect(first).right;
    ASSERT_EQ(edge, 8);
    // In pixels around the edge at 8: 6 misses, 7, 8 and 11 hit A, and 12 misses again. The zone
    // takes one pixel of the narrow section itself, which leaves the rest of A outside it, and
    // reaches three pixels past the edge.
    struct Case { int x; const CGridHeaderSection* expected; };
    const Case cases[] = {
        {edge - 2, nullptr}, {edge - 1, &first}, {edge, &first}, {edge + 3, &first},
        {edge + 4, nullptr},  // inside B, short of B's own zone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x - edge);
        EXPECT_EQ(grid.GetResizeSectionAt({c.x, 5}), c.expected);
    }
    grid.GetColumn(0)->SetFixedSize(true);
    EXPECT_EQ(grid.GetResizeSectionAt({edge, 5}), nullptr) << "a fixed-size column keeps its width";
}

TEST_F(VirtualGridLayout, AHiddenColumnIsNoWidthAndNeverHit)
{
    MakeGrid();
    grid.AddColumn(L"A", 50, 0);
    grid.AddColumn(L"B", 40, 0);
    grid.AddColumn(L"C", 30, 0);
    grid.SetRowCount(2);
    grid.GetColumn(1)->SetVisible(false);
    EXPECT_EQ(grid.GetColumnRect(1).Width(), 0);
    EXPECT_EQ(grid.GetColumnRect(2).left, 50) << "C moves up to A";
    // With B hidden the columns end at 50 + 30 = 80, so the loop covers every pixel of A and C, in
    // the cells through GetColumnAt and in the header through GetSectionAt. A null section is
    // accepted, but neither look-up may name column 1.
    for (int x = 0; x < 80; ++x) {
        EXPECT_NE(grid.GetColumnAt(x), 1) << x;
        const CGridHeaderSection* section = grid.GetSectionAt({x, 5});
        EXPECT_TRUE(section == nullptr || section->GetColumnIndex() != 1) << x;
    }
    EXPECT_FALSE(grid.IsCellValid({1, 0}));
    EXPECT_TRUE(grid.IsCellValid({1, 0}, true, false)) << "in range, only not shown";
}

TEST_F(VirtualGridLayout, ACheckKindOfThreeReservesTheBoxSpace)
{
    MakeGrid();
    grid.AddColumn(L"A", 80, 0);
    grid.SetRowCount(1);
    // Measured while the grid has no check boxes, so that the later difference is the box alone.
    const int plainLeft = grid.GetTextRect({0, 0}).left;
    grid.SetCheckBoxes(true);
    // Kind 3 keeps the 16 pixels free although no box is painted for it, which lines its text up
    // with that of cells that do have one.
    grid.GetColumn(0)->SetCheckKind(3);
    EXPECT_EQ(grid.GetTextRect({0, 0}).left, plainLeft + 16);
    EXPECT_EQ(grid.GetCheckRect({0, 0}).Width(), 16);
}

TEST_F(VirtualGridLayout, HeaderSectionsSpanTheirColumns)
{
    MakeGrid();
    grid.AddColumn(L"記号", 40, 0);
    grid.AddColumn(L"W", 50, 0);
    grid.AddColumn(L"H", 60, 0);
    // The tree is built on its own and handed to the header whole by SetSections. Its leaves stand
    // for the columns in order: 記号 for 0, W for 1, H for 2. The section 寸法 has children and so
    // takes no column itself.
    CGridHeaderSections sections(nullptr, nullptr);
    sections.Add().SetCaption(L"記号");
    CGridHeaderSection& size = sections.Add();
    size.SetCaption(L"寸法");
    size.GetSections().Add().SetCaption(L"W");
    size.GetSections().Add().SetCaption(L"H");
    grid.GetHeader().SetSections(sections);

    const CGridHeaderSections& top = grid.GetHeader().GetSections();
    ASSERT_EQ(top.GetCount(), 2);
    EXPECT_EQ(grid.GetHeaderHeight(), 34);
    // The columns lie at 0 to 40, 40 to 90 and 90 to 150. A section with children runs from the
    // left edge of its first leaf to the right edge of its last one, 40 to 150, and takes one
    // level of 17 pixels out of the 34.
    const host::RectPx spanning = grid.GetSectionRect(top.GetAt(1));
    EXPECT_EQ(spanning, (host::RectPx{40, 0, 150, 17}));
    EXPECT_EQ(grid.GetSectionRect(top.GetAt(1).GetSections().GetAt(1)),
              (host::RectPx{90, 17, 150, 34}));
    EXPECT_EQ(grid.GetSectionRect(top.GetAt(0)), (host::RectPx{0, 0, 40, 34}))
        << "a leaf reaches down to the header's bottom";
    EXPECT_EQ(grid.GetGridRect().top, 34);

    grid.GetColumns().RemoveAt(2);  // auto synchronisation drops the section of H
    ASSERT_EQ(grid.GetHeader().GetSections().GetAt(1).GetSections().GetCount(), 1);
    EXPECT_EQ(grid.GetSectionRect(grid.GetHeader().GetSections().GetAt(1)).right, 90);
}

TEST_F(VirtualGridLayout, AGridWithoutColumnsHasAnEmptyColumnAtItsLeftEdge)
{
    MakeGrid();
    // Index 0 is out of range here. The answer is an empty rectangle that still has a usable left
    // edge, not an error, while the hit test reports no column as -1.
    const host::RectPx column = grid.GetColumnRect(0);
    EXPECT_TRUE(column.IsEmpty());
    EXPECT_EQ(column.left, grid.GetGridRect().left);
    EXPECT_EQ(grid.GetVisibleColumnCount(), 0);
    EXPECT_EQ(grid.GetColumnAt(5), -1);
}

// After a scroll of one column and ten rows: the rectangles of columns and rows, which of them
// meet the grid rectangle, and the room cell texts need.
TEST_F(VirtualGridLayout, RectanglesVisibilityAndTextBoundsFollowTheScroll)
{
    MakeGrid(300, 17 + 6 * 17);
    for (const wchar_t* caption : {L"A", L"B", L"C", L"D"})
        grid.AddColumn(caption, 100, 0);
    grid.SetRowCount(30);
    grid.SetVisibleOrigin(1, 10);
    ASSERT_EQ(grid.GetFirstVisibleColumnIndex(), 1);
    ASSERT_EQ(grid.GetTopRow(), 10);
    // That is -153, so row 10 comes to -153 + 170 = 17, right under the header. The expected
    // rectangles are not cut to the window: the one for the columns runs from -153 to 357.
    const int top = 17 - 10 * 17;  // row 0's top, scrolled up ten rows
    struct RectCase {
        const char* name;
        host::RectPx rect, expected;
    };
    const RectCase rects[] = {
        {"columns 1 and 2, every row", grid.GetColumnsRect(1, 2), {0, top, 200, top + 30 * 17}},
        {"columns the other way round", grid.GetColumnsRect(2, 1), {0, top, 200, top + 30 * 17}},
        {"rows 10 to 12, from column 0's scrolled edge to the last column",
         grid.GetRowsRect(10, 12),
         {-100, 17, 300, 17 + 3 * 17}},
        {"one row", grid.GetRowsRect(14, 14), {-100, 17 + 4 * 17, 300, 17 + 5 * 17}},
    };
    for (const RectCase& c : rects) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rect, c.expected);
    }
    struct VisibleCase {
        bool column;
        int index;
        bool visible;
    };
    // The last row shown whole. The row after it may still show a part above the horizontal bar,
    // depending on the bar's height, so the table leaves it out and tests lastShown + 2.
    const int lastShown = 10 + grid.GetGridHeight() / 17 - 1;
    const VisibleCase visible[] = {
        {true, 0, false},         {true, 1, true},
        {true, 3, true},          {true, 4, false},
        {false, 9, false},        {false, 10, true},
        {false, lastShown, true}, {false, lastShown + 2, false},
    };
    for (const VisibleCase& c : visible) {
        SCOPED_TRACE((c.column ? "column " : "row ") + std::to_string(c.index));
        EXPECT_EQ(c.column ? grid.IsColumnVisible(c.index) : grid.IsRowVisible(c.index), c.visible);
    }

    // Text bounds: the text and the indents around it, at (0, 0), whatever the scroll.
    owner.cells[{1, 12}] = OwnerCell(L"給水ポンプ");
    owner.cells[{2, 12}] = OwnerCell(L"揚水ポンプ 50A 3.7kW 三相200V 防振架台付き");
    grid.GetColumn(2)->SetWordWrap(true);
    const host::Font font{grid.GetGridFont()};
    const int line = host::MeasureFont(font).heightPx;
    const host::RectPx one = grid.GetCellTextBounds({1, 12});
    EXPECT_EQ(one, (host::RectPx{0, 0, host::MeasureTextWidth(font, L"給水ポンプ") + 12, line}));
    const host::RectPx wrapped = grid.GetCellTextBounds({2, 12});
    EXPECT_EQ(wrapped.TopLeft(), (host::PointPx{0, 0}));
    EXPECT_EQ(wrapped.Width(), grid.GetTextRect({2, 12}).Width()) << "within its column";
    EXPECT_GE(wrapped.Height(), 2 * line) << "on two lines at least";
    // Row 40 of 30 gives the 12 pixels of indents alone, whereas a column that does not exist
    // gives an empty rectangle.
    EXPECT_EQ(grid.GetCellTextBounds({1, 40}).Width(), 12) << "a row outside: no text";
    EXPECT_TRUE(grid.GetCellTextBounds({7, 12}).IsEmpty()) << "a column outside";
}

}  // namespace
}  // namespace kxcomn::testing
