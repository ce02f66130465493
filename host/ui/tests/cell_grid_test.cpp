// The cell grid: counts and header cells, layered styles, covered cells, merging of equal
// neighbours, sizes and hits, the cell control slot, the resize hook and painting.
#include "host/ui/grid/cell_grid.h"
#include "host/ui/grid/combo_cell.h"

#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/messages.h"
#include "host/ui/tests/ui_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace host::test {
namespace {

using grid::CellGrid;
using grid::CellRange;
using grid::CellStyle;

// A grid of rows 0 … 3 and columns 0 … 4 with two header rows and two header columns.
void MakeTwoHeaderGrid(CellGrid& g)
{
    // The counts name the last index, so 3 means four rows, with row 0 not counted. The frozen and
    // header counts work the same way, and 1 stands for rows 0 and 1.
    g.SetRowCount(3);
    g.SetColCount(4);
    g.SetFrozenRows(1, 1);
    g.SetFrozenCols(1, 1);
}

TEST(CellGridTable, CountsFromTheKitsCountsAndHeaderCells)
{
    CellGrid g;
    MakeTwoHeaderGrid(g);
    EXPECT_EQ(g.HeaderRows(), 2);
    EXPECT_EQ(g.HeaderCols(), 2);
    EXPECT_TRUE(g.HasCell(3, 4));
    // Row 3 and column 4 are the last valid indexes, so each of these two is one step past the
    // end.
    EXPECT_FALSE(g.HasCell(4, 0));
    EXPECT_FALSE(g.HasCell(0, 5));
    EXPECT_TRUE(g.IsHeaderCell(1, 3));
    EXPECT_TRUE(g.IsHeaderCell(3, 1));
    EXPECT_FALSE(g.IsHeaderCell(2, 2));
    // The second argument asks for two header rows, but with a frozen count of 0 only row 0 is
    // frozen, so one header row remains.
    g.SetFrozenRows(0, 1);  // header rows never exceed the frozen ones
    EXPECT_EQ(g.HeaderRows(), 1);
}

TEST(CellGridTable, StylesLayerFieldByFieldAndClipToTheGrid)
{
    CellGrid g;
    MakeTwoHeaderGrid(g);
    CellStyle list;
    list.control = 101;
    list.choiceList = L"\r\nA\r\n";
    list.enabled = false;
    list.interior = Rgb{192, 192, 192};
    // A range is given as top, left, bottom, right. Rows 2 to 9 are cut to rows 2 and 3, and the
    // call still succeeds because part of the range is in the grid.
    EXPECT_TRUE(g.ApplyStyle({2, 2, 9, 2}, list));
    // Only two fields are set here. Fields left unset keep what an earlier style gave, so cell (3,
    // 2) becomes enabled and white but keeps control 101 and its choice list.
    CellStyle on;
    on.enabled = true;
    on.interior = Rgb{255, 255, 255};
    EXPECT_TRUE(g.ApplyStyle({3, 2, 3, 2}, on));
    EXPECT_TRUE(g.SetValue(3, 2, L"SGP"));

    const grid::ResolvedCellStyle off = g.CellOf(2, 2);
    EXPECT_EQ(off.control, 101);
    EXPECT_FALSE(off.enabled);
    EXPECT_EQ(off.interior, (Rgb{192, 192, 192}));
    const grid::ResolvedCellStyle onCell = g.CellOf(3, 2);
    EXPECT_EQ(onCell.control, 101);
    EXPECT_EQ(onCell.choiceList, L"\r\nA\r\n");
    EXPECT_TRUE(onCell.enabled);
    EXPECT_EQ(onCell.value, L"SGP");
    EXPECT_EQ(g.CellOf(2, 3).control, grid::kDefaultCellControl);
    // This range lies wholly past the last row, so there is nothing to clip it to and the call
    // fails.
    EXPECT_FALSE(g.ApplyStyle({5, 0, 6, 1}, on));
    EXPECT_FALSE(g.SetValue(0, 9, L"x"));
    g.SetRowCount(2);  // styles of rows that fall out go with them
    g.SetRowCount(3);
    EXPECT_EQ(g.ValueOf(3, 2), L"");
}

TEST(CellGridTable, CoveredCellsAreOneCellAndMayNotOverlap)
{
    CellGrid g;
    MakeTwoHeaderGrid(g);
    g.SetColWidth(0, 20);
    g.SetDefaultColWidth(80);
    EXPECT_TRUE(g.CoverCells({0, 2, 1, 3}));
    EXPECT_FALSE(g.CoverCells({1, 3, 1, 4}));  // overlaps
    EXPECT_FALSE(g.CoverCells({2, 2, 2, 2}));  // one cell
    EXPECT_FALSE(g.CoverCells({2, 0, 4, 1}));  // past the last row
    // Asking for any covered cell gives the whole range, here through its bottom right cell.
    EXPECT_EQ(g.DisplayRange(1, 3), (CellRange{0, 2, 1, 3}));
    // Column 0 is 20 wide and the others 80, so column 2 starts at 20 + 80 = 100 and column 3 ends
    // at 100 + 160 = 260.
    EXPECT_EQ(g.CellRect(1, 3), (RectPx{100, 0, 260, 2 * grid::kDefaultRowHeightPx}));
    const auto hit = g.CellAt({250, 30});
    ASSERT_TRUE(hit);
    // The point lies in column 3 of row 1, but the hit names the top left cell of the covered
    // range, so a covered range has a single address.
    EXPECT_EQ(*hit, (std::pair{0, 2}));
    EXPECT_FALSE(g.CellAt({10000, 5}));
}

struct MergeCase {
    const char* name;
    // The mode switches merging for the whole grid, and the flags allow it for single cells by
    // direction. Both must agree before equal values merge.
    int mode;
    unsigned flags;
    const wchar_t* left;
    const wchar_t* right;
    bool merged;
};

TEST(CellGridTable, EqualNeighboursMergeOnlyWhenAskedAndEqual)
{
    const MergeCase cases[] = {
        {"equal, asked", 1, grid::merge::kHorizontal, L"呼び径", L"呼び径", true},
        {"mode off", 0, grid::merge::kHorizontal, L"呼び径", L"呼び径", false},
        {"different", 1, grid::merge::kHorizontal, L"呼び径", L"材質", false},
        {"vertical only", 1, grid::merge::kVertical, L"呼び径", L"呼び径", false},
        {"both empty", 1, grid::merge::kHorizontal, L"", L"", false},
    };
    for (const MergeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CellGrid g;
        MakeTwoHeaderGrid(g);
        g.SetMergeCellsMode(c.mode);
        CellStyle style;
        style.mergeCells = c.flags;
        g.ApplyStyle({0, 0, 1, 4}, style);
        g.SetValue(0, 2, c.left);
        g.SetValue(0, 3, c.right);
        // The range must match exactly, so a merge that also took in the empty cells beside the
        // two would count as a failure.
        EXPECT_EQ(g.DisplayRange(0, 3) == (CellRange{0, 2, 0, 3}), c.merged);
    }
}

TEST(CellGridTable, VerticalMergeRunsDownAColumn)
{
    CellGrid g;
    MakeTwoHeaderGrid(g);
    g.SetMergeCellsMode(1);
    CellStyle style;
    style.mergeCells = grid::merge::kVertical;
    g.ApplyStyle({2, 0, 3, 1}, style);
    g.SetValue(2, 0, L"継手");
    g.SetValue(3, 0, L"継手");
    EXPECT_EQ(g.DisplayRange(3, 0), (CellRange{2, 0, 3, 0}));
    // Cells (2, 1) and (3, 1) carry the same flag and are equally empty, yet they stay apart:
    // empty cells do not merge.
    EXPECT_EQ(g.DisplayRange(2, 1), (CellRange{2, 1, 2, 1}));
}

// A control that notes where it was asked to open and answers a choice.
class NotingControl : public grid::CellControl {
public:
    void OpenOver(CellGrid& grid, int row, int col, const RectPx& rect,
                  const grid::ResolvedCellStyle& style) override
    {
        opened.push_back({row, col});
        lastRect = rect;
        lastChoices = style.choiceList;
        // The value is stored while the control is being opened, as if a choice were made at once,
        // so one click is enough to test the whole path to the change hook.
        grid.StoreCellValue(row, col, L"SUS");
    }
    std::vector<std::pair<int, int>> opened;
    RectPx lastRect{};
    std::wstring lastChoices;
};

TEST(CellGridTable, ClicksOpenTheRegisteredControlOfEnabledDataCellsOnly)
{
    CellGrid g;
    MakeTwoHeaderGrid(g);
    g.SetDefaultColWidth(80);
    NotingControl combo;
    g.RegisterControl(101, &combo);
    std::vector<std::pair<int, int>> changed;
    g.SetChangeHook([&](int r, int c) { changed.push_back({r, c}); });
    CellStyle list;
    list.control = 101;
    list.choiceList = L"\r\nSGP\r\nSUS\r\n";
    // The style also covers the header rows and columns. Their clicks are therefore refused
    // because they are headers, not because they lack a control.
    g.ApplyStyle({0, 0, 3, 4}, list);
    // Only the enabled field is set, so cell (3, 3) still has control 101 and is refused for being
    // disabled.
    CellStyle off;
    off.enabled = false;
    g.ApplyStyle({3, 3, 3, 3}, off);

    // Columns are 80 wide and rows 20 high, so x = 170 falls in column 2 (160 to 240) and y = 50
    // in row 2 (40 to 60).
    EXPECT_TRUE(g.ClickAt({170, 50}));   // (2, 2)
    EXPECT_FALSE(g.ClickAt({250, 70}));  // (3, 3): disabled
    EXPECT_FALSE(g.ClickAt({10, 10}));   // a header
    EXPECT_FALSE(g.ClickAt({170, 30}));  // header row 1
    ASSERT_EQ(combo.opened.size(), 1u);
    EXPECT_EQ(combo.opened[0], (std::pair{2, 2}));
    EXPECT_EQ(combo.lastRect, (RectPx{160, 40, 240, 60}));
    EXPECT_EQ(combo.lastChoices, L"\r\nSGP\r\nSUS\r\n");
    EXPECT_EQ(g.ValueOf(2, 2), L"SUS");
    // StoreCellValue, called by the control, runs the change hook once. The refused clicks add
    // nothing.
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{2, 2}}));

    // Registering null takes the control away, and a click on the same enabled cell then finds
    // nothing to open.
    g.RegisterControl(101, nullptr);
    EXPECT_FALSE(g.ClickAt({170, 50}));
}

