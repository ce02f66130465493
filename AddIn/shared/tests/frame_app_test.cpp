// The frame's application object run on a policy of the test's own: a command's local name, the
// refusal line printed when the settings path is missing, and an add-in's own steps at load,
// unload and each drawing, a refused load taking back its commands.
#include "AddIn/shared/frame_app.h"

#include "AddIn/shared/frame_state.h"

#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kxaddin::AddInHooks;
using kxaddin::AddInPolicy;
using kxaddin::FrameCommand;

// What the hooks heard, in order; the load hook answers loadAnswer.
std::vector<std::string>& Heard()
{
    // Kept in a function-local static because the hooks are lambdas without captures in a constant
    // table and cannot reach a test object.
    static std::vector<std::string> heard;
    return heard;
}
// Shared by the load hook and the tests in the same way. SetUp puts it back to true, so a test
// that wants a failing load sets it for itself alone.
bool& LoadAnswer()
{
    static bool answer = true;
    return answer;
}

// Each hook leaves one word in Heard(), so the order of the calls can be compared as a list. The
// load hook also returns an answer, which decides whether the load stands.
constexpr AddInHooks kHooks = {
    .load =
        [](void*) {
            Heard().push_back("load");
            return LoadAnswer();
        },
    .unload = [] { Heard().push_back("unload"); },
    .drawingLoaded = [] { Heard().push_back("drawing"); },
    .drawingUnloading = [] { Heard().push_back("closing"); },
};

// Three forms of a row: with a local name, without one, and with host flags beside its flag word.
// The tests read flag word 0 as Modal and 1 as Transparent.
constexpr FrameCommand kCommands[] = {
    {L"FRAMETEST", L"FRAME_TEST_LONG", 0, [] {}, "", 0, L"FTL"},
    {L"FRAMETEST", L"FRAME_TEST_SAME", 0, [] {}, "", 0},
    {L"FRAMETEST", L"FRAME_TEST_REDRAW", 1, [] {}, "", 0, nullptr, nullptr,
     host::CommandFlags::Redraw | host::CommandFlags::Interruptible},
};

class FrameAppTest : public ::testing::Test {
protected:
    // The frame state, the heard words, the load answer and the transcript all live as long as the
    // process, so they are put back before each test.
    void SetUp() override
    {
        kxaddin::ResetFrameState();
        Heard().clear();
        LoadAnswer() = true;
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        (void)host::CommandStack::Get().RemoveGroup(L"FRAMETEST");
        kxaddin::ResetFrameState();
    }
    static bool Registered(const wchar_t* name)
    {
        return host::CommandStack::Get().Find(name) != nullptr;
    }
    // Only its address matters: the entry calls need an application id to point to, and the tests
    // do not read the value.
    int m_appId = 0;
};

// The state was reset in SetUp and no settings path was set after it, which a required binding
// does not accept. The refusal must come before any command is registered and before the load hook
// is called.
TEST_F(FrameAppTest, ARequiredSettingsPathMissingPrintsTheRefusalAndRegistersNothing)
{
    const AddInPolicy policy = {.moduleName = L"FrameTest.arx",
                                .binding = kxaddin::MainBinding::Required,
                                .commands = kCommands,
                                .refusalText = L"\nERROR:no settings file",
                                .hooks = &kHooks};
    kxaddin::CAddInFrameApp app(policy);
    EXPECT_EQ(app.OnInit(&m_appId), host::EntryResult::Error);
    EXPECT_NE(host::Transcript::Get().Text().find(L"ERROR:no settings file"), std::wstring::npos);
    EXPECT_FALSE(Registered(L"FRAME_TEST_LONG"));
    EXPECT_TRUE(Heard().empty()) << "the add-in's steps do not run";
}

// This policy has no hooks and names no required binding, so the load succeeds without a settings
// path.
TEST_F(FrameAppTest, TheUnloadTakesBackItsRowsAndLeavesAnotherModulesInTheGroup)
{
    const AddInPolicy policy = {.moduleName = L"FrameTest.arx", .commands = kCommands};
    kxaddin::CAddInFrameApp app(policy);
    ASSERT_EQ(app.OnInit(&m_appId), host::EntryResult::Ok);
    // Added straight to the stack, as another module would do it, so the application has no record
    // of this row and must leave it alone.
    ASSERT_EQ(host::CommandStack::Get().Add(L"FRAMETEST", L"FRAME_TEST_OTHER", L"FRAME_TEST_OTHER",
                                            host::CommandFlags::Modal, [] {}),
              host::Status::Ok);
    ASSERT_EQ(app.OnUnload(&m_appId), host::EntryResult::Ok);
    EXPECT_FALSE(Registered(L"FRAME_TEST_LONG"));
    EXPECT_FALSE(Registered(L"FRAME_TEST_REDRAW"));
    EXPECT_TRUE(Registered(L"FRAME_TEST_OTHER")) << "the group is not removed whole";
}

