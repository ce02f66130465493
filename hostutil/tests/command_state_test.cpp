// The command-state watcher: which continuation each notification calls, names compared
// ignoring case, the active field, one-shot watches and ending twice.
#include "hostutil/command_state.h"

#include "hostutil/tests/commands_fixture.h"

#include "host/editor/command_loop.h"
#include "host/editor/editor_reactors.h"

#include <string>
#include <vector>

namespace hostutil::testing {
namespace {

std::vector<std::string> g_calls;
void OnStart()
{
    g_calls.push_back("start");
}
void OnNormal()
{
    g_calls.push_back("normal");
}
void OnCancel()
{
    g_calls.push_back("cancel");
}
void OnError()
{
    g_calls.push_back("error");
}
void OnNone()
{
    g_calls.push_back("none");
}
void OnNormalThenEnd()
{
    g_calls.push_back("normal");
    ApiComn_CommandStateEnd();
}

using Calls = std::vector<std::string>;

class CommandStateTest : public CommandsTest {
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        g_calls.clear();
        AddCommand(L"KXDONE", [] {});
        AddCommand(L"KXESC", [] { host::MarkCommandCancelled(); });
        AddCommand(L"KXFAIL", [] { host::MarkCommandFailed(); });
    }
    void TearDown() override
    {
        ApiComn_CommandStateEnd();
        CommandsTest::TearDown();
    }
    static void BeginAll(const wchar_t* name)
    {
        ApiComn_CommandStateBegin(name, &OnNormal, &OnCancel, &OnError, &OnNone, &OnStart);
    }
};

TEST_F(CommandStateTest, EachOutcomeCallsItsOwnContinuation)
{
    struct Case {
        const wchar_t* watched;
        const wchar_t* run;
        Calls expected;
    };
    const Case cases[] = {
        {L"KXDONE", L"KXDONE", {"start", "normal"}},
        {L"kxdone", L"KXDONE", {"start", "normal"}},  // names compare ignoring case
        {L"KXESC", L"KXESC", {"start", "cancel"}},
        {L"KXFAIL", L"KXFAIL", {"start", "error"}},
        {L"KXDONE", L"KXESC", {}},  // another command
        {L"", L"KXDONE", {}},       // no command watched
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.watched) + L" / " + c.run));
        g_calls.clear();
        BeginAll(c.watched);
        (void)host::RunCommand(c.run);
        EXPECT_EQ(g_calls, c.expected);
        ApiComn_CommandStateEnd();
    }
}

TEST_F(CommandStateTest, AWatchOnPurgeFiresWhenTheHostsPurgeEnds)
{
    BeginAll(L"purge");
    EXPECT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"PURGE", L"A", L"*", L"N"}),
              host::Status::Ok);
    EXPECT_EQ(g_calls, (Calls{"start", "normal"}));
    // It stays attached: a second run fires again.
    ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"PURGE", L"A", L"*", L"N"}),
              host::Status::Ok);
    EXPECT_EQ(g_calls, (Calls{"start", "normal", "start", "normal"}));
}

TEST_F(CommandStateTest, ANormalEndThatEndsTheWatchMakesItOneShot)
{
    ApiComn_CommandStateBegin(L"KXDONE", &OnNormalThenEnd, nullptr, nullptr, nullptr, nullptr);
    (void)host::RunCommand(L"KXDONE");
    (void)host::RunCommand(L"KXDONE");
    EXPECT_EQ(g_calls, (Calls{"normal"}));
    ApiComn_CommandStateEnd();  // nothing left: does nothing
    ApiComn_CommandStateEnd();
}

TEST_F(CommandStateTest, ANewWatchEndsTheOneBefore)
{
    BeginAll(L"KXDONE");
    ApiComn_CommandStateBegin(L"KXESC", nullptr, &OnCancel, nullptr, nullptr, nullptr);
    (void)host::RunCommand(L"KXDONE");
    (void)host::RunCommand(L"KXESC");
    EXPECT_EQ(g_calls, (Calls{"cancel"}));
}

TEST_F(CommandStateTest, ActiveFollowsEveryCommandAndAFailureLeavesIt)
{
    CCommState watcher;  // no name: follows commands without calling anything
    watcher.SetNormFunc(&OnNormal);
    watcher.SetStartFunc(&OnStart);
    watcher.SetCanFunc(&OnCancel);
    watcher.SetErrorFunc(&OnError);
    host::AddEditorReactor(&watcher);
    static const CCommState* s_watcher = nullptr;
    static int s_activeInside = -1;
    s_watcher = &watcher;
    AddCommand(L"KXLOOK", [] { s_activeInside = s_watcher->isActive(); });

    EXPECT_EQ(watcher.isActive(), 0);
    (void)host::RunCommand(L"KXLOOK");
    EXPECT_EQ(s_activeInside, 1);
    EXPECT_EQ(watcher.isActive(), 0);
    (void)host::RunCommand(L"KXFAIL");
    EXPECT_EQ(watcher.isActive(), 1);  // a failure does not reset it
    (void)host::RunCommand(L"KXESC");
    EXPECT_EQ(watcher.isActive(), 0);
    EXPECT_TRUE(g_calls.empty());
    host::RemoveEditorReactor(&watcher);
}

TEST_F(CommandStateTest, ExpressionsAndDrawingOpensSetActive)
{
    CCommState watcher;
    watcher.SetCommName(L"KXDONE");
    struct Case {
        const char* what;
        void (*notify)(CCommState&);
        int active;
    };
    const Case cases[] = {
        {"lisp starts", [](CCommState& w) { w.OnLispWillStart(L"(princ)"); }, 1},
        {"lisp ends", [](CCommState& w) { w.OnLispEnded(); }, 0},
        {"lisp starts again", [](CCommState& w) { w.OnLispWillStart(L"(princ)"); }, 1},
        {"lisp cancelled", [](CCommState& w) { w.OnLispCancelled(); }, 0},
        {"command starts", [](CCommState& w) { w.OnCommandWillStart(L"LINE"); }, 1},
        {"drawing opened", [](CCommState& w) { w.OnEndDwgOpen(L"a.dxf"); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.notify(watcher);
        EXPECT_EQ(watcher.isActive(), c.active);
    }
}

TEST_F(CommandStateTest, CopiesWatchTheSameCommandWithTheSameContinuations)
{
    CCommState original;
    original.SetCommName(L"KXDONE");
    original.SetNormFunc(&OnNormal);
    original.SetNoneFunc(&OnNone);
    original.OnCommandWillStart(L"OTHER");
    CCommState copy(original);
    EXPECT_EQ(copy.isActive(), 1);
    copy.OnCommandEnded(L"kxdone");
    CCommState assigned;
    assigned = original;
    assigned.OnCommandEnded(L"KXDONE");
    // The none function is kept but never called.
    EXPECT_EQ(g_calls, (Calls{"normal", "normal"}));
}

TEST_F(CommandStateTest, WaitReturnsOnceTheQueuedCommandHasEndedTheWatch)
{
    ApiComn_CommandStateBegin(L"KXDONE", &OnNormalThenEnd, nullptr, nullptr, nullptr, nullptr);
    ApiComn_sendCommand(L"KXDONE", false, true, false);
    ApiComn_CommandWait();
    EXPECT_EQ(g_calls, (Calls{"normal"}));
    // Nothing left that could end a watch: it returns instead of waiting for ever.
    BeginAll(L"KXDONE");
    ApiComn_CommandWait();
    EXPECT_TRUE(g_calls.size() == 1u);
}

}  // namespace
}  // namespace hostutil::testing
