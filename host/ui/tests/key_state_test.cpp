// Held keys: any virtual key by key-down and key-up, the mouse event's modifiers beside them, and
// the key events of the input queue going to the held keys when the inputs before them are taken.
#include "host/ui/key_state.h"

#include "host/ui/clock.h"
#include "host/ui/input_messages.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

class HeldKeysTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ReleaseAllKeys();
        InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        InputQueue::Get().Clear();
        ReleaseAllKeys();
    }
    static bool Down(int virtualKey) { return KeyState(virtualKey) < 0; }
};

TEST_F(HeldKeysTest, AnyKeyStaysDownUntilItsKeyUp)
{
    for (const int key : {kVirtualKeyZ, kVirtualKeyF11, int{'7'}, 0x20, kLastVirtualKey}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(Down(key));
        PressKey(key);
        EXPECT_TRUE(Down(key));
        EXPECT_EQ(static_cast<unsigned short>(KeyState(key)), 0x8000u);
        PressKey(key);  // a repeat keeps it down; one key-up lets it go
        ReleaseKey(key);
        EXPECT_FALSE(Down(key));
    }
    PressKey(kVirtualKeyZ);
    EXPECT_FALSE(Down(kVirtualKeyF11)) << "only the pressed key is down";
    ReleaseKey(kVirtualKeyF11);
    EXPECT_TRUE(Down(kVirtualKeyZ)) << "another key's key-up leaves it";
}

TEST_F(HeldKeysTest, CodesOutsideTheRangeAreNeverDown)
{
    for (const int key : {0, -1, kLastVirtualKey + 1, 0x10000}) {
        SCOPED_TRACE(key);
        PressKey(key);
        EXPECT_EQ(KeyState(key), 0);
        ApplyKeyTransition({key, true});
        EXPECT_EQ(KeyState(key), 0);
    }
}

TEST_F(HeldKeysTest, MouseModifiersAndPressedKeysBothHold)
{
    PressKey(kVirtualKeyShift);
    SetHeldModifiers({.ctrl = true});
    EXPECT_TRUE(Down(kVirtualKeyShift));
    EXPECT_TRUE(Down(kVirtualKeyControl));
    EXPECT_EQ(HeldModifiers(), (KeyModifiers{.shift = true, .ctrl = true}));

    // A mouse event without Shift does not let go of the pressed Shift.
    SetHeldModifiers({});
    EXPECT_TRUE(Down(kVirtualKeyShift));
    EXPECT_FALSE(Down(kVirtualKeyControl));
    EXPECT_TRUE(HeldModifiers().shift);

    ReleaseKey(kVirtualKeyShift);
    EXPECT_EQ(HeldModifiers(), KeyModifiers{});

    // Every modifier the mouse part knows is also a pressed key.
    PressKey(kVirtualKeyAlt);
    PressKey(kVirtualKeyTab);
    PressKey(kVirtualKeyLeft);
    PressKey(kVirtualKeyRight);
    PressKey(kVirtualKeyControl);
    EXPECT_EQ(HeldModifiers(),
              (KeyModifiers{
                  .ctrl = true, .alt = true, .tab = true, .leftArrow = true, .rightArrow = true}));
    ReleaseAllKeys();
    EXPECT_EQ(HeldModifiers(), KeyModifiers{});
    EXPECT_FALSE(Down(kVirtualKeyRight));
}

TEST_F(HeldKeysTest, QueuedKeyEventsApplyWhenTheQueueIsLookedAtAfterTheInputsBeforeThem)
{
    InputQueue& queue = InputQueue::Get();
    queue.Push(TypedText{L"KX_REJOB1"}, {L"k.scr", 1});
    queue.Push(KeyTransition{kVirtualKeyZ, true}, {L"k.scr", 2});
    queue.Push(PickByHandle{{L"2F3"}}, {L"k.scr", 3});
    queue.Push(KeyTransition{kVirtualKeyZ, false}, {L"k.scr", 4});
    queue.Push(EnterKey{}, {L"k.scr", 5});
    EXPECT_FALSE(Down(kVirtualKeyZ)) << "the command word is still waiting";
    EXPECT_EQ(queue.Unconsumed().size(), 5u);

    (void)queue.Take();
    EXPECT_FALSE(Down(kVirtualKeyZ)) << "the command word's handler still runs as it came";
    ASSERT_NE(queue.Peek(), nullptr);
    EXPECT_TRUE(Down(kVirtualKeyZ)) << "held for the pick";
    EXPECT_TRUE(std::holds_alternative<PickByHandle>(*queue.Peek()))
        << "no prompt sees a key event";
    EXPECT_EQ(queue.PeekWhere()->line, 3);

    (void)queue.Take();
    EXPECT_TRUE(Down(kVirtualKeyZ)) << "still held while the pick is handled";
    EXPECT_TRUE(std::holds_alternative<EnterKey>(*queue.Peek()));
    EXPECT_FALSE(Down(kVirtualKeyZ)) << "let go before the Enter";
    (void)queue.Take();
    EXPECT_TRUE(queue.IsEmpty());
}