TEST_F(FrameAppTest, TheAddInsStepsFollowTheLoadTheDrawingsAndTheUnload)
{
    const AddInPolicy policy = {
        .moduleName = L"FrameTest.arx", .commands = kCommands, .hooks = &kHooks};
    kxaddin::CAddInFrameApp app(policy);
    ASSERT_EQ(app.OnInit(&m_appId), host::EntryResult::Ok);
    // Lookup accepts a local name while Find takes the global one. Equal pointers show that "FTL"
    // leads to the same entry and not to a second registration.
    EXPECT_EQ(host::CommandStack::Get().Lookup(L"FTL"),
              host::CommandStack::Get().Find(L"FRAME_TEST_LONG"));
    EXPECT_EQ(host::CommandStack::Get().Lookup(L"FRAME_TEST_SAME"),
              host::CommandStack::Get().Find(L"FRAME_TEST_SAME"))
        << "without a local name the global one serves";
    EXPECT_EQ(host::CommandStack::Get().Find(L"FRAME_TEST_SAME")->flags, host::CommandFlags::Modal);
    // Flag word 1 gives Transparent, and the two host flags of the row are added to it instead of
    // replacing it.
    EXPECT_EQ(host::CommandStack::Get().Find(L"FRAME_TEST_REDRAW")->flags,
              host::CommandFlags::Transparent | host::CommandFlags::Redraw |
                  host::CommandFlags::Interruptible)
        << "a row's host flags join those of its flag word";
    (void)app.OnLoadDrawing(&m_appId);
    (void)app.OnUnloadDrawing(&m_appId);
    ASSERT_EQ(app.OnUnload(&m_appId), host::EntryResult::Ok);
    // Comparing the whole list checks the order and also that each step ran just once.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"load", "drawing", "closing", "unload"}));
    EXPECT_FALSE(Registered(L"FRAME_TEST_LONG"));
}

// The commands are gone again when OnInit returns Error, so the caller does not have to call
// OnUnload after a refused load.
TEST_F(FrameAppTest, ALoadStepThatFailsRefusesTheLoadAndTakesBackTheCommands)
{
    LoadAnswer() = false;
    const AddInPolicy policy = {
        .moduleName = L"FrameTest.arx", .commands = kCommands, .hooks = &kHooks};
    kxaddin::CAddInFrameApp app(policy);
    EXPECT_EQ(app.OnInit(&m_appId), host::EntryResult::Error);
    // The unload hook is not heard: an add-in whose own load step failed gets no closing call.
    EXPECT_EQ(Heard(), std::vector<std::string>{"load"});
    EXPECT_FALSE(Registered(L"FRAME_TEST_LONG"));
    EXPECT_FALSE(Registered(L"FRAME_TEST_SAME"));
}

}  // namespace

namespace {

// The setting behind the optional row. It is a static for the same reason as Heard(): the row's
// condition is a lambda without captures.
bool& RowWanted()
{
    static bool wanted = false;
    return wanted;
}

// The second row carries a condition that decides whether it is registered. The first has none and
// serves as the control.
constexpr FrameCommand kOptionalCommands[] = {
    {L"FRAMETEST", L"FRAME_TEST_ALWAYS", 0, [] {}, "", 0},
    {L"FRAMETEST", L"FRAME_TEST_OPTIONAL", 0, [] {}, "", 0, nullptr, [] { return RowWanted(); }},
};

TEST_F(FrameAppTest, ARowItsSettingLeavesOutIsNotRegisteredAndTheUnloadStillSucceeds)
{
    const AddInPolicy policy = {.moduleName = L"FrameTest.arx", .commands = kOptionalCommands};
    // Runs without the row first and then with it, so the second pass also shows that the
    // condition is asked anew at each load.
    for (const bool wanted : {false, true}) {
        // Set before OnInit, because the condition has its effect when the rows are registered.
        RowWanted() = wanted;
        kxaddin::CAddInFrameApp app(policy);
        ASSERT_EQ(app.OnInit(&m_appId), host::EntryResult::Ok);
        EXPECT_TRUE(Registered(L"FRAME_TEST_ALWAYS"));
        EXPECT_EQ(Registered(L"FRAME_TEST_OPTIONAL"), wanted);
        // In the first pass the optional row was not registered, and its absence must not turn the
        // unload into an error.
        EXPECT_EQ(app.OnUnload(&m_appId), host::EntryResult::Ok);
        EXPECT_FALSE(Registered(L"FRAME_TEST_ALWAYS"));
        EXPECT_FALSE(Registered(L"FRAME_TEST_OPTIONAL"));
    }
}

}  // namespace

namespace {

constexpr FrameCommand kSharedGroupCommands[] = {
    {L"FRAMETEST", L"FRAME_TEST_MINE", 0, [] {}, "", 0},
};

// Here the foreign command is on the stack before the application loads, and it has to survive two
// full rounds of load and unload.
TEST_F(FrameAppTest, RowsRemovedOneByOneLeaveTheOtherCommandsOfTheirGroup)
{
    ASSERT_EQ(host::CommandStack::Get().Add(L"FRAMETEST", L"FRAME_TEST_OTHERS", L"FRAME_TEST_OTHERS",
                                            host::CommandFlags::Modal, [] {}),
              host::Status::Ok);
    const AddInPolicy policy = {.moduleName = L"FrameTest.arx",
                                .commands = kSharedGroupCommands};
    // The second round would be refused if the first unload had left FRAME_TEST_MINE on the stack,
    // since its name would still be taken.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load == 0 ? "first load" : "loaded again");
        kxaddin::CAddInFrameApp app(policy);
        ASSERT_EQ(app.OnInit(&m_appId), host::EntryResult::Ok);
        EXPECT_TRUE(Registered(L"FRAME_TEST_MINE"));
        ASSERT_EQ(app.OnUnload(&m_appId), host::EntryResult::Ok);
        EXPECT_FALSE(Registered(L"FRAME_TEST_MINE"));
        EXPECT_TRUE(Registered(L"FRAME_TEST_OTHERS")) << "another module's row of the group stays";
    }
}

}  // namespace
