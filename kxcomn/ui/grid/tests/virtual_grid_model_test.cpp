// The grid's model: columns, rows, fixed columns and flags kept in range, and its window class.
#include "kxcomn/ui/grid/tests/grid_test_owner.h"

#include "host/ui/dialog.h"
#include "host/ui/font_metrics.h"
#include "host/ui/font_object.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <typeinfo>

namespace kxcomn::testing {
namespace {

using VirtualGridModel = GridTest;

// GetColumn answers null for an index outside the list, here 0 on an empty grid, 1 after one
// column and -1, so it can serve as an existence check. GetAt on the list throws for the same
// mistake, and RemoveAt ignores it.
TEST_F(VirtualGridModel, AddColumnCountsFromZeroAndLookUpsOutsideAnswerNull)
{
    EXPECT_EQ(grid.GetColumn(0), nullptr) << "no columns yet";
    EXPECT_EQ(grid.AddColumn(L"寸法", 80, 1), 0);
    ASSERT_NE(grid.GetColumn(0), nullptr);
    EXPECT_EQ(grid.GetColumn(0)->GetCaption(), L"寸法");
    EXPECT_EQ(grid.GetColumn(0)->GetAlignment(), 1);
    EXPECT_EQ(grid.GetColumn(1), nullptr);
    EXPECT_EQ(grid.GetColumn(-1), nullptr);
    EXPECT_EQ(grid.AddColumn(L"値", 50, 0), 1);
    EXPECT_THROW(grid.GetColumns().GetAt(2), std::invalid_argument);
    grid.GetColumns().RemoveAt(9);  // outside the list: nothing happens
    EXPECT_EQ(grid.GetColumnCount(), 2);
}

TEST_F(VirtualGridModel, RowCountsAreClampedAndTheFocusRowFollows)
{
    MakeGrid();
    grid.AddColumn(L"A", 60, 0);
    grid.AddColumn(L"B", 60, 0);
    struct Case { int start; int focusRow; int count; int rows; int focusAfter; };
    const Case cases[] = {
        {0, 0, -5, 0, 0},   // a negative count is no rows
        {10, 7, 3, 3, 2},   // the focus row moves up to the last row left
        {10, 4, 8, 8, 4},   // a focus row still inside stays
        {10, 9, 0, 0, 0},   // an empty grid keeps row 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // The rows have to exist before the focus can stand on one, so the start count is set
        // first, and the assertion confirms the focus before the count under test is applied. Of
        // 10 rows with the focus on 7, a count of 3 leaves rows 0 to 2 and the focus on 2.
        grid.SetRowCount(c.start);
        grid.SetFocusCellAt({1, c.focusRow}, true, false);
        ASSERT_EQ(grid.GetFocusCell().row, c.focusRow);
        grid.SetRowCount(c.count);
        EXPECT_EQ(grid.GetRowCount(), c.rows);
        EXPECT_EQ(grid.GetFocusCell().row, c.focusAfter);
    }
}

TEST_F(VirtualGridModel, TheFixedCountStaysBelowTheColumnCount)
{
    for (const wchar_t* caption : {L"A", L"B", L"C"})
        grid.AddColumn(caption, 40, 0);
    struct Case { int asked; int kept; };
    // At least one column stays free: with three columns, 5 becomes 2 and -1 becomes 0. The last
    // case leaves the count at 2 for the removal below, after which two columns allow 1 at most.
    for (const Case c : {Case{5, 2}, Case{1, 1}, Case{-1, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.asked);
        grid.SetFixedColumnCount(c.asked);
        EXPECT_EQ(grid.GetFixedColumnCount(), c.kept);
    }
    grid.GetColumns().RemoveAt(2);
    EXPECT_EQ(grid.GetFixedColumnCount(), 1) << "a removed column takes the fixed count along";
}

TEST_F(VirtualGridModel, ColumnWidthsStayInsideTheirLimits)
{
    grid.AddColumn(L"A", 20000, 0);
    CGridColumn& column = *grid.GetColumn(0);
    EXPECT_EQ(column.GetWidth(), kGridColumnMaxWidth);
    column.SetMinWidth(30);
    column.SetWidth(5);
    EXPECT_EQ(column.GetWidth(), 30);
    // The minimum wins over a smaller maximum: 20 is raised to 30, so the two limits do not cross
    // and the width of 30 stays inside both.
    column.SetMaxWidth(20);  // never below the minimum
    EXPECT_EQ(column.GetMaxWidth(), 30);
    column.SetVisible(false);
    EXPECT_EQ(column.GetVisibleWidth(), 0);
    EXPECT_EQ(column.GetWidth(), 30) << "hiding keeps the width for later";
}

TEST_F(VirtualGridModel, NavigationFlagsKeepTheMouseBitsTogether)
{
    struct Case { unsigned asked; unsigned kept; };
    // Bit 0x10 brings 0x08 with it, so 0x10 is kept as 0x18 and 0x30 as 0x38. It does not work the
    // other way: 0x2B holds 0x08 without 0x10 and comes back unchanged.
    const Case cases[] = {{0x10, 0x18}, {0x30, 0x38}, {0x20, 0x20}, {0x2B, 0x2B}, {0x01, 0x01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        grid.SetNavigationFlags(c.asked);
        EXPECT_EQ(grid.GetNavigationFlags(), c.kept);
    }
}

TEST_F(VirtualGridModel, TheWindowClassesAreRegisteredOnceByName)
{
    EXPECT_TRUE(host::FindWindowClass(L"CVirtualGridCtrl"));
    EXPECT_TRUE(host::FindWindowClass(L"CJCOMBOX_TITTILETIP"));
    CVirtualGridCtrl second;  // the class exists already: no failure
    EXPECT_TRUE(host::FindWindowClass(L"CVirtualGridCtrl"));
}

// A dialog whose template holds a control of the grid's class, bound to the grid at start.
class GridDialog : public host::Dialog {
public:
    explicit GridDialog(host::DialogTemplate dialogTemplate) : host::Dialog(std::move(dialogTemplate)) {}
    bool OnInit() override
    {
        // The id has to match the item in the test's template. The result is kept in a member for
        // the test to read, because what OnInit returns is the base's answer and says nothing
        // about the binding.
        bound = grid.Bind(Item(1001));
        return host::Dialog::OnInit();
    }
    CVirtualGridCtrl grid;
    bool bound = false;
};

TEST_F(VirtualGridModel, AGridOnADialogTemplateTakesTheClientEdgeAndTheDialogFont)
{
    host::DialogTemplate dialogTemplate;
    dialogTemplate.caption = L"寸法";
    dialogTemplate.fontFace = L"MS UI Gothic";
    dialogTemplate.fontPt = 9;
    dialogTemplate.style = host::style::kPopup | host::style::kCaption;
    dialogTemplate.rectDlu = {0, 0, 200, 100};
    // The item names the grid's window class, so the control comes from the template and the grid
    // object only binds to it afterwards.
    dialogTemplate.items = {{1001, L"CVirtualGridCtrl", L"", {5, 5, 195, 95}, 0, 0}};
    GridDialog dialog(dialogTemplate);
    ASSERT_TRUE(dialog.CreateModeless());
    ASSERT_TRUE(dialog.bound);
    const host::WindowHandle control = dialog.Item(1001);
    EXPECT_EQ(control.ClassName(), L"CVirtualGridCtrl");
    EXPECT_NE(control.ExStyle() & host::style::kExClientEdge, 0u);
    const host::FontSpec* dialogFont = host::FontObjectSpec(host::WindowFont(dialog.Handle()));
    ASSERT_NE(dialogFont, nullptr);
    EXPECT_EQ(dialog.grid.GetGridFont(), *dialogFont);
    EXPECT_EQ(dialog.grid.GetFixed().GetFont(), *dialogFont);
}

// The owner's focus, selection and origin setters, each step from the state the one before
// left: a grid of about 5 visible rows of 30 and 3 of its 4 columns of 100 pixels.
TEST_F(VirtualGridModel, TheFocusAndOriginSettersMoveAndScrollAsTheOwnerAsks)
{
    MakeGrid(300, 17 + 5 * 17);
    for (const wchar_t* caption : {L"A", L"B", L"C", L"D"})
        grid.AddColumn(caption, 100, 0);
    grid.SetRowCount(30);
    // The rows wholly shown below the header, above the horizontal bar the columns need.
    const int page = grid.GetGridHeight() / 17;
    // The bar's height decides how many of the five rows are left, so the expected origins below
    // are written in terms of page. With at least three rows, the move from row 29 to 28 stays in
    // view and must not scroll.
    ASSERT_GE(page, 3);
    struct Step {
        const char* name;
        std::function<void()> act;
        GridCell focus;
        bool selected;
        int topRow, leftColumn;
        bool focusShown;
    };
    // SetFocusRow brings the row in at the bottom of the page: for row 20 the top row is 20 - page
    // + 1 = 21 - page, and for 99, cut to 29, it is 30 - page. That later step also brings back
    // column 3, which the origin step had scrolled out. The steps cannot be reordered, since each
    // expects the focus, selection and origin left by those before it.
    const Step steps[] = {
        {"a row below the page: scrolled up to the last visible row",
         [&] { grid.SetFocusRow(20); },
         {0, 20},
         false,
         21 - page,
         0,
         true},
        {"a column right of the grid: scrolled in from the right",
         [&] { grid.SetFocusColumn(3); },
         {3, 20},
         false,
         21 - page,
         1,
         true},
        {"the focus cell selected where it is",
         [&] { grid.SetFocusSelected(true); },
         {3, 20},
         true,
         21 - page,
         1,
         true},
        {"the origin moves the view, not the focus",
         [&] { grid.SetVisibleOrigin(0, 2); },
         {3, 20},
         true,
         2,
         0,
         false},
        {"a row outside the rows is the last row",
         [&] { grid.SetFocusRow(99); },
         {3, 29},
         true,
         30 - page,
         1,
         true},
        {"deselected", [&] { grid.SetFocusSelected(false); }, {3, 29}, false, 30 - page, 1, true},
        {"always selected selects it at once",
         [&] { grid.SetAlwaysSelected(true); },
         {3, 29},
         true,
         30 - page,
         1,
         true},
        {"and keeps it selected through a move that asks for none",
         [&] {
             grid.SetFocusCell({2, 28}, false, true);
         },
         {2, 28},
         true,
         30 - page,
         1,
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(grid.GetFocusCell(), step.focus);
        EXPECT_EQ(grid.GetFocusSelected(), step.selected);
        EXPECT_EQ(grid.GetTopRow(), step.topRow);
        EXPECT_EQ(grid.GetFirstVisibleColumnIndex(), step.leftColumn);
        // Cell and row visibility share one expected value because they do not part in these
        // steps: only the origin step hides the focus, and it hides row 20 and column 3 at once.
        EXPECT_EQ(grid.IsCellVisible(step.focus, false), step.focusShown);
        EXPECT_EQ(grid.IsRowVisible(step.focus.row), step.focusShown);
    }

    // Cell select off is row select; on again leaves row select to its own setter.
    grid.SetAllowSelect(false);
    EXPECT_FALSE(grid.GetAllowSelect());
    EXPECT_TRUE(grid.GetRowSelect());
    // Visible here means that the focus box is drawn, not that the cell is scrolled into view: (2,
    // 28) is still on the page.
    EXPECT_FALSE(grid.IsFocusVisible());
    grid.SetAllowSelect(true);
    EXPECT_TRUE(grid.IsFocusVisible());
}

TEST_F(VirtualGridModel, AutoHeightsFollowTheGridFontThroughUpdateFonts)
{
    MakeGrid();
    grid.AddColumn(L"A", 100, 0);
    grid.AddColumn(L"B", 100, 0);
    grid.SetRowCount(4);
    // One fixed column keeps the extra pixel for horizontal lines out of the row height, so text
    // height + 2 is the whole of it until the count goes back to 0.
    grid.SetFixedColumnCount(1);
    const auto lineHeight = [](const host::FontSpec& spec) {
        // Measured from the font specification apart from the grid, so the grid's heights are
        // checked against an independent value.
        return host::MeasureFont(host::Font{spec}).heightPx;
    };
    grid.GetRows().SetAutoHeight(true);
    grid.GetHeader().SetAutoHeight(true);
    const host::FontSpec first = grid.GetGridFont();
    EXPECT_EQ(grid.GetRowHeight(), lineHeight(first) + 2) << "the text and its top indent";
    EXPECT_EQ(grid.GetHeader().GetSectionHeight(), lineHeight(first) + 4 + 1)
        << "the text, its margin and one for a header of its own colour";

    struct Case {
        const char* name;
        int tenthsOfPoint;
        bool fixedKeepsItsFont;
    };
    const Case cases[] = {
        {"a larger font", 180, false},
        {"a smaller one, the fixed columns' own font kept", 80, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fixedKeepsItsFont)
            grid.GetFixed().ClearGridFont();
        // Taken after the fixed columns are cut loose and before the new font arrives. In the
        // second round it is the 18-point font of the first, which the fixed columns then keep
        // while the grid goes to 8 points.
        const host::FontSpec fixedBefore = grid.GetFixed().GetFont();
        host::FontObject font;
        font.CreatePointFont(c.tenthsOfPoint, L"MS UI Gothic");
        // Only the window's font is changed and no height is set. The rows and the header have to
        // follow from that alone, at text height + 2 and text height + 5.
        host::SetWindowFont(grid.Handle(), font.Handle());
        const host::FontSpec now = grid.GetGridFont();
        EXPECT_EQ(now, *host::FontObjectSpec(font.Handle()));
        EXPECT_EQ(grid.GetRowHeight(), lineHeight(now) + 2);
        EXPECT_EQ(grid.GetHeader().GetSectionHeight(), lineHeight(now) + 5);
        EXPECT_EQ(grid.GetFixed().GetFont(), c.fixedKeepsItsFont ? fixedBefore : now);
    }
    // Check boxes taller than a small font's text make the rows taller: 16, and one for the
    // horizontal lines without fixed columns.
    grid.SetFixedColumnCount(0);
    grid.SetCheckBoxes(true);
    EXPECT_EQ(grid.GetRowHeight(), std::max(lineHeight(grid.GetGridFont()) + 2, 17));
    grid.GetRows().SetAutoHeight(false);
    grid.SetRowHeight(30);
    EXPECT_EQ(grid.GetRowHeight(), 30) << "without auto height the height given";
}

TEST_F(VirtualGridModel, ColoursClassesLeavesAndTheResetMessageAreTheOwnersToChoose)
{
    MakeGrid();
    grid.AddColumn(L"A", 60, 0);
    grid.AddColumn(L"B", 60, 0);
    grid.AddColumn(L"C", 60, 0);
    grid.SetRowCount(3);
    // Colours: the fixed columns follow the grid colour only while asked to.
    constexpr host::Rgb red{255, 0, 0};
    grid.GetFixed().SetColor(red);
    grid.UpdateColors();
    EXPECT_EQ(grid.GetFixed().GetColor(), red);
    grid.GetFixed().SetGridColor(true);
    EXPECT_EQ(grid.GetFixed().GetColor(), grid.GetGridColor());
    grid.UpdateColors();
    EXPECT_TRUE(grid.GetFixed().GetGridColor());

    EXPECT_EQ(grid.GetColumnClass(), typeid(CGridColumn));

    // The first leaf of a section over two columns, and of a leaf.
    CGridHeaderSections sections(nullptr, nullptr);
    CGridHeaderSection& spanning = sections.Add();
    spanning.GetSections().Add();
    spanning.GetSections().Add();
    sections.Add();
    grid.GetHeader().SetSections(sections);
    const CGridHeaderSections& laid = grid.GetHeader().GetSections();
    // The three leaves take columns 0, 1 and 2 from left to right. A section with children answers
    // with the column of its first leaf, a leaf with its own.
    EXPECT_EQ(grid.GetFirstLeafColumn(laid.GetAt(0)), 0);
    EXPECT_EQ(grid.GetFirstLeafColumn(laid.GetAt(0).GetSections().GetAt(1)), 1);
    EXPECT_EQ(grid.GetFirstLeafColumn(laid.GetAt(1)), 2);

    // The reset message closes an open editor, writing its text, only while asked to.
    grid.SetAllowEdit(true);
    struct Case {
        bool closes;
        int textsWritten;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.closes);
        // Emptied in each round, so the count covers this round only: no text while closing is
        // off, one once it is on.
        owner.setTexts.clear();
        grid.SetResetClosesEdit(c.closes);
        grid.ShowEdit(true);
        ASSERT_TRUE(grid.IsEditing());
        host::Send(grid.Handle(), host::msg::kUser);
        EXPECT_EQ(static_cast<int>(owner.setTexts.size()), c.textsWritten);
    }
}

}  // namespace
}  // namespace kxcomn::testing
