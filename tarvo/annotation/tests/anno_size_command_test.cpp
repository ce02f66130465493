// The picking of the two commands run directly: what ends it, what it answers, and that no picked
// piece stays highlighted once the command is over.
#include "anno_placement_fixture.h"

#include "tarvo/annotation/size_commands.h"

#include "host/editor/redraw.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <variant>

namespace tarvo::testing {
namespace {

using Input = std::variant<host::PickByHandle, host::EnterKey, host::EscapeKey, host::CursorMove,
                           host::PickAtPoint>;

// Runs the whole command from queued input: picks, Enter to finish them, then cursor moves and a
// point or Esc in the drag.
class AnnoSizeCommandTest : public AnnoPlacementTest {
protected:
    static void Queue(const std::vector<Input>& inputs)
    {
        host::InputQueue::Get().Clear();
        for (const Input& input : inputs)
            std::visit([](const auto& event) { host::InputQueue::Get().Push(event); }, input);
    }
    static host::PickByHandle PickOf(host::ObjectId id)
    {
        // Picking by handle names the piece directly, so the outcome does not depend on
        // coordinates or on what lies near the cursor.
        return host::PickByHandle{{id.GetHandle().ToText()}};
    }
};

TEST_F(AnnoSizeCommandTest, PickingEndsOnEnterOrEscAndLeavesNothingHighlighted)
{
    const host::ObjectId first = Pipe(0, L"100");
    const host::ObjectId second = Pipe(600, L"125");
    struct Case {
        const char* name;
        std::vector<Input> inputs;
        int result;
        std::size_t texts;
    };
    // The result tells how far the command came, not whether it drew: 1 when it ended while
    // picking, 0 once the drag was reached, even if Esc ended that drag. In the toggle case the
    // first piece is picked twice and drops out, leaving the second for the drag.
    const Case cases[] = {
        {"Esc at the pick", {PickOf(first), host::EscapeKey{}}, 1, 0},
        {"Enter with nothing picked", {host::EnterKey{}}, 1, 0},
        {"a toggled pick and Esc in the drag",
         {PickOf(first), PickOf(second), PickOf(first), host::EnterKey{},
          host::CursorMove{{3000, 100, 0}}, host::EscapeKey{}},
         0, 0},
        {"one pick placed",
         {PickOf(first), host::EnterKey{}, host::CursorMove{{3000, 100, 0}},
          host::PickAtPoint{{3000, 100, 0}, std::nullopt}},
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted anew for each case, because a placed text stays in model space.
        const std::size_t before = TextsIn(ModelSpace()).size();
        Queue(c.inputs);
        EXPECT_EQ(AnnoPlace_SizeCommand(), c.result);
        EXPECT_EQ(TextsIn(ModelSpace()).size(), before + c.texts);
        // Both pieces are checked in every case, which covers a piece toggled off as well as one
        // still picked at the end.
        EXPECT_FALSE(host::IsHighlighted(first));
        EXPECT_FALSE(host::IsHighlighted(second));
        // The placement state is shared between runs. An item left behind would make the next
        // case's pick of the same piece remove it instead of adding it.
        EXPECT_TRUE(AnnoPlace_State().items.empty());
    }
}

}  // namespace
}  // namespace tarvo::testing
