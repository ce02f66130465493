// A palette that runs a host command and continues afterwards, as the suite's palettes do: the
// button queues the command by name and starts a watch on it; the continuation for the way the
// command ended runs once the host has run it, and ends the watch so later runs go unheard.
#include "hostutil/command_state.h"
#include "hostutil/commands.h"
#include "hostutil/palette_dialog.h"
#include "hostutil/tests/commands_fixture.h"

#include "host/editor/command_loop.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <memory>
#include <string>
#include <vector>

namespace hostutil::testing {
namespace {

constexpr int kRunButton = 1001;
constexpr int kStatusText = 1002;

enum class Outcome { Ends, Cancelled, Fails };

Outcome g_outcome = Outcome::Ends;
int g_runs = 0;
std::vector<std::string> g_continued;
host::WindowHandle g_statusText;

void Continue(const char* how)
{
    g_continued.push_back(how);
    g_statusText.SetText(host::FromUtf8(how));
    ApiComn_CommandStateEnd();  // one-shot: the palette waits for this one run only
}
void AfterEnd()
{
    Continue("ended");
}
void AfterCancel()
{
    Continue("cancelled");
}
void AfterFailure()
{
    Continue("failed");
}

// The button sends the command and watches it; the work goes on in the continuations.
class RunDialog : public host::Dialog {
public:
    RunDialog()
        : Dialog({.id = 310,
                  .caption = L"配管",
                  .style = host::style::kPopup | host::style::kCaption,
                  .rectDlu = {0, 0, 160, 60},
                  .items = {
                      {kStatusText, L"Static", L"", {8, 8, 150, 18}},
                      {kRunButton, L"Button", L"実行", {8, 30, 60, 44}},
                  }})
    {
    }

    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == host::msg::kCommand && host::LowWord(m.wParam) == kRunButton) {
            ApiComn_CommandStateBegin(L"KXRUN", &AfterEnd, &AfterCancel, &AfterFailure, nullptr,
                                      nullptr);
            sent = ApiComn_sendCommand(L"KXRUN", false, true, false);
            return 0;
        }
        return Dialog::OnMessage(m);
    }

    bool sent = false;
};

class PaletteCommandFlowTest : public CommandsTest {
protected:
    void SetUp() override
    {
        ResetWindows();
        CommandsTest::SetUp();
        g_outcome = Outcome::Ends;
        g_runs = 0;
        g_continued.clear();
        AddCommand(L"KXRUN", [] {
            ++g_runs;
            if (g_outcome == Outcome::Cancelled)
                host::MarkCommandCancelled();
            else if (g_outcome == Outcome::Fails)
                host::MarkCommandFailed();
        });
        ASSERT_TRUE(dialog.CreateModeless());
        g_statusText = dialog.Item(kStatusText);
        palette = std::make_unique<CPaletteDialog>(&dialog, false);
        ASSERT_TRUE(
            palette->Create(L"配管パレット", host::style::kVisible, {}, host::MainFrame(), 4100));
        palette->DoModeless();
        host::PumpUntilIdle();
    }
    void TearDown() override
    {
        ApiComn_CommandStateEnd();
        palette.reset();
        CommandsTest::TearDown();
        ResetWindows();
    }
    static void ResetWindows()
    {
        host::DestroyAllWindows();
        host::PumpUntilIdle();
        host::TakeQuit();
        host::PumpUntilIdle();
    }

    // The user clicks the palette's button at the command prompt.
    void ClickRun()
    {
        host::InputQueue::Get().Push(host::UiAction{.windowCaption = L"配管パレット",
                                                    .controlId = kRunButton,
                                                    .verb = host::UiVerb::Click});
        const host::PromptStep step = host::StepCommandPrompt();
        ASSERT_TRUE(step.problem.empty()) << host::ToUtf8(step.problem);
        ASSERT_TRUE(host::InputQueue::Get().IsEmpty());
    }
    // What the host does once the palette's message handling has returned.
    static void RunQueuedCommands()
    {
        for (const auto& step : host::RunCommandPromptUntilIdle())
            ADD_FAILURE() << host::ToUtf8(step.problem);
    }

    RunDialog dialog;
    std::unique_ptr<CPaletteDialog> palette;
};

TEST_F(PaletteCommandFlowTest, TheContinuationOfHowTheCommandEndedRunsOnceAfterTheHostRanIt)
{
    struct Case {
        Outcome outcome;
        const char* continued;
    };
    const Case cases[] = {
        {Outcome::Ends, "ended"},
        {Outcome::Cancelled, "cancelled"},
        {Outcome::Fails, "failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.continued);
        g_outcome = c.outcome;
        g_runs = 0;
        g_continued.clear();
        dialog.sent = false;

        ClickRun();
        EXPECT_TRUE(dialog.sent);
        EXPECT_EQ(g_runs, 0) << "the command waits until the palette has returned";
        EXPECT_TRUE(g_continued.empty());

        RunQueuedCommands();
        EXPECT_EQ(g_runs, 1);
        EXPECT_EQ(g_continued, (std::vector<std::string>{c.continued}));
        EXPECT_EQ(host::ToUtf8(g_statusText.Text()), c.continued);

        // The watch has ended: later runs, however they end, call nothing.
        for (Outcome later : {Outcome::Ends, Outcome::Cancelled, Outcome::Fails}) {
            g_outcome = later;
            ASSERT_TRUE(ApiComn_sendCommand(L"KXRUN", false, true, false));
            RunQueuedCommands();
        }
        EXPECT_EQ(g_runs, 4);
        EXPECT_EQ(g_continued, (std::vector<std::string>{c.continued}));
    }
}

TEST_F(PaletteCommandFlowTest, AnotherCommandRunningFirstDoesNotCountAsTheWatchedOne)
{
    AddCommand(L"KXOTHER", [] {});
    ClickRun();
    (void)host::RunCommand(L"KXOTHER");
    EXPECT_TRUE(g_continued.empty());
    RunQueuedCommands();
    EXPECT_EQ(g_continued, (std::vector<std::string>{"ended"}));
}

}  // namespace
}  // namespace hostutil::testing
