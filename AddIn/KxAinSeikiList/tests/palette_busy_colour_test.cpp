// The palette called directly: its cancel ignored while a pick or a table drag runs, the
// marking colour taken from the host colour dialog, and the table mode its two table buttons set.
#include "AddIn/KxAinSeikiList/app/seiki_state.h"
#include "AddIn/KxAinSeikiList/palette/detail_dialog.h"
#include "AddIn/KxAinSeikiList/palette/seiki_palette.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/ui/aci_colors.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

namespace {

using seikilist::SeikiPalette;
using seikilist::State;

// Calls the palette in this process without loading the main plug-in. Module state outlives a
// case, so it is reset on both sides, and the palette is destroyed before the state is reset.
class PaletteCalls : public kxaddin_test::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        seikilist::ResetState();
    }
    void TearDown() override
    {
        seikilist::DestroySeikiPalette();
        seikilist::ResetState();
        FrameFixture::TearDown();
    }
    // Sends the button's command straight to the palette window and returns when it is handled.
    // The palette must exist, as its handle is taken on each call.
    static void Press(int id)
    {
        (void)host::Send(SeikiPalette()->Handle(), host::msg::kCommand,
                         static_cast<host::WParam>(id));
    }
};

TEST_F(PaletteCalls, ClosingWhileBusyIsIgnored)
{
    ASSERT_TRUE(seikilist::SeikiList_ShowPalette());
    Press(223);
    ASSERT_NE(seikilist::DetailDialog(), nullptr);
    // Set by hand to stand for a running pick or drag; clearing it below lets the same cancel
    // close both windows.
    State().busy = true;
    Press(host::kIdCancel);
    ASSERT_NE(SeikiPalette(), nullptr) << "a pick or a drag still needs it";
    EXPECT_NE(seikilist::DetailDialog(), nullptr);
    State().busy = false;
    Press(host::kIdCancel);
    EXPECT_EQ(SeikiPalette(), nullptr);
    EXPECT_EQ(seikilist::DetailDialog(), nullptr);
}

TEST_F(PaletteCalls, TheColourDialogSetsTheMarkingColourWhenConfirmed)
{
    ASSERT_TRUE(seikilist::SeikiList_ShowPalette());
    EXPECT_EQ(SeikiPalette()->MarkingColourText(), L"1") << "red";
    // The answer is queued before the press because the colour dialog takes it while the button is
    // being handled; an empty one means cancelled.
    host::InputQueue::Get().Push(host::ColorAnswer{std::nullopt});
    Press(222);
    EXPECT_EQ(SeikiPalette()->MarkingColourText(), L"1") << "cancelled";
    host::InputQueue::Get().Push(host::ColorAnswer{5});
    Press(222);
    EXPECT_EQ(SeikiPalette()->MarkingColourText(), L"5");
    EXPECT_EQ(SeikiPalette()->MarkingColour(), host::AciToRgb(5));
    EXPECT_EQ(host::FocusedWindow(), SeikiPalette()->Item(222));
}

TEST_F(PaletteCalls, TheTableButtonsSetTheModeBothTableCommandsFollow)
{
    ASSERT_TRUE(seikilist::SeikiList_ShowPalette());
    EXPECT_EQ(State().tableMode, seikilist::TableMode::Room) << "until a table button is pressed";
    Press(219);
    EXPECT_EQ(State().tableMode, seikilist::TableMode::List);
    // Room is also the starting mode, so it is pressed after List to make the change visible.
    Press(220);
    EXPECT_EQ(State().tableMode, seikilist::TableMode::Room);
}

}  // namespace
