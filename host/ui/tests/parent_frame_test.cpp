// ParentFrame: the frame above a window, through parents and owners, docked and floating bars.
#include "host/ui/parent_frame.h"

#include "host/ui/frame_window.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

// The fixture nests three windows: frame, then a bar docked on its left, then content inside the
// bar. Content starts two levels below the frame.
class ParentFrameTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(
            frame.Create({.style = style::kPopup | style::kVisible, .rect = {0, 0, 400, 300}}));
        frame.AllowDocking(dock_side::kAny);
        ASSERT_TRUE(bar.CreateBar(frame, L"bar", style::kVisible, {0, 0, 60, 40}, 7));
        ASSERT_TRUE(frame.DockBar(bar, DockSide::Left));
        // Content is a child of the bar and not of the frame, so a lookup from it has to climb
        // past the bar.
        content = MakeChild(bar.Handle(), 8);
    }

    // Members are destroyed in reverse order, so the bar goes before the frame it was created on.
    FrameWindow frame;
    DockControlBar bar;
    WindowHandle content;
};

TEST_F(ParentFrameTest, ADockedBarAndWhatItHoldsSitInTheFrame)
{
    EXPECT_EQ(ParentFrame(bar.Handle()), frame.Handle());
    EXPECT_EQ(ParentFrame(content), frame.Handle()) << "through the bar, which is no frame";
}

TEST_F(ParentFrameTest, AFloatingBarSitsInItsToolFrame)
{
    ASSERT_TRUE(frame.FloatBar(bar, {500, 400}));
    ASSERT_NE(bar.FloatingFrame(), nullptr);
    const WindowHandle tool = bar.FloatingFrame()->Handle();
    EXPECT_EQ(ParentFrame(content), tool);
    EXPECT_EQ(ParentFrame(tool), frame.Handle()) << "a tool frame's owner is the frame";
}

TEST_F(ParentFrameTest, NoFrameAboveGivesNull)
{
    EXPECT_TRUE(ParentFrame(frame.Handle()).IsNull()) << "a frame is not its own frame";
    const WindowHandle top = MakeTop();
    const WindowHandle child = MakeChild(top, 3);
    EXPECT_TRUE(ParentFrame(child).IsNull());
    EXPECT_TRUE(ParentFrame(WindowHandle()).IsNull());
    // The variable still holds the handle after Destroy, so the next lookup starts from a window
    // that is gone, unlike the null handle above.
    child.Destroy();
    EXPECT_TRUE(ParentFrame(child).IsNull()) << "a dead window";
}

TEST_F(ParentFrameTest, ATopLevelWindowLooksAtItsOwner)
{
    const WindowHandle owned = NewWindow(
        {kRecorderClass, L"owned", style::kPopup, 0, {0, 0, 50, 50}, frame.Handle(), 0, 0});
    ASSERT_EQ(owned.Owner(), frame.Handle());
    EXPECT_EQ(ParentFrame(owned), frame.Handle());
    // This climbs both kinds of link: from the child to its parent, then from that popup to its
    // owner.
    EXPECT_EQ(ParentFrame(MakeChild(owned, 4)), frame.Handle());
}

}  // namespace
}  // namespace host::test
