// The multi-column combo box: rows filled column by column, look-ups over the columns, the grid
// style's cells with the 50-pixel first column, and the title tip window.
#include "kxcomn/ui/j_combo_box.h"

#include "host/ui/canvas.h"
#include "host/ui/font_metrics.h"
#include "host/ui/framework.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kxcomn::test {
namespace {

// Runs the multi-column combo box on a real owner-drawn combo box window, which the fixture
// creates first and then binds to the control object. Every test starts with an empty box of two
// columns in the grid style. Rows are built by adding a text to column 0, which makes the item,
// and then one to column 1, which only completes it, so the order of the calls matters. Drawing is
// checked by calling the draw method on a recording canvas and collecting the etched frames, one
// for each cell.
class ComboOwner : public host::Window {
public:
    ~ComboOwner() override = default;
};

class JComboBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.Create({.text = L"sizes",
                                  .style = host::style::kPopup | host::style::kVisible,
                                  .rect = {0, 0, 300, 300}}));
        // The window starts with the topmost extended style, which must be gone once the box is
        // bound and formatted; the first test checks this.
        const host::WindowHandle w = host::NewWindow(
            {L"ComboBox",
             L"",
             host::style::kChild | host::style::kVisible | host::style::kComboDropList |
                 host::style::kComboOwnerDrawFixed | host::style::kComboHasStrings,
             host::style::kExTopmost,
             {10, 10, 210, 200},
             owner.Handle(),
             3});
        ASSERT_TRUE(combo.Bind(w));
        // The first argument is the number of columns in use. It limits the look-ups as well as
        // the drawing.
        combo.FormatList(2, 0, 0, kJComboGridStyle, 0);
    }
    void TearDown() override
    {
        // The combo box window is a child of the owner and goes with it, so the box needs no call
        // of its own.
        owner.Handle().Destroy();
        host::PumpUntilIdle();
    }
    void AddRow(const std::wstring& size, const std::wstring& note)
    {
        // Column 0 must come first: it makes the row that the text for column 1 is then stored in.
        combo.AddItem(size, 0);
        combo.AddItem(note, 1);
    }
    // The etched cells drawn for a row.
    std::vector<host::RectPx> Cells(int row, int width = 200)
    {
        host::Canvas canvas(width, 40);
        combo.OnDrawThisText(canvas, {0, 0, width, 40}, row);
        std::vector<host::RectPx> cells;
        for (const host::DrawOp& op : canvas.Recording())
            if (op.kind == host::DrawOpKind::EdgeFrame)
                cells.push_back(op.rect);
        return cells;
    }

    ComboOwner owner;
    CJComboBox combo;
};

TEST_F(JComboBoxTest, RowsAreFilledColumnByColumn)
{
    EXPECT_EQ(combo.Handle().ExStyle() & host::style::kExTopmost, 0u);
    EXPECT_EQ(combo.AddItem(L"100A", 0), 0);
    EXPECT_EQ(combo.AddItem(L"main", 1), 0) << "column 1 adds no item of the box";
    EXPECT_EQ(combo.AddItem(L"150A", 0), 1);
    combo.AddItem(L"branch", 1);
    EXPECT_EQ(combo.Count(), 2);
    std::wstring text;
    // The result is the length of the text, 6 for "branch". The row comes first and the column
    // last.
    EXPECT_EQ(combo.GetLBText(1, text, 1), 6);
    EXPECT_EQ(text, L"branch");
    EXPECT_THROW(combo.GetLBText(2, text, 0), std::invalid_argument);
    EXPECT_EQ(combo.GetItemDataString(0, 1), L"main");
    // A bad row gives an empty text here, whereas GetLBText throws for one.
    EXPECT_EQ(combo.GetItemDataString(-1, 0), L"");
    // Expects the wider of the two texts in column 0; the notes in column 1 are left out.
    // Measuring both keeps the check independent of the font's actual widths.
    EXPECT_EQ(combo.WidestText(), host::MeasureTextWidth(host::Font{}, L"100A") >
                                          host::MeasureTextWidth(host::Font{}, L"150A")
                                      ? host::MeasureTextWidth(host::Font{}, L"100A")
                                      : host::MeasureTextWidth(host::Font{}, L"150A"));
    combo.ResetContent(2, 0, 0, kJComboGridStyle, 0);
    EXPECT_EQ(combo.WidestText(), 0);
    EXPECT_EQ(combo.Count(), 0);
    // Row 0 had a text in column 1 before the reset, so this shows that the further columns are
    // emptied along with the box.
    EXPECT_THROW(combo.GetLBText(0, text, 1), std::invalid_argument);
}

