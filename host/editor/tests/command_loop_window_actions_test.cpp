// Window actions at the command prompt: with no modal dialog waiting they reach the modeless
// dialog or palette they name, or a plug-in's own window over the main frame by its caption, whose
// button may queue a command that then runs before the input after the action; one that no shown
// window takes, or whose control is missing, is a problem.
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/tests/document_fixture.h"
#include "host/ui/button.h"
#include "host/ui/control_bar.h"
#include "host/ui/dialog.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/window_actions.h"
#include "host/ui/windows.h"

namespace host {
namespace {

constexpr int kRunButton = 1001;

// A tool dialog whose button sends a command to the drawing, as a palette's buttons do.
class ToolDialog : public Dialog {
public:
    explicit ToolDialog(const wchar_t* caption)
        : Dialog({.id = 300,
                  .caption = caption,
                  .style = style::kPopup | style::kCaption,
                  .rectDlu = {0, 0, 120, 40},
                  .items = {{kRunButton, L"Button", L"Run", {8, 8, 60, 22}}}})
    {
    }
    std::wstring sends = L"KXRUN\n";
    std::wstring failsWith;  // the button's own run fails with this, when not empty
    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kCommand && LowWord(m.wParam) == kRunButton) {
            if (!failsWith.empty()) {
                FailCommandWithProblem(failsWith);
                return 0;
            }
            (void)DocumentManager::Get().Current()->SendString(sends);
            return 0;
        }
        return Dialog::OnMessage(m);
    }
};

class CommandLoopWindowActionTest : public testing::DocumentFixture {
protected:
    void TearDown() override
    {
        DestroyAllWindows();
        PumpUntilIdle();
        DocumentFixture::TearDown();
    }
    static void Push(InputEvent event, int line)
    {
        InputQueue::Get().Push(std::move(event), SourceLine{L"job.scr", line});
    }
    static UiAction Click(const wchar_t* caption, int controlId = kRunButton)
    {
        return UiAction{.windowCaption = caption, .controlId = controlId, .verb = UiVerb::Click};
    }
};

TEST_F(CommandLoopWindowActionTest, AClickOnAModelessDialogRunsTheCommandItSendsBeforeLaterInput)
{
    std::vector<std::wstring> ran;
    AddCommand(L"KXRUN", [&] { ran.push_back(L"KXRUN"); });
    AddCommand(L"KXAFTER", [&] { ran.push_back(L"KXAFTER"); });
    ToolDialog tools(L"Tools");
    ASSERT_TRUE(tools.CreateModeless());

    Push(Click(L"Tools"), 1);
    Push(TypedText{L"KXAFTER"}, 2);
    const PromptStep click = StepCommandPrompt();
    EXPECT_TRUE(click.problem.empty()) << ToUtf8(click.problem);
    EXPECT_TRUE(ran.empty()) << "the sent command waits until the click has been handled";

    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(ran, (std::vector<std::wstring>{L"KXRUN", L"KXAFTER"}));
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
}

TEST_F(CommandLoopWindowActionTest, ARunAButtonStartsAndFailsIsTheProblemOfItsClick)
{
    ToolDialog tools(L"Tools");
    ASSERT_TRUE(tools.CreateModeless());
    tools.failsWith = L"3 parts left out";

    Push(Click(L"Tools"), 4);
    const PromptStep failed = StepCommandPrompt();
    EXPECT_EQ(failed.status, Status::Error);
    EXPECT_EQ(failed.problem, L"3 parts left out");
    EXPECT_EQ(failed.where.line, 4);

    tools.failsWith.clear();
    AddCommand(L"KXRUN", [] {});
    Push(Click(L"Tools"), 5);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty()) << "the problem was the first click's only";
}

