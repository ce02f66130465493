// Synchronous commands with their answers: answers the command did not take are dropped, while
// input the command itself put at the front of the queue stays for the prompt.
#include "host/editor/command_loop.h"
#include "host/editor/prompts.h"
#include "host/editor/tests/document_fixture.h"

#include <variant>

namespace host::testing {
namespace {

class CommandTokensInputTest : public DocumentFixture {};

TEST_F(CommandTokensInputTest, InputACommandQueuesSurvivesItsUntakenAnswers)
{
    std::vector<std::wstring> answers;
    AddCommand(L"KXASKONE", [&] {
        PromptOptions ask{L"Name: "};
        ask.allowSpaces = true;  // a token is one answer, blanks included
        answers.push_back(PromptString(ask).value);
        // Work for the prompt after this command, as OPEN queues its drawing switch.
        PushInputFront({TypedText{L"KXLATER"}});
    });
    bool laterRan = false;
    AddCommand(L"KXLATER", [&] { laterRan = true; });
    InputQueue::Get().Push(TypedText{L"typed before"});

    EXPECT_EQ(RunCommandTokens(std::vector<std::wstring>{L"KXASKONE", L"a b", L"unused", L""}),
              Status::Ok);
    EXPECT_EQ(answers, (std::vector<std::wstring>{L"a b"}));
    ASSERT_EQ(InputQueue::Get().Size(), 2u);
    const auto* front = std::get_if<TypedText>(InputQueue::Get().Peek());
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->text, L"KXLATER");
    (void)InputQueue::Get().Take();
    const auto* next = std::get_if<TypedText>(InputQueue::Get().Peek());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text, L"typed before");
    EXPECT_FALSE(laterRan);
}

}  // namespace
}  // namespace host::testing
