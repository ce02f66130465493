// Queued mouse and key input posted as window messages: the window under the cursor, the cursor
// and modifiers it leaves, key messages to named or focused windows, and a modal dialog's loop
// passing on what is not for the dialog.
#include "host/ui/input_messages.h"

#include "host/ui/dialog.h"
#include "host/ui/pump.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using InputMessagesTest = UiTest;

TEST_F(InputMessagesTest, ATrackedWindowHearsOnceThatTheMouseLeftIt)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible, {100, 100, 300, 300});
    // Child rectangles count from the parent's client corner at (100, 100): on the screen a covers
    // 110 to 159 and b 170 to 219 across. The points given to PostMouseMove are screen pixels.
    const WindowHandle a = MakeChild(top, 1, style::kVisible, {10, 10, 60, 60});
    const WindowHandle b = MakeChild(top, 2, style::kVisible, {70, 10, 120, 60});
    EXPECT_FALSE(TrackMouseLeave(WindowHandle{}));
    ASSERT_TRUE(TrackMouseLeave(a));
    EXPECT_EQ(MouseLeaveTracked(), a);
    PostMouseMove(a, {115, 115}, {});  // still over it
    Message m;
    // The id range holds only kMouseLeave, so a queued mouse move cannot satisfy the peek.
    EXPECT_TRUE(PeekNext(m, a, msg::kMouseLeave, msg::kMouseLeave, false) == false);
    PostMouseMove(b, {175, 115}, {});
    ASSERT_TRUE(PeekNext(m, a, msg::kMouseLeave, msg::kMouseLeave));
    EXPECT_EQ(m.window, a);
    // Posting the leave message ends the tracking, so the next move, over top, brings no second
    // one.
    EXPECT_TRUE(MouseLeaveTracked().IsNull()) << "once";
    PostMouseMove(top, {105, 105}, {});
    EXPECT_FALSE(PeekNext(m, a, msg::kMouseLeave, msg::kMouseLeave));

    const int before = SetCursorShape(kCursorHand);
    EXPECT_EQ(CursorShape(), kCursorHand);
    EXPECT_EQ(SetCursorShape(before), kCursorHand);
}

TEST_F(InputMessagesTest, WindowUnderPointIsTheDeepestVisibleOne)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible, {100, 100, 300, 300});
    const WindowHandle child = MakeChild(top, 1, style::kVisible, {10, 10, 60, 60});
    // Lacks kVisible, though it covers (200, 200) to (250, 250) on the screen: the point (220,
    // 220) must fall through to top.
    const WindowHandle hidden = MakeChild(top, 2, 0, {100, 100, 150, 150});
    ASSERT_TRUE(hidden.Exists());
    struct Case {
        PointPx at;
        WindowHandle expected;
    };
    // Right and bottom edges are exclusive: top ends at pixel 299, so (300, 300) hits no window.
    const Case cases[] = {{{115, 115}, child},
                          {{105, 105}, top},
                          {{220, 220}, top},
                          {{50, 50}, {}},
                          {{300, 300}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        EXPECT_EQ(WindowUnderPoint(c.at), c.expected);
    }
}

TEST_F(InputMessagesTest, WithoutRoutingPointsAreScreenPixelsAndTheWindowUnderThemTakesThem)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible, {100, 100, 300, 300});
    // Drains what creating the window queued, then empties the log, so that only the input below
    // is compared.
    PumpUntilIdle();
    MessageLog().clear();

    EXPECT_TRUE(PostQueuedMouse(CursorMove{Point3d(150, 160, 0), KeyModifiers{true, true, false}}));
    EXPECT_FALSE(PostQueuedMouse(CursorMove{Point3d(5, 5, 0)})) << "no window there";
    EXPECT_FALSE(PostQueuedMouse(TypedText{L"x"}));
    PumpUntilIdle();

    // Only the accepted move arrives. Its lParam is in client pixels, 150 - 100 = 50 and 160 - 100
    // = 60, while the last message position and the cursor stay in screen pixels.
    EXPECT_EQ(MessageLog(), (std::vector<LoggedMessage>{{top, msg::kMouseMove,
                                                         mouse_keys::kShift | mouse_keys::kControl,
                                                         MakeLParam(50, 60)}}));
    EXPECT_EQ(LastMessagePos(), (PointPx{150, 160}));
    EXPECT_EQ(CursorPos(), (PointPx{150, 160}));
    EXPECT_EQ(HeldModifiers(), (KeyModifiers{true, true, false}));
}