TEST_F(HeldKeysTest, KeyEventsReachingAnEmptyOrUncoveredFrontApplyAtOnce)
{
    InputQueue& queue = InputQueue::Get();
    queue.Push(KeyTransition{kVirtualKeyF11, true});
    EXPECT_TRUE(Down(kVirtualKeyF11)) << "nothing was before it";
    EXPECT_TRUE(queue.IsEmpty());

    queue.PushFront({KeyTransition{kVirtualKeyF11, false}, TypedText{L"5"}}, {});
    EXPECT_FALSE(Down(kVirtualKeyF11));
    EXPECT_EQ(queue.Size(), 1u);
    (void)queue.Take();

    // Taking back an owner's events uncovers a key event behind them.
    const InputQueue::Owner owner = queue.NewOwner();
    queue.Push(EscapeKey{});
    queue.Push(KeyTransition{kVirtualKeyZ, true});
    queue.Push(TypedText{L"after"});
    queue.PushFront({TypedText{L"mine"}}, {}, owner);
    (void)queue.Take();  // mine
    EXPECT_FALSE(Down(kVirtualKeyZ));
    (void)queue.Take();  // the Esc
    EXPECT_FALSE(Down(kVirtualKeyZ)) << "not while the Esc is handled";
    ASSERT_NE(queue.Peek(), nullptr);
    EXPECT_TRUE(Down(kVirtualKeyZ));

    queue.Clear();
    queue.Push(TypedText{L"first"});
    queue.Push(KeyTransition{kVirtualKeyZ, false});
    queue.PushFront({TypedText{L"mine"}}, {}, owner);
    EXPECT_EQ(queue.DropOwnedBy(owner), 1u);
    EXPECT_TRUE(Down(kVirtualKeyZ)) << "first still waits";
    (void)queue.Take();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_FALSE(Down(kVirtualKeyZ));
}

TEST_F(HeldKeysTest, MouseMessagesCarryAPressedShift)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible, {0, 0, 100, 80});
    PressKey(kVirtualKeyShift);
    ASSERT_TRUE(PostMouseClick(top, {10, 10}, MouseAction{}));
    (void)DispatchPosted();
    bool sawShift = false;
    for (const auto& m : MessageLog())
        if (m.id == msg::kLeftButtonDown)
            sawShift = (m.wParam & mouse_keys::kShift) != 0;
    EXPECT_TRUE(sawShift);
    EXPECT_TRUE(HeldModifiers().shift) << "the click's own modifiers do not let go of it";
    top.Destroy();
}

TEST_F(HeldKeysTest, AHeldClickReleasesItsButtonLaterOnTheClock)
{
    const WindowHandle top = MakeTop(style::kPopup | style::kVisible, {0, 0, 100, 80});
    MouseAction click;
    click.button = MouseButton::Middle;
    click.holdMs = 249;
    const std::uint64_t before = Clock::Get().NowMs();
    ASSERT_TRUE(PostMouseClick(top, {10, 10}, click));
    bool pressedBeforeTheWait = false;
    for (const auto& m : MessageLog())
        pressedBeforeTheWait |= m.id == msg::kMiddleButtonDown;
    EXPECT_TRUE(pressedBeforeTheWait) << "the press is dispatched before the clock moves";
    EXPECT_EQ(Clock::Get().NowMs() - before, 249u);
    (void)DispatchPosted();
    bool released = false;
    for (const auto& m : MessageLog())
        released |= m.id == msg::kMiddleButtonUp;
    EXPECT_TRUE(released);
    top.Destroy();
}

}  // namespace
}  // namespace host::test
