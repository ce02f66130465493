// The colour-index combo box: its rows, selection by colour index, and the swatches it draws
// itself.
#include "host/ui/color_combo_box.h"

#include "host/ui/aci_colors.h"
#include "host/ui/canvas.h"
#include "host/ui/tests/controls_test_support.h"

namespace host::test {
namespace {

using ColorComboBoxTest = ControlsTest;

constexpr Rgb kBlack{0, 0, 0};

// Counts the draw requests logged for one window. The log keeps growing, so a caller that wants
// the count for one paint must clear it first.
std::size_t DrawItemsTo(WindowHandle window)
{
    std::size_t count = 0;
    for (const LoggedMessage& m : MessageLog())
        count += m.window == window && m.id == msg::kDrawItem ? 1 : 0;
    return count;
}

TEST_F(ColorComboBoxTest, OffersByLayerByBlockAndEveryIndexColourInOrder)
{
    ColorComboBox combo;
    ASSERT_TRUE(combo.Create(m_parent, 20, {10, 10, 160, 200}));
    // The mask leaves only the bits that tell the combo kinds apart, so other style bits do not
    // disturb the comparison.
    EXPECT_EQ((combo.Handle().Style() & style::kComboTypeMask), style::kComboDropList);
    EXPECT_TRUE(combo.IsOwnerDrawn());
    // ByLayer, ByBlock and the colours 1 to 255 make 257 rows.
    ASSERT_EQ(combo.Count(), 257);
    struct Row {
        int row;
        int colorIndex;
        const wchar_t* name;
    };
    // ByLayer comes first although its index is the highest, so every later row holds the colour
    // index one below its row number: row 8 is colour 7, row 256 is colour 255.
    const Row rows[] = {
        {0, 256, L"ByLayer"}, {1, 0, L"ByBlock"}, {2, 1, L"Red"},
        {8, 7, L"White"},     {9, 8, L"Color 8"}, {256, 255, L"Color 255"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(combo.ItemData(r.row), r.colorIndex);
        EXPECT_EQ(combo.ItemText(r.row), r.name);
    }
    // Filling the box selects nothing, and -1 stands for no selection.
    EXPECT_EQ(combo.SelectedColorIndex(), -1);

    combo.FillColors();  // filling again replaces, never appends
    EXPECT_EQ(combo.Count(), 257);
}

TEST_F(ColorComboBoxTest, SelectsByColourIndexAndRefusesIndexesItDoesNotOffer)
{
    ColorComboBox combo;
    ASSERT_TRUE(combo.Create(m_parent, 20, {10, 10, 160, 200}));
    struct Case {
        int asked;
        bool offered;
        int selectedAfter;
    };
    // The order matters, since one box is used throughout: after 255 is selected, the refused 257
    // and -1 must both leave it in place. The last case selects 1, which the text check after the
    // loop relies on.
    const Case cases[] = {
        {3, true, 3},      {256, true, 256}, {0, true, 0}, {255, true, 255},
        {257, false, 255}, {-1, false, 255}, {1, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(combo.SelectColorIndex(c.asked), c.offered);
        EXPECT_EQ(combo.SelectedColorIndex(), c.selectedAfter);
    }
    EXPECT_EQ(combo.Handle().Text(), L"Red");
}

TEST_F(ColorComboBoxTest, UserPickByNameNotifiesTheParent)
{
    ColorComboBox combo;
    ASSERT_TRUE(combo.Create(m_parent, 21, {10, 10, 160, 200}));
    // The message carries only a pointer to this value, so it has to live until Send returns. A
    // string picks the row by its text, here colour 6 in row 7.
    const UserValue pick = std::wstring(L"Magenta");
    EXPECT_EQ(Send(combo.Handle(), msg::kUserSelect, 0, LParamFromPointer(&pick)), 1);
    EXPECT_EQ(combo.SelectedColorIndex(), 6);
    EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{21, notify::kComboSelChange}}));
}

TEST_F(ColorComboBoxTest, DrawsSwatchesItselfInTheFieldAndTheDroppedList)
{
    ColorComboBox combo;
    ASSERT_TRUE(combo.Create(m_parent, 22, {0, 0, 150, 200}));
    struct Case {
        int colorIndex;
        Rgb inside;  // the middle of the field's swatch
    };
    const Case cases[] = {
        {1, AciToRgb(1)}, {5, AciToRgb(5)}, {256, classic_color::kWindow},  // ByLayer: an empty box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colorIndex);
        // Drops what creation and earlier cases logged, so the count below covers this selection
        // and paint alone.
        MessageLog().clear();
        ASSERT_TRUE(combo.SelectColorIndex(c.colorIndex));
        const RectPx client = combo.Handle().ClientRect();
        Canvas canvas(client.Width(), client.Height());
        Send(combo.Handle(), msg::kPaint, WParamFromPointer(&canvas));
        const Bitmap picture = canvas.RenderToBitmap();
        EXPECT_EQ(picture.ColorAt(10, 10), c.inside);
        EXPECT_EQ(picture.ColorAt(4, 10), kBlack) << "the swatch's frame";
        EXPECT_EQ(DrawItemsTo(m_parent), 0u) << "the combo draws its own items";
    }

    // Dropped: rows of 16 pixels below the 22-pixel field; row 2 is Red, row 3 Yellow.
    combo.ShowDropDown(true);
    // Measured again after dropping, because the window grows to take in the list and the earlier
    // canvas size would cut the rows off.
    const RectPx client = combo.Handle().ClientRect();
    Canvas canvas(client.Width(), client.Height());
    Send(combo.Handle(), msg::kPaint, WParamFromPointer(&canvas));
    const Bitmap picture = canvas.RenderToBitmap();
    // The sampled y is the middle of a row: the rows start at 24, so row 2 is read at 24 + 32 + 8
    // = 64 and row 3 at 80.
    EXPECT_EQ(picture.ColorAt(10, 24 + 2 * 16 + 8), AciToRgb(1));
    EXPECT_EQ(picture.ColorAt(10, 24 + 3 * 16 + 8), AciToRgb(2));
    // Row 0 is the selected one because the last case of the loop above chose 256.
    EXPECT_EQ(picture.ColorAt(10, 24 + 0 * 16 + 8), (Rgb{0, 0, 128}))
        << "ByLayer, selected: its empty box shows the selection";
    EXPECT_EQ(picture.ColorAt(10, 24 + 1 * 16 + 8), classic_color::kWindow) << "ByBlock";
}

}  // namespace
}  // namespace host::test