TEST_F(InputMessagesTest, MiddleClickPostsMiddleButtonMessages)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible, {0, 0, 50, 50});
    PumpUntilIdle();
    MessageLog().clear();

    // A click starts with a move, so the button-down is entry 1 of the log.
    EXPECT_TRUE(PostMouseClick(top, {10, 10}, MouseAction{{}, MouseButton::Middle, false, {}}));
    PumpUntilIdle();

    EXPECT_EQ(LoggedIdsFor(top), (std::vector<MessageId>{msg::kMouseMove, msg::kMiddleButtonDown,
                                                         msg::kMiddleButtonUp}));
    EXPECT_EQ(MessageLog()[1].wParam, mouse_keys::kMiddleButton);
    EXPECT_FALSE(PostMouseClick({}, {10, 10}, MouseAction{}));
}

TEST_F(InputMessagesTest, ModalDialogLoopPassesEscForAPaletteAndMouseInputOn)
{
    const WindowHandle palette = NewWindow({kRecorderClass,
                                            L"Palette",
                                            style::kPopup | style::kVisible,
                                            0,
                                            {500, 500, 600, 600},
                                            {},
                                            0,
                                            0});
    ASSERT_FALSE(palette.IsNull());
    PumpUntilIdle();
    MessageLog().clear();
    auto& queue = InputQueue::Get();
    // Esc is aimed by caption at the palette; it must reach that window and not cancel the dialog.
    queue.Push(KeyPress{0x1B, L"", L"Palette"});
    queue.Push(MouseAction{Point3d(510, 520, 0), MouseButton::Left, false, {}});
    // Has to come last: this click on Cancel ends RunModal. The items are queued beforehand
    // because RunModal returns only when the dialog closes, so its loop must hand them on itself.
    queue.Push(UiAction{L"", 0, kIdCancel, L"", UiVerb::Click});
    Dialog dialog({.caption = L"Ask",
                   .style = style::kCaption,
                   .rectDlu = {0, 0, 100, 50},
                   .items = {{kIdCancel, L"Button", L"Cancel", {10, 10, 60, 24}, 0}}});

    EXPECT_EQ(dialog.RunModal(), kIdCancel);

    std::vector<MessageId> input;  // activation and focus messages aside
    // Relies on the numeric order of message ids: key and mouse input start at kKeyDown, and what
    // lies below is dropped.
    for (MessageId id : LoggedIdsFor(palette))
        if (id >= msg::kKeyDown)
            input.push_back(id);
    EXPECT_EQ(input,
              (std::vector<MessageId>{msg::kKeyDown, msg::kChar, msg::kKeyUp, msg::kMouseMove,
                                      msg::kLeftButtonDown, msg::kLeftButtonUp}));
    EXPECT_TRUE(queue.IsEmpty());
}

TEST_F(InputMessagesTest, RemoveCharOfKeyDownTakesOnlyTheKeysOwnCharacter)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible, {0, 0, 50, 50});
    const WindowHandle other = MakeChild(top, 1);
    PumpUntilIdle();
    // Never posted: it only tells RemoveCharOfKeyDown which window and key to look for.
    const Message enterDown{top, msg::kKeyDown, 0x0D, 1, 0, {}};
    struct Case {
        const char* what;
        std::vector<LoggedMessage> queued;  // after the key-down, oldest first
        bool removed;
        std::vector<LoggedMessage> left;
    };
    const LoggedMessage enterChar{top, msg::kChar, 0x0D, 1};
    const LoggedMessage keyUp{top, msg::kKeyUp, 0x0D, 1};
    const LoggedMessage otherChar{top, msg::kChar, L'x', 1};
    const LoggedMessage childChar{other, msg::kChar, 0x0D, 1};
    // Only the oldest queued message counts, and it must be a kChar for the same window with the
    // same code. Anything else in front, even a key-up or the child's 0x0D, leaves the queue
    // untouched.
    const Case cases[] = {
        {"its character", {enterChar, keyUp}, true, {keyUp}},
        {"a key-up comes first", {keyUp, enterChar}, false, {keyUp, enterChar}},
        {"another character", {otherChar}, false, {otherChar}},
        {"a child's message comes first", {childChar, enterChar}, false, {childChar, enterChar}},
        {"nothing queued", {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const LoggedMessage& m : c.queued)
            Post(m.window, m.id, m.wParam, m.lParam);
        EXPECT_EQ(RemoveCharOfKeyDown(enterDown), c.removed);
        // Cleared after the call and before pumping, so the log shows just what the call left
        // queued; pumping also empties the queue for the next case.
        MessageLog().clear();
        PumpUntilIdle();
        EXPECT_EQ(LoggedWithout({msg::kPaint}), c.left);
    }
}

TEST_F(InputMessagesTest, KeyForAMissingWindowIsRefused)
{
    // No window has this caption, so nothing may be posted; the peek below has no filter and would
    // find a message for any window.
    EXPECT_FALSE(PostKeyPress(KeyPress{0x1B, L"", L"Nowhere"}));
    Message posted;
    EXPECT_FALSE(PeekNext(posted));
}

}  // namespace
}  // namespace host::test
