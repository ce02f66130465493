// Accelerator tables: key-downs the pump turns into commands for the table's owner.
#include "host/ui/accelerators.h"

#include "host/ui/key_state.h"
#include "host/ui/tests/ui_test_support.h"

namespace host::test {
namespace {

using AcceleratorsTest = UiTest;

constexpr int kKeyS = 'S';
// F5 and Delete are given as the platform's virtual-key codes; a letter key's code is its capital
// letter.
constexpr int kKeyF5 = 0x74;
constexpr int kKeyDelete = 0x2E;

// The commands window got, as (id, code) pairs.
std::vector<std::pair<unsigned, unsigned>> CommandsTo(WindowHandle window)
{
    std::vector<std::pair<unsigned, unsigned>> seen;
    // A command packs its id in the low word of wParam and its origin in the high word, so both
    // are compared at once.
    for (const LoggedMessage& m : MessageLog()) {
        if (m.window == window && m.id == msg::kCommand)
            seen.emplace_back(LowWord(m.wParam), HighWord(m.wParam));
    }
    return seen;
}

// Counts the key-downs, plain or system, that the log holds for a window. The tests use it to tell
// a key that was dispatched from one that was turned into a command.
std::size_t KeyDownsTo(WindowHandle window)
{
    std::size_t count = 0;
    for (const LoggedMessage& m : MessageLog()) {
        if (m.window == window && (m.id == msg::kKeyDown || m.id == msg::kSysKeyDown))
            ++count;
    }
    return count;
}

// Posts one key per case and expects either a command at the frame or the plain key at its target,
// never both. The table belongs to the frame, so a key posted to the child must reach it too.
TEST_F(AcceleratorsTest, KeyDownMatchingKeyAndModifiersBecomesACommandToTheOwner)
{
    const WindowHandle frame = MakeTop(style::kPopup | style::kVisible);
    const WindowHandle child = MakeChild(frame, 7);
    ASSERT_TRUE(AttachAccelerators(frame, {
                                              {kKeyS, {.ctrl = true}, 101},
                                              {kKeyF5, {}, 102},
                                              {kKeyDelete, {.shift = true}, 103},
                                              {kKeyS, {.shift = true, .ctrl = true}, 104},
                                          }));
    struct Case {
        const char* name;
        MessageId id;
        int key;
        KeyModifiers held;
        WindowHandle target;
        int command;  // 0: the key is dispatched as it is
    };
    // Ctrl+Shift+S must give 104 although the entry for Ctrl+S comes first in the table: shift,
    // ctrl and alt have to match exactly. A held Tab key doesn't count, so Ctrl+S with Tab still
    // gives 101.
    const Case cases[] = {
        {"ctrl+S at the frame", msg::kKeyDown, kKeyS, {.ctrl = true}, frame, 101},
        {"ctrl+S at a child", msg::kKeyDown, kKeyS, {.ctrl = true}, child, 101},
        {"ctrl+shift+S", msg::kKeyDown, kKeyS, {.shift = true, .ctrl = true}, child, 104},
        {"F5", msg::kKeyDown, kKeyF5, {}, child, 102},
        {"F5 as a system key", msg::kSysKeyDown, kKeyF5, {}, child, 102},
        {"shift+Delete", msg::kKeyDown, kKeyDelete, {.shift = true}, frame, 103},
        {"ctrl+S with Tab held", msg::kKeyDown, kKeyS, {.ctrl = true, .tab = true}, child, 101},
        {"S without ctrl", msg::kKeyDown, kKeyS, {}, child, 0},
        {"ctrl+alt+S: modifiers must match",
         msg::kKeyDown,
         kKeyS,
         {.ctrl = true, .alt = true},
         child,
         0},
        {"Delete without shift", msg::kKeyDown, kKeyDelete, {}, frame, 0},
        {"key-up is no accelerator", msg::kKeyUp, kKeyF5, {}, child, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log gathers messages across cases; without clearing it, an earlier command would be
        // counted again.
        MessageLog().clear();
        // The modifiers are set before the pump runs, because the posted message carries just the
        // key.
        SetHeldModifiers(c.held);
        // Posted, not sent: the translation happens in the pump, which a sent message would
        // bypass.
        ASSERT_TRUE(Post(c.target, c.id, static_cast<WParam>(c.key), 0));
        PumpUntilIdle();
        if (c.command != 0) {
            // The code 1 is the platform's mark for a command that came from an accelerator; a
            // menu gives 0. Ctrl+S thus has to read {101, 1}.
            EXPECT_EQ(CommandsTo(frame), (std::vector<std::pair<unsigned, unsigned>>{
                                             {static_cast<unsigned>(c.command), 1u}}));
            EXPECT_EQ(KeyDownsTo(c.target), 0u) << "a translated key is not dispatched";
        } else {
            EXPECT_TRUE(CommandsTo(frame).empty());
            EXPECT_EQ(CommandsTo(child).size(), 0u);
            // The key-up case has to log no key-down at all, while an unmatched key-down arrives
            // exactly once.
            const bool keyDown = c.id != msg::kKeyUp;
            EXPECT_EQ(KeyDownsTo(c.target), keyDown ? 1u : 0u);
        }
    }
}

// The same key is in two tables, with different ids to show which one answered. The inner window
// has no table, so the search goes up and stops at the pane with 301 before it reaches the frame's
// 201. The stranger has neither above it and gets its key unchanged.
TEST_F(AcceleratorsTest, NearestTableWinsAndOtherWindowsAreUntouched)
{
    const WindowHandle frame = MakeTop(style::kPopup | style::kVisible);
    const WindowHandle pane = MakeChild(frame, 1);
    const WindowHandle inner = MakeChild(pane, 2);
    const WindowHandle stranger = MakeTop(style::kPopup | style::kVisible);
    ASSERT_TRUE(AttachAccelerators(frame, {{kKeyF5, {}, 201}}));
    ASSERT_TRUE(AttachAccelerators(pane, {{kKeyF5, {}, 301}}));

    Post(inner, msg::kKeyDown, kKeyF5, 0);
    Post(stranger, msg::kKeyDown, kKeyF5, 0);
    PumpUntilIdle();
    EXPECT_EQ(CommandsTo(pane), (std::vector<std::pair<unsigned, unsigned>>{{301u, 1u}}));
    EXPECT_TRUE(CommandsTo(frame).empty());
    EXPECT_EQ(KeyDownsTo(stranger), 1u);
}

TEST_F(AcceleratorsTest, DisabledOwnerTakesNoAcceleratorsAndAnEmptyTableRemovesIt)
{
    const WindowHandle frame = MakeTop(style::kPopup | style::kVisible);
    ASSERT_TRUE(AttachAccelerators(frame, {{kKeyF5, {}, 5}}));
    // A disabled owner gets no command, but the key isn't swallowed: it is dispatched as usual.
    frame.Enable(false);
    Post(frame, msg::kKeyDown, kKeyF5, 0);
    PumpUntilIdle();
    EXPECT_TRUE(CommandsTo(frame).empty());
    EXPECT_EQ(KeyDownsTo(frame), 1u);

    // Enabled again first, so that the missing command below is due to the removed table and not
    // to the disabled window.
    frame.Enable(true);
    ASSERT_TRUE(AttachAccelerators(frame, {}));
    EXPECT_TRUE(AcceleratorsOf(frame).empty());
    MessageLog().clear();
    Post(frame, msg::kKeyDown, kKeyF5, 0);
    PumpUntilIdle();
    EXPECT_TRUE(CommandsTo(frame).empty());
}

// The id has to fit the low word of a command's wParam: 0xFFFF is the largest accepted, while
// 0x10000 and 0 are refused.
TEST_F(AcceleratorsTest, RejectsDeadOwnersAndIdsThatDoNotFitAndGoesWithTheWindow)
{
    const WindowHandle frame = MakeTop();
    EXPECT_FALSE(AttachAccelerators(frame, {{kKeyF5, {}, 0}}));
    EXPECT_FALSE(AttachAccelerators(frame, {{kKeyF5, {}, 0x10000}}));
    EXPECT_TRUE(AcceleratorsOf(frame).empty()) << "a rejected table is not kept";
    ASSERT_TRUE(AttachAccelerators(frame, {{kKeyF5, {}, 0xFFFF}}));
    EXPECT_EQ(AcceleratorsOf(frame), (std::vector<Accelerator>{{kKeyF5, {}, 0xFFFF}}));
    // The table goes with its window, and a destroyed window can't be given a new one.
    frame.Destroy();
    EXPECT_TRUE(AcceleratorsOf(frame).empty());
    EXPECT_FALSE(AttachAccelerators(frame, {{kKeyF5, {}, 1}}));
}

// A held key reads as negative and a free one as 0. Each call to SetHeldModifiers replaces the
// whole set, so Shift reads as free once just Tab is given.
TEST(KeyStateTest, ReportsHeldModifiersOnly)
{
    SetHeldModifiers({.shift = true, .alt = true});
    EXPECT_LT(KeyState(kVirtualKeyShift), 0);
    EXPECT_EQ(KeyState(kVirtualKeyControl), 0);
    EXPECT_LT(KeyState(kVirtualKeyAlt), 0);
    EXPECT_EQ(KeyState(kVirtualKeyTab), 0);
    EXPECT_EQ(KeyState('A'), 0);
    SetHeldModifiers({.tab = true});
    EXPECT_LT(KeyState(kVirtualKeyTab), 0);
    EXPECT_EQ(KeyState(kVirtualKeyShift), 0);
    SetHeldModifiers({.rightArrow = true});
    EXPECT_LT(KeyState(kVirtualKeyRight), 0);
    EXPECT_EQ(KeyState(kVirtualKeyLeft), 0);
    // Ends with no key held, and checks that the earlier ones are all released.
    SetHeldModifiers({});
    EXPECT_EQ(KeyState(kVirtualKeyShift), 0);
    EXPECT_EQ(KeyState(kVirtualKeyTab), 0);
    EXPECT_EQ(KeyState(kVirtualKeyRight), 0);
}

}  // namespace
}  // namespace host::test
