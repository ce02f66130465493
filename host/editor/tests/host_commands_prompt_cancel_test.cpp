#include "host_commands_fixture.h"

#include "host/editor/prompts.h"

namespace host::testing {
namespace {

using PromptCancelTest = HostCommandFixture;

TEST_F(PromptCancelTest, EscAtAPromptCancelsTheCommand)
{
    Status answered = Status::Ok;
    AddCommand(L"ASKONCE", [&] { answered = PromptPoint({L"Point: "}).status; });
    Type({L"ASKONCE"});
    Push(EscapeKey{});
    RunQueued();
    EXPECT_EQ(answered, Status::Cancel);
    EXPECT_TRUE(Heard(L"cancel:ASKONCE"));
}

TEST_F(PromptCancelTest, PromptsOfACancelledCommandAnswerCancelAtOnce)
{
    std::vector<Status> answers;
    AddCommand(L"ASKAFTERCANCEL", [&] {
        EXPECT_TRUE(CancelRunningCommands());
        answers.push_back(PromptPoint({L"Point: "}).status);
        answers.push_back(PromptInt({L"Number: "}).status);
    });
    Type({L"ASKAFTERCANCEL", L"1,1"});
    const auto problems = RunCommandPromptUntilIdle();
    EXPECT_EQ(answers, (std::vector<Status>{Status::Cancel, Status::Cancel}));
    // The point was never taken: it reached the command prompt afterwards.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(Heard(L"cancel:ASKAFTERCANCEL"));
}

}  // namespace
}  // namespace host::testing
