// A plug-in application that only adds a group of commands: load adds the table in order, unload
// removes the group, and a name already taken fails the load.
#include "host/editor/command_group_app.h"

#include "host/editor/command_stack.h"

#include <gtest/gtest.h>

namespace host {
namespace {

int g_groupAppRuns = 0;  // how often a test command ran; reset by the fixture
void CountGroupAppRun()
{
    ++g_groupAppRuns;
}

class CommandGroupAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_groupAppRuns = 0;
        (void)CommandStack::Get().RemoveGroup(L"GROUPAPPTEST");
        (void)CommandStack::Get().RemoveGroup(L"GROUPAPPOTHER");
    }
    void TearDown() override
    {
        (void)CommandStack::Get().RemoveGroup(L"GROUPAPPTEST");
        (void)CommandStack::Get().RemoveGroup(L"GROUPAPPOTHER");
    }
    static const CommandSpec* Find(const wchar_t* name)
    {
        return CommandStack::Get().Lookup(name, /*globalOnly=*/true);
    }
};

TEST_F(CommandGroupAppTest, LoadAddsEveryCommandUnderTheGroupAndUnloadRemovesThem)
{
    CommandGroupApp app(L"GROUPAPPTEST",
                        {{L"GROUPAPPONE", CountGroupAppRun}, {L"GROUPAPPTWO", CountGroupAppRun}});
    ASSERT_EQ(app.OnInit(nullptr), EntryResult::Ok);
    for (const wchar_t* name : {L"GROUPAPPONE", L"GROUPAPPTWO"}) {
        const CommandSpec* spec = Find(name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"GROUPAPPTEST");
        EXPECT_EQ(spec->flags, CommandFlags::Modal);
        spec->run();
    }
    EXPECT_EQ(g_groupAppRuns, 2);

    EXPECT_EQ(app.OnUnload(nullptr), EntryResult::Ok);
    EXPECT_EQ(Find(L"GROUPAPPONE"), nullptr);
    EXPECT_EQ(Find(L"GROUPAPPTWO"), nullptr);
}

TEST_F(CommandGroupAppTest, ATakenNameFailsTheLoadAndUnloadClearsWhatWasAdded)
{
    ASSERT_EQ(CommandStack::Get().Add(L"GROUPAPPOTHER", L"GROUPAPPTWO", L"GROUPAPPTWO",
                                      CommandFlags::Modal, [] {}),
              Status::Ok);
    CommandGroupApp app(L"GROUPAPPTEST", {{L"GROUPAPPONE", CountGroupAppRun},
                                          {L"GROUPAPPTWO", CountGroupAppRun},
                                          {L"GROUPAPPTHREE", CountGroupAppRun}});
    EXPECT_EQ(app.OnInit(nullptr), EntryResult::Error);
    ASSERT_NE(Find(L"GROUPAPPONE"), nullptr);    // added before the taken name
    EXPECT_EQ(Find(L"GROUPAPPTHREE"), nullptr);  // not reached
    EXPECT_EQ(Find(L"GROUPAPPTWO")->group, L"GROUPAPPOTHER");

    (void)app.OnUnload(nullptr);
    EXPECT_EQ(Find(L"GROUPAPPONE"), nullptr);
    EXPECT_NE(Find(L"GROUPAPPTWO"), nullptr);  // another group's command stays
}

}  // namespace
}  // namespace host