TEST_F(CommandLoopWindowActionTest, AWaitAtThePromptDeliversWhatACommandLeftPosted)
{
    // A command that presses a palette's button by posting the click, as an opener does; the
    // press sends KXAFTER once the message loop runs, which a wait at the prompt lets it do.
    std::vector<std::wstring> ran;
    ToolDialog tools(L"Tools");
    ASSERT_TRUE(tools.CreateModeless());
    tools.sends = L"KXAFTER\n";
    AddCommand(L"KXOPEN", [&] {
        ran.push_back(L"KXOPEN");
        (void)Post(tools.Handle(), msg::kCommand, kRunButton, 0);
    });
    AddCommand(L"KXAFTER", [&] { ran.push_back(L"KXAFTER"); });

    Push(TypedText{L"KXOPEN"}, 1);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(ran, (std::vector<std::wstring>{L"KXOPEN"})) << "the press is still posted";

    Push(ClockAdvance{0}, 2);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(ran, (std::vector<std::wstring>{L"KXOPEN", L"KXAFTER"}));
}

TEST_F(CommandLoopWindowActionTest, ActionsNoShownWindowTakesAreProblemsWithTheirLine)
{
    ToolDialog tools(L"Tools");
    ASSERT_TRUE(tools.CreateModeless());
    ToolDialog hidden(L"Hidden");
    ASSERT_TRUE(hidden.CreateModeless());
    hidden.Handle().Show(ShowCommand::Hide);

    const struct {
        UiAction action;
        const wchar_t* problem;
    } cases[] = {
        {Click(L"Layers"), L"no prompt waits for a window action"},
        {Click(L"Hidden"), L"no prompt waits for a window action"},
        {Click(L"Tools", 1999), L"dialog \"Tools\": no control 1999"},
    };
    int line = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.problem));
        Push(c.action, ++line);
        const auto problems = RunCommandPromptUntilIdle();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].problem, c.problem);
        EXPECT_EQ(problems[0].status, Status::Error);
        EXPECT_EQ(problems[0].where.line, line);
    }
    EXPECT_FALSE(DocumentManager::Get().Current()->HasPendingStrings()) << "nothing was clicked";
}

// A plug-in's viewer: a top-level window over the main frame with a toolbar of a push button and
// a check button, whose clicks the toolbar hands to the viewer, as a frame's toolbar does.
class Viewer : public Window {
public:
    static constexpr int kExtents = 32764;
    static constexpr int kOrbit = 32765;
    std::vector<int> commands;
    bool closed = false;

    bool Open(const wchar_t* caption, WindowHandle owner)
    {
        if (!Create({.text = caption,
                     .style = style::kOverlapped | style::kCaption | style::kVisible,
                     .rect = {100, 100, 400, 300},
                     .parent = owner}))
            return false;
        if (!m_bar.Create({.style = style::kChild | style::kVisible,
                           .rect = {0, 0, 48, 24},
                           .parent = Handle(),
                           .id = 0xE800}))
            return false;
        const auto button = [&](int id, unsigned kind, int x) {
            return !NewWindow({.className = L"Button",
                               .style = style::kChild | style::kVisible | kind,
                               .rect = {x, 0, x + 24, 24},
                               .parent = m_bar.Handle(),
                               .id = id})
                        .IsNull();
        };
        return button(kExtents, style::kButtonPush, 0) &&
               button(kOrbit, style::kButtonAutoCheckBox | style::kButtonPushLike, 24);
    }
    WindowHandle Button(int id) const { return m_bar.Handle().Child(id); }
    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kCommand)
            commands.push_back(static_cast<int>(LowWord(m.wParam)));
        if (m.id == msg::kClose)
            closed = true;
        return Default(m);
    }

private:
    class Bar : public Window {
    public:
        LResult OnMessage(Message& m) override
        {
            if (m.id == msg::kCommand)
                return Send(Handle().Parent(), m.id, m.wParam, m.lParam);
            return Default(m);
        }
    } m_bar;
};