class CellGridWindowTest : public UiTest {};

TEST_F(CellGridWindowTest, TheResizeHookHearsTheNewSizeAndClicksReachTheControl)
{
    const WindowHandle parent = MakeTop(style::kPopup | style::kVisible, {0, 0, 400, 300});
    CellGrid g;
    ASSERT_TRUE(g.Create({L"", L"", style::kChild | style::kVisible, 0, {0, 0, 200, 100}, parent,
                          999, 0}));
    std::vector<SizePx> sizes;
    g.SetResizeHook([&](SizePx s) { sizes.push_back(s); });
    g.Handle().Place({0, 0, 300, 120}, false);
    ASSERT_FALSE(sizes.empty());
    // Only the last size is compared, so the hook may run more than once for one placement.
    EXPECT_EQ(sizes.back(), (SizePx{300, 120}));

    MakeTwoHeaderGrid(g);
    NotingControl combo;
    g.RegisterControl(101, &combo);
    CellStyle list;
    list.control = 101;
    g.ApplyStyle({2, 2, 2, 2}, list);
    // No column width is set here, so columns have the default 64 pixels. The point 133, 45 lies
    // in column 2 and row 2.
    Send(g.Handle(), msg::kLeftButtonDown, 0, MakeLParam(2 * 64 + 5, 45));
    EXPECT_EQ(combo.opened.size(), 1u);
}

