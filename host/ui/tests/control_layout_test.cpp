// A dialog laid out again at run time as a dialog that shows one of its control groups does it:
// a group hidden, another moved up, the buttons moved to a row and the dialog made lower, with
// every control still shown inside the new height.
#include "host/ui/control_layout.h"

#include "host/ui/canvas.h"
#include "host/ui/dialog.h"
#include "host/ui/tests/controls_test_support.h"
#include "host/ui/window_render.h"

#include <array>

namespace host::test {
namespace {

constexpr int kUpperBox = 10;
constexpr int kUpperEdit = 11;
constexpr int kLowerBox = 20;
constexpr int kLowerEdit = 21;
// No control carries this id, so it can stand in a list of ids to show that a missing control is
// passed over and left out of the count.
constexpr int kMissing = 99;

// The rectangles are left, top, right, bottom in dialog units. Both lower controls sit 58 units
// below their upper counterparts (60 - 2 for the boxes, 72 - 14 for the edits), so a single shift
// puts the whole lower group where the upper one was. Both buttons share the top 140 and the
// bottom 154, so they form one row.
DialogTemplate TwoGroups()
{
    return {.id = 600,
            .caption = L"Groups",
            .style = style::kPopup | style::kCaption | style::kSysMenu,
            .rectDlu = {0, 0, 160, 160},
            .items = {
                {kUpperBox, L"Button", L"Upper", {4, 2, 156, 40}, style::kButtonGroupBox},
                {kUpperEdit, L"Edit", L"1.0", {10, 14, 60, 26}, style::kBorder},
                {kLowerBox, L"Button", L"Lower", {4, 60, 156, 98}, style::kButtonGroupBox},
                {kLowerEdit, L"Edit", L"2.0", {10, 72, 60, 84}, style::kBorder},
                {kIdOk, L"Button", L"OK", {60, 140, 104, 154}, style::kButtonDefaultPush},
                {kIdCancel, L"Button", L"Cancel", {108, 140, 152, 154}},
            }};
}

class ControlLayoutTest : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        // A fatal failure here makes the test framework skip the test body, though TearDown still
        // runs.
        ASSERT_TRUE(m_dialog.CreateModeless());
    }
    void TearDown() override
    {
        // The dialog object lives until the fixture itself is destroyed, which comes after
        // TearDown, so the dialog is ended here while the base fixture is still set up.
        m_dialog.End(kIdCancel);
        ControlsTest::TearDown();
    }
    RectPx Placed(int id) const { return m_dialog.Item(id).PlacedRect(); }

    Dialog m_dialog{TwoGroups()};
};

TEST_F(ControlLayoutTest, HidingAndShowingAGroupCountsTheControlsFoundAndPassesOverMissingIds)
{
    // Three ids of which two exist: each call with this list must return 2, the number of controls
    // found, not the number of ids given.
    const std::array upper = {kUpperBox, kUpperEdit, kMissing};
    EXPECT_EQ(ShowControls(m_dialog.Handle(), upper, false), 2);
    EXPECT_FALSE(m_dialog.Item(kUpperBox).IsVisible());
    EXPECT_FALSE(m_dialog.Item(kUpperEdit).IsVisible());
    EXPECT_TRUE(m_dialog.Item(kLowerEdit).IsVisible()) << "the other group stays";
    EXPECT_EQ(ShowControls(m_dialog.Handle(), upper, true), 2);
    EXPECT_TRUE(m_dialog.Item(kUpperEdit).IsVisible());
    EXPECT_EQ(ShowControls(WindowHandle{}, upper, false), 0) << "no parent, nothing found";
}

TEST_F(ControlLayoutTest, MovingAGroupKeepsEachSizeAndTheButtonsKeepTheirX)
{
    // The places are read in pixels before anything moves, because the template gives dialog units
    // and the expected results are built from these values.
    const RectPx box = Placed(kLowerBox);
    const RectPx edit = Placed(kLowerEdit);
    const RectPx ok = Placed(kIdOk);
    const RectPx cancel = Placed(kIdCancel);
    const std::array lower = {kLowerBox, kLowerEdit};
    EXPECT_EQ(MoveControlsBy(m_dialog.Handle(), lower, 0, -50), 2);
    RectPx movedBox = box, movedEdit = edit;
    movedBox.Offset(0, -50);
    movedEdit.Offset(0, -50);
    EXPECT_EQ(Placed(kLowerBox), movedBox);
    EXPECT_EQ(Placed(kLowerEdit), movedEdit);

    const std::array buttons = {kIdOk, kIdCancel, kMissing};
    // The 100 is the new top itself, not a distance as in MoveControlsBy. Left and right stay as
    // they were and the bottom follows from the old height, so a button 30 pixels high would end
    // at 130.
    EXPECT_EQ(MoveControlsToTop(m_dialog.Handle(), buttons, 100), 2);
    EXPECT_EQ(Placed(kIdOk), (RectPx{ok.left, 100, ok.right, 100 + ok.Height()}));
    EXPECT_EQ(Placed(kIdCancel), (RectPx{cancel.left, 100, cancel.right, 100 + cancel.Height()}));
}

TEST_F(ControlLayoutTest, ALowerDialogKeepsItsPlaceAndWidthAndItsMovedControlsLieInside)
{
    const WindowHandle dialog = m_dialog.Handle();
    const RectPx before = dialog.PlacedRect();
    // SetWindowHeight takes the outer height, frame and caption included. This difference is what
    // the client area loses to them, so a window 160 high must have a client height of 160 less
    // this value.
    const int frameHeight = before.Height() - dialog.ClientRect().Height();
    const std::array upper = {kUpperBox, kUpperEdit};
    const std::array lower = {kLowerBox, kLowerEdit};
    const std::array buttons = {kIdOk, kIdCancel};
    (void)ShowControls(dialog, upper, false);
    // The upper box is already hidden here, yet its rectangle can still be read: hiding leaves a
    // control in its place. The distance is positive, so it is negated below to move the lower
    // group up.
    const int up = Placed(kLowerBox).top - Placed(kUpperBox).top;
    (void)MoveControlsBy(dialog, lower, 0, -up);
    (void)MoveControlsToTop(dialog, buttons, 100);

    // The calls below need a window of the new height, hence the assertion. Only the bottom edge
    // may change: the left, top and right edges are compared with those read before the controls
    // moved.
    ASSERT_TRUE(SetWindowHeight(dialog, 160));
    const RectPx after = dialog.PlacedRect();
    EXPECT_EQ(after, (RectPx{before.left, before.top, before.right, before.top + 160}));
    EXPECT_EQ(dialog.ClientRect().Height(), 160 - frameHeight);

    auto picture = RenderWindow(dialog);
    ASSERT_TRUE(picture);
    // The picture covers the whole window with its frame, so its size is the outer 160 and not the
    // client height.
    EXPECT_EQ(picture->Size(), (SizePx{before.Width(), 160})) << "the picture is as high";
    for (const int id : {kLowerBox, kLowerEdit, kIdOk, kIdCancel})
        EXPECT_LE(Placed(id).bottom, dialog.ClientRect().bottom) << id << " lies inside";
    // The hidden upper box was never moved, so it still marks the place the lower group had to
    // reach.
    EXPECT_EQ(Placed(kLowerBox).top, Placed(kUpperBox).top) << "the lower group took the top";

    // A negative height and an empty window handle are both answered with false.
    EXPECT_FALSE(SetWindowHeight(dialog, -1));
    EXPECT_FALSE(SetWindowHeight(WindowHandle{}, 160));
}

}  // namespace
}  // namespace host::test