TEST_F(CommandLoopWindowActionTest, AClickReachesAButtonOfAPlugInsOwnWindowBeforeLaterInput)
{
    Viewer viewer;
    ASSERT_TRUE(viewer.Open(L"3d On -- plan.dxf", MainWindow()));
    std::vector<int> seenByNext;
    AddCommand(L"KXAFTER", [&] { seenByNext = viewer.commands; });
    Push(Click(L"3D ON -- PLAN.DXF", Viewer::kExtents), 1);
    Push(Click(L"3d On -- plan.dxf", Viewer::kOrbit), 2);
    Push(TypedText{L"KXAFTER"}, 3);
    const auto problems = RunCommandPromptUntilIdle();
    EXPECT_TRUE(problems.empty()) << ToUtf8(problems.empty() ? L"" : problems[0].problem);
    EXPECT_EQ(seenByNext, (std::vector<int>{Viewer::kExtents, Viewer::kOrbit}));
    EXPECT_EQ(Send(viewer.Button(Viewer::kOrbit), msg::kButtonGetCheck), kChecked)
        << "a check button clicked is down";

    Push(UiAction{.windowCaption = L"3d On -- plan.dxf", .verb = UiVerb::Close, .value = kIdCancel},
         4);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_TRUE(viewer.closed);
}

TEST_F(CommandLoopWindowActionTest, APlugInsWindowWithoutTheControlOrNotShownIsAProblem)
{
    Viewer viewer;
    ASSERT_TRUE(viewer.Open(L"Viewer", MainWindow()));
    Viewer loose;  // not over the main frame: not a plug-in's window of the host
    ASSERT_TRUE(loose.Open(L"Loose", WindowHandle{}));
    Viewer hidden;
    ASSERT_TRUE(hidden.Open(L"Hidden viewer", MainWindow()));
    hidden.Handle().Show(ShowCommand::Hide);

    const struct {
        UiAction action;
        const wchar_t* problem;
    } cases[] = {
        {Click(L"Viewer", 1999), L"window \"Viewer\": no control 1999"},
        {UiAction{.windowCaption = L"Viewer", .controlText = L"Zoom"},
         L"window \"Viewer\": no control \"Zoom\""},
        {Click(L"Loose", Viewer::kExtents), L"no prompt waits for a window action"},
        {Click(L"Hidden viewer", Viewer::kExtents), L"no prompt waits for a window action"},
        {UiAction{.windowId = 300, .controlId = Viewer::kExtents},
         L"no prompt waits for a window action"},
    };
    int line = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.problem));
        Push(c.action, ++line);
        const auto problems = RunCommandPromptUntilIdle();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].problem, c.problem);
        EXPECT_EQ(problems[0].where.line, line);
    }
    EXPECT_TRUE(viewer.commands.empty());
    EXPECT_TRUE(loose.commands.empty());
    EXPECT_TRUE(hidden.commands.empty());
}

// A status bar docked at the bottom of the main frame, with a switch whose clicks it notes.
class SwitchBar : public ControlBar {
public:
    static constexpr int kBarId = 0xE801;
    static constexpr int kSwitch = 3000;
    std::vector<int> commands;

    bool Open(const wchar_t* title)
    {
        if (!CreateBar(MainFrame(), title, style::kVisible, {0, 0, 300, 22}, kBarId))
            return false;
        MainFrame().AllowDocking(MainFrame().DockingSides() | dock_side::kBottom);
        if (!MainFrame().DockBar(*this, DockSide::Bottom))
            return false;
        ShowBar(true);
        return !NewWindow({.className = L"Button",
                           .text = L"Single click",
                           .style = style::kChild | style::kVisible | style::kButtonAutoCheckBox,
                           .rect = {0, 0, 80, 22},
                           .parent = Handle(),
                           .id = kSwitch})
                    .IsNull();
    }
    WindowHandle Switch() const { return Handle().Child(kSwitch); }
    LResult OnMessage(Message& m) override
    {
        if (m.id == msg::kCommand)
            commands.push_back(static_cast<int>(LowWord(m.wParam)));
        return ControlBar::OnMessage(m);
    }
};

