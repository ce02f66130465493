// The linetype drop-downs: entries that own their icon and position, 18-pixel entries, the fills
// of a selected, deselected and focus-only redraw, icons destroyed with their entries, and a
// picture of a box holding the sample linetypes' icons.
#include "AddIn/WireMark/ui/icon_combo_boxes.h"

#include "AddIn/WireMark/linetypes/wire_linetype_table.h"
#include "AddIn/WireMark/tests/wire_mark_fixture.h"

#include "host/ui/canvas.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/framework.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

namespace {

constexpr int kBoxId = 41;
constexpr host::Rgb kSilver{192, 192, 192};
constexpr host::Rgb kWhite{255, 255, 255};
constexpr host::Rgb kGreen{0, 200, 0};
// No fill uses this colour, so a pixel that still has it was not painted.
constexpr host::Rgb kUntouched{1, 2, 3};

class Palette : public host::Window {
public:
    ~Palette() override = default;
};

class IconComboBoxesTest : public wiremark_test::WireMarkFixture {
protected:
    // The icons are counted after the palette exists, so the tests compare against this number and
    // are not disturbed by icons that were alive before.
    void SetUp() override
    {
        WireMarkFixture::SetUp();
        ASSERT_TRUE(palette.Create({.text = L"palette",
                                    .style = host::style::kPopup | host::style::kVisible,
                                    .rect = {0, 0, 200, 200}}));
        iconsBefore = host::LiveIconCount();
    }
    // The palette window goes first and the queue is then emptied, so that no message for it is
    // still pending when the base fixture is taken down.
    void TearDown() override
    {
        palette.Handle().Destroy();
        host::PumpUntilIdle();
        WireMarkFixture::TearDown();
    }
    // A drop list of the palette, owner-drawn with variable height and strings, bound to box.
    void Make(CSmallIconComboBox& box, int id = kBoxId)
    {
        // The control is created through a plain combo box and released from it, because box can
        // only take over a control that no other object is bound to. It finds the control by its
        // parent and id.
        host::ComboBox list;
        ASSERT_TRUE(list.Create(
            {.className = L"ComboBox",
             .style = host::style::kChild | host::style::kVisible | host::style::kComboDropList |
                      host::style::kComboOwnerDrawVariable | host::style::kComboHasStrings,
             .rect = {0, 0, 100, 120},
             .parent = palette.Handle(),
             .id = id}));
        (void)list.Unbind();
        ASSERT_TRUE(box.PreSubclassWindow(palette.Handle(), id));
    }
    static host::IconHandle GreenIcon()
    {
        return host::CreateIconFromImage(host::Bitmap(16, 16, {0, 200, 0, 255}));
    }
    // Sends one owner-draw request for row to box onto canvas.
    static void Draw(CSmallIconComboBox& box, host::Canvas& canvas, int row, unsigned action,
                     unsigned state, host::RectPx rect)
    {
        // The record lives on the stack and the message carries only its address, so it is valid
        // just for this direct call and could not be posted.
        host::DrawItemRecord item;
        item.itemId = row;
        item.action = action;
        item.state = state;
        item.canvas = &canvas;
        item.rect = rect;
        // The entry's own data travels with the request, as it does in a real owner-draw message,
        // so the box can reach the icon of the row being drawn.
        item.itemData = box.ItemData(row);
        host::Message m{
            box.Handle(), host::msg::kDrawItem, kBoxId, host::LParamFromPointer(&item), 0, {}};
        host::LResult result = 0;
        ASSERT_TRUE(box.OnReflected(m, result));
    }

