// The grid's model: columns, rows, fixed columns and flags kept in range, and its window class.
#include "kxcomn/ui/grid/tests/grid_test_owner.h"

#include "host/ui/dialog.h"
#include "host/ui/font_object.h"

#include <stdexcept>

namespace kxcomn::testing {
namespace {

using VirtualGridModel = GridTest;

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
    column.SetMaxWidth(20);  // never below the minimum
    EXPECT_EQ(column.GetMaxWidth(), 30);
    column.SetVisible(false);
    EXPECT_EQ(column.GetVisibleWidth(), 0);
    EXPECT_EQ(column.GetWidth(), 30) << "hiding keeps the width for later";
}

TEST_F(VirtualGridModel, NavigationFlagsKeepTheMouseBitsTogether)
{
    struct Case { unsigned asked; unsigned kept; };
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

}  // namespace
}  // namespace kxcomn::testing
