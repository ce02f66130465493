// The point a chain handed with a route and the route move left unread: given as the command's
// own answer it is dropped, so that the chain sees a failed edit; input that is not the
// command's answer, or no point, stays.
#include "tarvo/routeedit/edit/handed_point.h"

#include "tarvo/app/tests/new_drawing_fixture.h"

#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

constexpr const wchar_t* kGroup = L"HANDED_POINT_TEST";

class HandedPointTest : public tarvo::testing::NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        host::InputQueue::Get().Clear();
        // A command that reads nothing, as a route move that refused its route.
        ASSERT_EQ(host::CommandStack::Get().Add(kGroup, L"HANDED_TEST", L"", {},
                                                [this] {
                                                    dropped =
                                                        tarvo::routeedit::DropHandedPointLeftWaiting();
                                                }),
                  host::Status::Ok);
    }
    void TearDown() override
    {
        (void)host::CommandStack::Get().RemoveGroup(kGroup);
        host::InputQueue::Get().Clear();
        NewDrawingTest::TearDown();
    }
    bool dropped = false;
};

TEST_F(HandedPointTest, DropsOnlyAPointGivenAsTheCommandsOwnAnswer)
{
    struct Case {
        const char* name;
        std::wstring answer;
        bool dropped;
    };
    const Case cases[] = {
        {"a point in the C notation", L"500.000000,-300.000000", true},
        {"a point with z", L"1,2,3", true},
        {"a word", L"ABC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dropped = !c.dropped;
        ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"HANDED_TEST", c.answer}),
                  host::Status::Ok);
        EXPECT_EQ(dropped, c.dropped);
        EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    }
}

TEST_F(HandedPointTest, LeavesAPointTheCommandWasNotGiven)
{
    // Typed ahead by the user (or a script): nobody's answer, so it stays for what comes next.
    host::InputQueue::Get().Push(host::TypedText{L"10,20"});
    dropped = true;
    ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"HANDED_TEST"}), host::Status::Ok);
    EXPECT_FALSE(dropped);
    ASSERT_EQ(host::InputQueue::Get().Size(), 1u);
    const auto* typed = std::get_if<host::TypedText>(host::InputQueue::Get().Peek());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->text, L"10,20");
}

}  // namespace