TEST_F(JComboBoxTest, SelectStringLooksInEveryUsedColumn)
{
    AddRow(L"100A", L"main");
    AddRow(L"150A", L"branch");
    AddRow(L"branch", L"x");
    EXPECT_EQ(combo.SelectString(L"main"), 0) << "found only in column 1";
    // Column 0 is searched through all rows before column 1. Row 1 has "branch" in column 1, yet
    // row 2 wins because it has it in column 0.
    EXPECT_EQ(combo.SelectString(L"branch"), 2) << "column 0 is tried first";
    // With 1 as the second argument only row 1 matches: "branch" is found there in column 1, and
    // "main", which is in row 0, is not found.
    EXPECT_EQ(combo.SelectString(L"branch", 1), 1);
    EXPECT_EQ(combo.SelectString(L"main", 1), -1);
    EXPECT_EQ(combo.SelectString(L"Main"), -1) << "case counts";
    // Formatting again with one column keeps the rows, so "main" is still stored but no longer
    // searched, and row 2 can still be selected.
    combo.FormatList(1, 0, 0, kJComboGridStyle, 0);
    EXPECT_EQ(combo.SelectString(L"main"), -1) << "only the columns in use";
    EXPECT_EQ(combo.SetCurSel(2), 2);
    EXPECT_EQ(combo.RememberedRow(), 2);
}

TEST_F(JComboBoxTest, TheGridStylesFirstColumnIsCappedAt50Pixels)
{
    AddRow(L"A", L"a note");
    const int narrow = host::MeasureTextWidth(host::Font{}, L"A");
    ASSERT_LT(narrow, 50);
    std::vector<host::RectPx> cells = Cells(0);
    ASSERT_EQ(cells.size(), 2u);
    // The cells start one pixel in and end one pixel before the right edge, at 199 of 200. The
    // first is as wide as the widest text of its column, and the second takes the rest.
    EXPECT_EQ(cells[0], (host::RectPx{1, 0, 1 + narrow, 40}));
    EXPECT_EQ(cells[1], (host::RectPx{1 + narrow, 0, 199, 40})) << "the last reaches the right";

    AddRow(L"a much wider first column text", L"b");
    // Row 0 still holds the short "A", but its first cell grows too: the width comes from the
    // widest text in the column, not from the row being drawn.
    cells = Cells(0);
    EXPECT_EQ(cells[0].Width(), 50) << "the cap";
    host::MeasureItemRecord measure;
    measure.itemHeightPx = 13;
    combo.MeasureItem(measure);
    EXPECT_EQ(measure.itemHeightPx, 40);
    combo.FormatList(2, 0, 0, 0, 0);
    // The call before overwrote the height with 40, so it is set back to 13 to show that style 0
    // leaves it unchanged.
    measure.itemHeightPx = 13;
    combo.MeasureItem(measure);
    EXPECT_EQ(measure.itemHeightPx, 13) << "the plain style keeps the height";
}

TEST_F(JComboBoxTest, TheTitleTipShowsATextThatDoesNotFitWithoutActivation)
{
    const CTitleTip& tip = combo.TitleTip();
    ASSERT_TRUE(tip.Handle().Exists());
    EXPECT_EQ(tip.Handle().ClassName(), kTitleTipClass);
    EXPECT_NE(tip.Handle().ExStyle() & host::style::kExToolWindow, 0u);
    EXPECT_FALSE(tip.Handle().IsVisible());
    const auto cls = host::FindWindowClass(kTitleTipClass);
    ASSERT_TRUE(cls);
    EXPECT_EQ(cls->background, host::classic_color::kInfoBack);

    // The box takes the focus first, so that the check after Show can tell whether the tip took it
    // away.
    combo.Handle().TakeFocus();
    // Show displays nothing without this permission. The last part of the test withdraws it and
    // repeats the same call.
    combo.TitleTip().SetShowPermission(true);
    combo.TitleTip().Show({0, 0, 40, 20}, L"a text far too long for forty pixels", 0);
    EXPECT_TRUE(tip.Handle().IsVisible());
    EXPECT_EQ(host::FocusedWindow(), combo.Handle()) << "shown without activation";
    // The tip appends two spaces to the text it was given.
    EXPECT_EQ(tip.ShownText(), L"a text far too long for forty pixels  ");
    // The tip's place is compared in screen coordinates. Its top lies at 24 in the box's own
    // coordinates, below the cell that ends at 20.
    EXPECT_EQ(tip.Handle().ScreenRect().top, combo.Handle().ToScreen({0, 24}).y);
    combo.TitleTip().Show({0, 0, 200, 20}, L"ok", 0);
    EXPECT_FALSE(tip.Handle().IsVisible()) << "a text that fits hides the tip";

    combo.TitleTip().SetShowPermission(false);
    combo.TitleTip().Show({0, 0, 40, 20}, L"a text far too long for forty pixels", 0);
    EXPECT_FALSE(tip.Handle().IsVisible());
}

}  // namespace
}  // namespace kxcomn::test