// Returns the first text op with exactly this text, or null. The pointer leads into the recording
// of the canvas, so it must not be used after further drawing or after the canvas is gone.
const DrawOp* TextOp(const Canvas& canvas, std::wstring_view text)
{
    const auto& ops = canvas.Recording();
    const auto it = std::find_if(ops.begin(), ops.end(), [&](const DrawOp& op) {
        return op.kind == DrawOpKind::Text && op.text == text;
    });
    return it == ops.end() ? nullptr : &*it;
}

TEST(CellGridPaint, DrawsEachRangeOnceWithItsStyle)
{
    CellGrid g;
    MakeTwoHeaderGrid(g);
    g.SetDefaultColWidth(80);
    g.CoverCells({0, 2, 1, 3});
    g.SetValue(0, 2, L"呼び径");
    CellStyle turned;
    turned.value = L"継手";
    // The angle is in tenths of a degree, so 900 is a quarter turn. The grid passes it on as the
    // escapement of the font.
    turned.fontOrientation = 900;
    turned.fontWeight = kFontWeightBold;
    g.ApplyStyle({2, 0, 2, 0}, turned);
    CellStyle grey;
    grey.interior = Rgb{192, 192, 192};
    grey.enabled = false;
    grey.value = L"SGP";
    g.ApplyStyle({3, 4, 3, 4}, grey);

    Canvas canvas(400, 100);
    g.Paint(canvas);
    const DrawOp* title = TextOp(canvas, L"呼び径");
    ASSERT_NE(title, nullptr);
    // The title sits in a range of four cells. Painting cell by cell would draw it several times,
    // so exactly one op is allowed.
    EXPECT_EQ(std::count_if(canvas.Recording().begin(), canvas.Recording().end(),
                            [](const DrawOp& op) { return op.text == L"呼び径"; }),
              1);
    EXPECT_GE(title->rect.left, 160);  // within the covered range 160 … 320
    EXPECT_LE(title->rect.right, 320);
    const DrawOp* category = TextOp(canvas, L"継手");
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->font.spec.escapement, 900);
    EXPECT_EQ(category->font.spec.weight, kFontWeightBold);
    const DrawOp* material = TextOp(canvas, L"SGP");
    ASSERT_NE(material, nullptr);
    // The style gives no text colour. The grey comes from the cell being disabled.
    EXPECT_EQ(material->textRgb, classic_color::kGrayText);
    const bool greyFill = std::any_of(
        canvas.Recording().begin(), canvas.Recording().end(), [](const DrawOp& op) {
            // Cell (3, 4) starts after four columns of 80 and three rows of 20, at (320, 60).
            return op.kind == DrawOpKind::FillBox && op.rect == RectPx{320, 60, 400, 80} &&
                   op.brush.color == Rgb{192, 192, 192};
        });
    EXPECT_TRUE(greyFill);
}

