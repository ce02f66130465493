// The colour button: its face and focus frame by colour and state, the draw actions it answers,
// and SetColor's repaint.
#include "AddIn/KXProject/tests/project_controls_dialog.h"

#include "host/base/process_state.h"
#include "host/ui/canvas.h"
#include "host/ui/controls.h"
#include "host/ui/image.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace kxproject::testing;

constexpr host::Rgb kButtonBlack{0, 0, 0}, kButtonWhite{255, 255, 255}, kButtonGrey{128, 128, 128};

// The rendered colour of one pixel.
host::Rgb PixelAt(const host::Canvas& canvas, host::PointPx at)
{
    // The buffer is as wide as the canvas because a whole rendered row is read at once. If that
    // fails, the answer is a colour that no test expects, so the comparison fails too.
    std::vector<host::Rgba> row(static_cast<std::size_t>(canvas.Size().cx));
    if (!canvas.ReadRenderedRow(at.y, row))
        return {1, 2, 3};
    const host::Rgba p = row[static_cast<std::size_t>(at.x)];
    return {p.r, p.g, p.b};
}

// Calls DrawItem directly with a hand-made record. The canvas starts grey, so a pixel the button
// did not draw can be told from a black or white face.
host::Canvas Painted(CColorButton& button, unsigned action, unsigned state)
{
    host::Canvas canvas(40, 24, kButtonGrey);
    host::DrawItemRecord record;
    record.controlType = host::kOwnerDrawButton;
    record.action = action;
    record.state = state;
    record.canvas = &canvas;
    record.rect = {0, 0, 40, 24};
    button.DrawItem(record);
    return canvas;
}

class ColorButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host::ResetProcessState();
        ASSERT_TRUE(dialog.Open());
    }
    // Runs before the dialog member is destroyed, so the dialog's destructor meets a process state
    // that is already reset.
    void TearDown() override { host::ResetProcessState(); }
    ProjectControlsDialog dialog;
};

TEST_F(ColorButtonTest, TheFocusFrameIsDottedInTheInvertedColour)
{
    struct Case {
        const char* name;
        host::Rgb face, frame;
    };
    const Case cases[] = {{"black face: white frame", kButtonBlack, kButtonWhite},
                          {"white face: black frame", kButtonWhite, kButtonBlack}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.colorButton.SetColor(c.face);
        const host::Canvas canvas = Painted(dialog.colorButton, 0x1, host::kOwnerDrawFocus);
        EXPECT_EQ(PixelAt(canvas, {20, 12}), c.face) << "the face";
        int frame = 0, face = 0;
        // Samples the 32 pixels from x = 4 to 35 on row 3. Both colours must appear more than 8
        // times, and together they must make up all 32, so no third colour may slip in.
        for (int x = 4; x < 36; ++x) {
            const host::Rgb p = PixelAt(canvas, {x, 3});
            frame += p == c.frame ? 1 : 0;
            face += p == c.face ? 1 : 0;
        }
        EXPECT_GT(frame, 8) << "the frame's top edge";
        EXPECT_GT(face, 8) << "dotted, with the face between the dots";
        EXPECT_EQ(frame + face, 32);
    }
}

TEST_F(ColorButtonTest, TheBevelIsLightTopLeftUnlessPressed)
{
    // Grey differs from both bevel colours, so the edge pixels at x = 0 and x = 39 cannot be
    // mistaken for the face. Pressing swaps the two sides.
    dialog.colorButton.SetColor(kButtonGrey);
    const host::Canvas raised = Painted(dialog.colorButton, 0x1, 0);
    EXPECT_EQ(PixelAt(raised, {0, 10}), kButtonWhite);
    EXPECT_EQ(PixelAt(raised, {39, 10}), kButtonBlack);
    const host::Canvas pressed = Painted(dialog.colorButton, 0x2, host::kOwnerDrawSelected);
    EXPECT_EQ(PixelAt(pressed, {0, 10}), kButtonBlack);
    EXPECT_EQ(PixelAt(pressed, {39, 10}), kButtonWhite);
}

TEST_F(ColorButtonTest, OtherDrawActionsLeaveTheFaceAlone)
{
    dialog.colorButton.SetColor(kButtonBlack);
    // The face is black, so the grey found in the middle is the canvas's own: nothing was painted
    // for this action.
    const host::Canvas hover = Painted(dialog.colorButton, 0x8, 0);
    EXPECT_EQ(PixelAt(hover, {20, 12}), kButtonGrey);
}

TEST_F(ColorButtonTest, SetColorRepaintsAtOnce)
{
    // Lets the painting left over from opening finish; otherwise the button could already be
    // waiting for paint and the later check would prove nothing about SetColor.
    host::PumpUntilIdle();
    const host::WindowHandle button = dialog.colorButton.Handle();
    EXPECT_FALSE(button.NeedsPaint());
    dialog.colorButton.SetColor({10, 200, 30});
    EXPECT_TRUE(button.NeedsPaint());
    EXPECT_TRUE(button.NeedsErase());
    EXPECT_EQ(dialog.colorButton.GetColor(), (host::Rgb{10, 200, 30}));
}

}  // namespace