TEST_F(CommandLoopWindowActionTest, AnActionReachesAControlOfAShownControlBarByItsIdOrTitle)
{
    SwitchBar bar;
    ASSERT_TRUE(bar.Open(L"Tools bar"));
    ASSERT_TRUE(bar.IsShown());
    std::vector<int> seenByNext;
    AddCommand(L"KXAFTER", [&] { seenByNext = bar.commands; });
    Push(UiAction{.windowId = SwitchBar::kBarId,
                  .controlId = SwitchBar::kSwitch,
                  .verb = UiVerb::Check,
                  .value = kChecked},
         1);
    Push(TypedText{L"KXAFTER"}, 2);
    auto problems = RunCommandPromptUntilIdle();
    EXPECT_TRUE(problems.empty()) << ToUtf8(problems.empty() ? L"" : problems[0].problem);
    EXPECT_EQ(seenByNext, (std::vector<int>{SwitchBar::kSwitch}));
    EXPECT_EQ(Send(bar.Switch(), msg::kButtonGetCheck), kChecked);

    Push(
        UiAction{
            .windowCaption = L"TOOLS BAR", .controlText = L"Single click", .verb = UiVerb::Click},
        3);
    problems = RunCommandPromptUntilIdle();
    EXPECT_TRUE(problems.empty()) << ToUtf8(problems.empty() ? L"" : problems[0].problem);
    EXPECT_EQ(Send(bar.Switch(), msg::kButtonGetCheck), kUnchecked);

    const struct {
        UiAction action;
        const wchar_t* problem;
    } cases[] = {
        {UiAction{.windowId = SwitchBar::kBarId, .controlId = 1999, .verb = UiVerb::Click},
         L"window #59393: no control 1999"},
        {UiAction{.windowId = 0xE802, .controlId = SwitchBar::kSwitch, .verb = UiVerb::Click},
         L"no prompt waits for a window action"},
    };
    int line = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.problem));
        Push(c.action, ++line);
        problems = RunCommandPromptUntilIdle();
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0].problem, c.problem);
        EXPECT_EQ(problems[0].where.line, line);
    }
    bar.ShowBar(false);  // a hidden bar takes no action
    Push(
        UiAction{
            .windowId = SwitchBar::kBarId, .controlId = SwitchBar::kSwitch, .verb = UiVerb::Click},
        9);
    problems = RunCommandPromptUntilIdle();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].problem, L"no prompt waits for a window action");
    EXPECT_EQ(Send(bar.Switch(), msg::kButtonGetCheck), kUnchecked);
}

TEST_F(CommandLoopWindowActionTest, AKeyAtThePromptReachesTheFocusedWindowBeforeTheNextInput)
{
    // A window that notes the keys it gets, as an edit box in a palette does.
    class KeyWindow : public Window {
    public:
        std::vector<WParam> keys;
        LResult OnMessage(Message& m) override
        {
            if (m.id == msg::kKeyDown)
                keys.push_back(m.wParam);
            return Default(m);
        }
    } box;
    ASSERT_TRUE(box.Create({.style = style::kPopup | style::kVisible, .rect = {0, 0, 50, 20}}));
    (void)box.Handle().TakeFocus();
    std::vector<WParam> seenByNext;
    AddCommand(L"KXAFTER", [&] { seenByNext = box.keys; });
    Push(KeyPress{0x0D, {}, {}}, 1);
    Push(TypedText{L"KXAFTER"}, 2);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(seenByNext, (std::vector<WParam>{0x0D}));
}

TEST_F(CommandLoopWindowActionTest, AModalDialogWaitingTakesTheActionFirst)
{
    ToolDialog palette(L"Tools");
    palette.sends = L"KXPALETTE\n";
    ASSERT_TRUE(palette.CreateModeless());
    std::vector<std::wstring> ran;
    AddCommand(L"KXPALETTE", [&] { ran.push_back(L"KXPALETTE"); });
    AddCommand(L"KXRUN", [&] { ran.push_back(L"KXRUN"); });
    int modalResult = 0;
    AddCommand(L"KXMODAL", [&] {
        ToolDialog modal(L"Tools");
        modalResult = modal.RunModal();
    });

    Push(TypedText{L"KXMODAL"}, 1);
    Push(Click(L"Tools"), 2);
    Push(UiAction{.windowCaption = L"Tools", .verb = UiVerb::Close, .value = kIdOk}, 3);
    EXPECT_TRUE(RunCommandPromptUntilIdle().empty());
    EXPECT_EQ(modalResult, kIdOk);
    EXPECT_EQ(ran, (std::vector<std::wstring>{L"KXRUN"})) << "the modal dialog's button sent it";
}

}  // namespace
}  // namespace host