    Palette palette;
    std::size_t iconsBefore = 0;
};

// An icon belongs to its entry from the moment it is added, and the live icon count shows when it
// is destroyed. The three ways out are covered in turn: deleting one entry, emptying the box and
// destroying the box.
TEST_F(IconComboBoxesTest, EntriesOwnTheirIconsAndGoWithThem)
{
    {
        // The inner scope ends the box before the last count, which makes its destruction part of
        // the test.
        CLargeIconComboBox box;
        Make(box);
        EXPECT_EQ(box.ItemHeight(-1), 18) << "the selection field";
        host::MeasureItemRecord measure;
        host::Message m{box.Handle(),
                        host::msg::kMeasureItem,
                        kBoxId,
                        host::LParamFromPointer(&measure),
                        0,
                        {}};
        host::LResult result = 0;
        EXPECT_TRUE(box.OnReflected(m, result));
        EXPECT_EQ(measure.itemHeightPx, 18);

        EXPECT_EQ(box.AddIconEntry(host::kNoIcon), -1);
        EXPECT_EQ(box.Count(), 0) << "a null icon adds no entry";
        // The answer 0 means success and is not the new position: three additions in a row all
        // give 0.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(box.AddIconEntry(GreenIcon()), 0);
        EXPECT_EQ(box.Count(), 3);
        EXPECT_TRUE(box.ItemText(0).empty());
        EXPECT_EQ(host::LiveIconCount(), iconsBefore + 3);
        // The answer is the number of entries left, so deleting one of three gives 2.
        EXPECT_EQ(box.DeleteString(1), 2);
        EXPECT_EQ(host::LiveIconCount(), iconsBefore + 2) << "the deleted entry's icon went";
        box.ResetContent();
        EXPECT_EQ(box.Count(), 0);
        EXPECT_EQ(host::LiveIconCount(), iconsBefore) << "emptying destroys every icon";
        // The box was just emptied, so it is filled again to leave its destruction two icons to
        // destroy.
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(box.AddIconEntry(GreenIcon()), 0);
    }
    EXPECT_EQ(host::LiveIconCount(), iconsBefore) << "the rest went with the box";
}

// The background depends on the action and the state together, while the icon is drawn in all four
// cases. With only the focus changing, the background must stay as it was, even for a selected
// entry.
TEST_F(IconComboBoxesTest, SelectedDeselectedAndFocusOnlyRedraws)
{
    CLargeIconComboBox box;
    Make(box);
    ASSERT_EQ(box.AddIconEntry(GreenIcon()), 0);
    struct Case {
        const char* what;
        unsigned action;
        unsigned state;
        host::Rgb background;
    };
    // These are the owner-draw action bits for a change of selection and of focus, used next to
    // kOwnerDrawEntire.
    constexpr unsigned kSelectionChanged = 0x2;
    constexpr unsigned kFocusChanged = 0x4;
    const Case cases[] = {
        {"drawn whole while selected: silver", host::kOwnerDrawEntire, host::kOwnerDrawSelected,
         kSilver},
        {"its selection drawn while selected: silver", kSelectionChanged, host::kOwnerDrawSelected,
         kSilver},
        {"losing the selection: white", kSelectionChanged, 0, kWhite},
        {"a focus change only: nothing filled", kFocusChanged, host::kOwnerDrawSelected,
         kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh canvas in the untouched colour for each case keeps the fill of one case from
        // showing up in the next.
        host::Canvas canvas(120, 20, kUntouched);
        Draw(box, canvas, 0, c.action, c.state, {0, 0, 120, 18});
        const host::Bitmap pixels = canvas.RenderToBitmap();
        // The two opposite corners of the 120 by 18 entry show that the whole rectangle was
        // filled, or left alone.
        EXPECT_EQ(pixels.ColorAt(0, 0), c.background);
        EXPECT_EQ(pixels.ColorAt(119, 17), c.background);
        EXPECT_EQ(pixels.ColorAt(1, 1), kGreen) << "the icon at the corner plus one";
        // The icon covers x 1 to 94 and y 1 to 16. A 16 pixel wide icon reaches x 94 only when
        // stretched, and x 95 and y 17 are the first pixels outside it.
        EXPECT_EQ(pixels.ColorAt(94, 16), kGreen) << "stretched to 94 by 16";
        EXPECT_EQ(pixels.ColorAt(95, 1), c.background);
        EXPECT_EQ(pixels.ColorAt(1, 17), c.background);
    }
}

TEST_F(IconComboBoxesTest, APictureOfTheLinetypeIcons)
{
    // The sample file has to be in place before the table is read from it.
    CopySample("WireTool.lin");
    ASSERT_EQ(wiremark::ReadWireLinetypes(), 0);
    const kxcomn::WireLinetypes& table = wiremark::WireLinetypeTable();
    CLargeIconComboBox box;
    Make(box);
    // Patterns and descriptions are read by the same index, so entry i of the box shows linetype i
    // of the table.
    for (std::size_t i = 0; i < table.patterns.size(); ++i) {
        // The sample has the size at which the box draws an icon, so nothing is stretched and the
        // single-pixel checks below can find dashes and gaps.
        host::Canvas sample(94, 16);
        wiremark::PaintLinetypeSample({0, 0, 94, 16}, sample, table.patterns[i],
                                      wiremark::DescriptionColour(table.descriptions[i]));
        ASSERT_EQ(box.AddIconEntry(host::CreateIconFromImage(sample.RenderToBitmap())), 0);
    }
    ASSERT_EQ(box.Count(), 5);
    ASSERT_EQ(box.SetSelection(3), 3);
    // The dropped list: each entry drawn whole, the selected one on silver.
    host::Canvas list(100, 18 * 5 + 2, kWhite);
    for (int row = 0; row < box.Count(); ++row)
        Draw(box, list, row, host::kOwnerDrawEntire, row == 3 ? host::kOwnerDrawSelected : 0,
             {0, row * 18, 100, row * 18 + 18});
    // The frame is drawn after the rows, because their fills start at the canvas edge and would
    // cover it.
    list.FrameBox(list.Bounds(), host::Brush{host::kBrushSolid, {0, 0, 0}});
    const auto png = Folder() / "linetype_combo.png";
    ASSERT_TRUE(list.SavePng(host::PathToText(png)));
    const host::Bitmap pixels = list.RenderToBitmap();
    // Row 3 covers y 54 to 71, and x 97 is to the right of the icon, which ends at 94, so this
    // pixel shows only the background.
    EXPECT_EQ(pixels.ColorAt(97, 3 * 18 + 9), kSilver) << "the selected entry's background";
    EXPECT_EQ(pixels.ColorAt(30, 0 * 18 + 1 + 8), (host::Rgb{0, 0, 0})) << "the solid line";
    EXPECT_EQ(pixels.ColorAt(1, 3 * 18 + 1 + 8), (host::Rgb{255, 0, 0})) << "the red dashes";
    EXPECT_EQ(pixels.ColorAt(3, 3 * 18 + 1 + 8), (host::Rgb{255, 255, 255})) << "their gap";
    EXPECT_EQ(pixels.ColorAt(1, 4 * 18 + 1 + 5), (host::Rgb{0, 0, 0})) << "the raceway's stroke";
}

}  // namespace
