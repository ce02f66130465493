// Messages: parameter packing, send versus post, the default procedure.
#include "host/ui/clock.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

TEST(MessageWords, PackAndUnpackSixteenBitHalves)
{
    struct Case {
        int low, high;
        unsigned lowWord, highWord;
        PointPx point;
    };
    const Case cases[] = {
        {1, 2, 1, 2, {1, 2}},
        {0xFFFF, 0, 0xFFFF, 0, {-1, 0}},
        {-5, -7, 0xFFFB, 0xFFF9, {-5, -7}},  // negative coordinates survive
        {0x12345, 0x1ABCD, 0x2345, 0xABCD, {0x2345, -0x5433}},  // only 16 bits each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        const LParam l = MakeLParam(c.low, c.high);
        EXPECT_EQ(LowWord(l), c.lowWord);
        EXPECT_EQ(HighWord(l), c.highWord);
        EXPECT_EQ(PointFromLParam(l), c.point);
        const WParam w = MakeWParam(static_cast<unsigned>(c.low), static_cast<unsigned>(c.high));
        EXPECT_EQ(LowWord(w), c.lowWord);
        EXPECT_EQ(HighWord(w), c.highWord);
    }
    // The restore command of a subclassed window: 60000 in the high word.
    EXPECT_EQ(HighWord(MakeWParam(0, 60000)), 60000u);
}

using MessageTest = UiTest;

TEST_F(MessageTest, SendRunsNowAndPostWaitsForThePump)
{
    const WindowHandle w = MakeTop();
    MessageLog().clear();
    EXPECT_TRUE(Post(w, msg::kUser + 1, 11, 12));
    Send(w, msg::kUser + 2, 21, 22);
    EXPECT_EQ(MessageLog(), (std::vector<LoggedMessage>{{w, msg::kUser + 2, 21, 22}}));

    EXPECT_TRUE(PumpOne());
    EXPECT_EQ(MessageLog().back(), (LoggedMessage{w, msg::kUser + 1, 11, 12}));
    EXPECT_FALSE(PumpOne()) << "nothing left (a hidden window needs no paint)";
}

TEST_F(MessageTest, PostedMessagesCarryTheClockAndTheCursor)
{
    const WindowHandle w = MakeTop();
    AdvanceClock(250);
    MoveCursorTo({33, 44});
    const std::uint32_t postedAt = TickCount();
    Post(w, msg::kUser);
    AdvanceClock(100);
    MoveCursorTo({1, 1});
    Message m;
    ASSERT_TRUE(PeekNext(m, w));
    EXPECT_EQ(m.timeMs, postedAt);
    EXPECT_EQ(m.pos, (PointPx{33, 44}));
    EXPECT_EQ(LastMessagePos(), (PointPx{33, 44}));
    EXPECT_EQ(LastMessageTime(), postedAt);
}

TEST_F(MessageTest, MessagesForADestroyedWindowAreDropped)
{
    const WindowHandle w = MakeTop();
    Post(w, msg::kUser);
    StartTimer(w, 1, 10);
    w.Destroy();
    MessageLog().clear();
    AdvanceClock(50);
    PumpUntilIdle();
    EXPECT_TRUE(MessageLog().empty());
    EXPECT_FALSE(StopTimer(w, 1)) << "the timer went with the window";
}

TEST_F(MessageTest, DefaultProcedurePassesContextMenuAndWheelFromChildToParent)
{
    const WindowHandle top = MakeTop();
    const WindowHandle child =
        NewWindow({.className = L"Static", .style = style::kChild, .parent = top, .id = 1});
    MessageLog().clear();
    Send(child, msg::kContextMenu, child.Value(), MakeLParam(5, 6));
    Send(child, msg::kMouseWheel, 120, 0);
    Send(child, msg::kUser);  // not passed on
    EXPECT_EQ(MessageLog(),
              (std::vector<LoggedMessage>{{top, msg::kContextMenu, child.Value(), MakeLParam(5, 6)},
                                          {top, msg::kMouseWheel, 120, 0}}));
}

TEST_F(MessageTest, SetTextWithNullClearsAndEraseAnswersByClassBackground)
{
    ASSERT_TRUE(RegisterWindowClass({.name = L"Painted",
                                     .proc = &DefaultProcedure,
                                     .style = 0,
                                     .background = Rgb{240, 240, 240}}) ||
                FindWindowClass(L"Painted"));
    const WindowHandle painted =
        NewWindow({.className = L"Painted", .text = L"text", .style = style::kPopup});
    const WindowHandle bare =
        NewWindow({.className = L"Static", .text = L"text", .style = style::kPopup});
    EXPECT_EQ(Send(painted, msg::kSetText, 0, 0), 1);
    EXPECT_EQ(painted.Text(), L"");
    EXPECT_EQ(Send(painted, msg::kEraseBackground), 1);
    EXPECT_EQ(Send(bare, msg::kEraseBackground), 0);
}

}  // namespace
}  // namespace host::test
