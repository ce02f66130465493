// Whose the commands are when a plug-in is the first to ask for the command list. A program of its
// own, so that the first case it runs really is the list's first use.
#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using Lines = std::vector<std::wstring>;

// The host's commands a user misses first when they go.
void ExpectHostCommandsStay(ModuleHandle unloaded)
{
    for (const wchar_t* name : {L"LINE", L"UNDO", L"SAVEAS"}) {
        SCOPED_TRACE(ToUtf8(name));
        const CommandSpec* found = CommandStack::Get().Find(name);
        ASSERT_NE(found, nullptr);
        EXPECT_NE(found->owner, unloaded);
    }
}

TEST(CommandOwnerTest, TheHostsCommandsStayWhenTheModuleServedAtTheListsFirstUseUnloads)
{
    auto loaded = LoadModule(ToPath(FromUtf8(KX_TEST_NETLOAD_MODULE)));
    ASSERT_TRUE(loaded);
    const ModuleHandle module = *loaded;
    {
        const detail::ServingModule serving(module);
        EXPECT_EQ(CommandStack::Get().CommandsOwnedBy(module), Lines{});
    }
    // What an unload takes with the module.
    EXPECT_EQ(detail::DropRegistrationsOf(module, L"KxTestNetLoad.arx"), 0u);
    EXPECT_EQ(UnloadModule(module), Status::Ok);
    ExpectHostCommandsStay(module);
}

TEST(CommandOwnerTest, APlugInsUnloadTakesItsOwnCommandsOnly)
{
    const auto path = ToPath(FromUtf8(KX_TEST_OWN_COMMANDS_MODULE));
    auto loaded = LoadPlugIn(path);
    ASSERT_TRUE(loaded) << ToUtf8(loaded.error().message);
    const ModuleHandle module = *loaded;
    EXPECT_EQ(CommandStack::Get().CommandsOwnedBy(module), (Lines{L"OWNFIRST", L"OWNSECOND"}));

    ASSERT_EQ(UnloadPlugIn(L"KxTestOwnCommands.arx"), Status::Ok);

    EXPECT_EQ(CommandStack::Get().Find(L"OWNFIRST"), nullptr);
    EXPECT_EQ(CommandStack::Get().Find(L"OWNSECOND"), nullptr);
    ExpectHostCommandsStay(module);
}

}  // namespace
}  // namespace host