TEST_F(CellGridWindowTest, PaintsOnTheCanvasOfThePaintMessage)
{
    const WindowHandle parent = MakeTop(style::kPopup | style::kVisible, {0, 0, 400, 300});
    CellGrid g;
    ASSERT_TRUE(g.Create({L"", L"", style::kChild | style::kVisible, 0, {0, 0, 300, 100}, parent,
                          999, 0}));
    g.SetRowCount(2);
    g.SetColCount(2);
    g.SetValue(0, 1, L"材質");
    Canvas canvas(300, 100);
    // The message carries the address of the canvas in its wParam, and the grid draws on that
    // canvas.
    Send(g.Handle(), msg::kPaint, WParamFromPointer(&canvas));
    EXPECT_NE(TextOp(canvas, L"材質"), nullptr);
}

TEST(CellGridChoices, AChoiceListSplitsAtItsLineBreaks)
{
    // The text before the leading line break is an empty first choice, while the break at the end
    // adds none. An empty string gives no choices at all, unlike a lone line break, which gives
    // one.
    EXPECT_EQ(grid::ChoicesOf(L"\r\nSGP\r\nSUS\r\n"),
              (std::vector<std::wstring>{L"", L"SGP", L"SUS"}));
    EXPECT_EQ(grid::ChoicesOf(L"\r\n"), (std::vector<std::wstring>{L""}));
    EXPECT_TRUE(grid::ChoicesOf(L"").empty());
}

TEST_F(CellGridWindowTest, TheComboCellOpensOverItsCellAndStoresTheSelection)
{
    const WindowHandle parent = MakeTop(style::kPopup | style::kVisible, {0, 0, 400, 300});
    CellGrid g;
    ASSERT_TRUE(g.Create({L"", L"", style::kChild | style::kVisible, 0, {0, 0, 400, 200}, parent,
                          999, 0}));
    MakeTwoHeaderGrid(g);
    g.SetDefaultColWidth(80);
    grid::ComboCell combo(g);
    ASSERT_TRUE(combo.CreateIn(101, style::kComboDropList));
    // CreateIn has registered the combo with the grid under its control id, so no separate
    // RegisterControl call is needed.
    EXPECT_EQ(g.ControlOf(101), &combo);
    EXPECT_FALSE(combo.Handle().IsVisible());
    CellStyle list;
    list.control = 101;
    list.choiceList = L"\r\nSGP\r\nSUS\r\n";
    list.value = L"SGP";
    // Both data rows get the same list and value, so the check on row 2 below can show that only
    // the opened cell changes.
    g.ApplyStyle({2, 2, 3, 2}, list);
    std::vector<std::pair<int, int>> changed;
    g.SetChangeHook([&](int r, int c) { changed.push_back({r, c}); });

    Send(g.Handle(), msg::kLeftButtonDown, 0, MakeLParam(170, 65));  // (3, 2)
    EXPECT_TRUE(combo.Handle().IsVisible());
    EXPECT_EQ(combo.Handle().PlacedRect().TopLeft(), (PointPx{160, 60}));
    EXPECT_EQ(combo.Count(), 3);
    // The list is split into an empty choice, SGP and SUS. The cell holds SGP, so index 1 is
    // selected on opening.
    EXPECT_EQ(combo.Selection(), 1);
    ASSERT_TRUE(g.CurrentCell());
    EXPECT_EQ(*g.CurrentCell(), (std::pair{3, 2}));

    combo.SetSelection(2);  // the user picks SUS
    // The choice is stored when this notification reaches the grid, with the control id and the
    // code in wParam and the window of the combo in lParam.
    Send(g.Handle(), msg::kCommand, MakeWParam(101, notify::kComboSelChange),
         combo.Handle().AsLParam());
    EXPECT_EQ(g.ValueOf(3, 2), L"SUS");
    EXPECT_EQ(g.ValueOf(2, 2), L"SGP");
    EXPECT_EQ(changed, (std::vector<std::pair<int, int>>{{3, 2}}));
    // Closing the list hides the combo again. The value was already stored by the selection
    // change.
    Send(g.Handle(), msg::kCommand, MakeWParam(101, notify::kComboCloseUp),
         combo.Handle().AsLParam());
    EXPECT_FALSE(combo.Handle().IsVisible());
}

}  // namespace
}  // namespace host::test
