// KXSetCableInfo.arx loaded into the test program as the host loads it, without Tarvo.arx: its
// eight commands, each in a group of its own, their flags, and the unload taking them back.
#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"

#include "host/editor/command_stack.h"

#include <gtest/gtest.h>

namespace cableinfo_test {
namespace {

// Unloads the add-in before the base fixture is torn down, so a case that stops at a failed
// assertion, or never unloads, does not leave its commands to the next one.
class CableAddIn : public CableFixture {
protected:
    void TearDown() override
    {
        if (host::FindPlugIn(L"KXSetCableInfo.arx"))
            (void)host::UnloadPlugIn(L"KXSetCableInfo.arx");
        CableFixture::TearDown();
    }
};

TEST_F(CableAddIn, LoadsWithoutTarvoAndRegistersEachCommandInItsOwnGroup)
{
    // With that module present, the case could not show that the add-in loads alone.
    ASSERT_FALSE(host::FindPlugIn(L"Tarvo.arx"));
    auto loaded = LoadAddIn(kxaddin_test::AddInModule("KXSetCableInfo"));
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    const std::vector<std::wstring> names = {
        L"KX_SetCableInfo",  L"KX_DrawMark",     L"KX_DeleteMark", L"KX_SetCableDist",
        L"KX_DrawCableInfo", L"KX_ConfirtCable", L"KX_BackCable",  L"KX_DeleteCableAtt"};
    // Compares whole lists, so a missing, additional or reordered command fails.
    EXPECT_EQ(kxaddin_test::CommandsOfModule("KXSetCableInfo"), names);
    for (const std::wstring& name : names) {
        SCOPED_TRACE(host::ToUtf8(name));
        const host::CommandSpec* spec = host::CommandStack::Get().Find(name);
        ASSERT_NE(spec, nullptr);
        std::wstring group = name;
        // The expected group is the name without its first underscore: KX_DrawMark belongs to
        // KXDrawMark.
        group.erase(group.find(L'_'), 1);
        EXPECT_EQ(spec->group, group);
        EXPECT_TRUE(host::HasFlag(spec->flags, host::CommandFlags::Transparent));
        // KX_SetCableInfo is the one command expected without NoHistory.
        EXPECT_EQ(host::HasFlag(spec->flags, host::CommandFlags::NoHistory),
                  name != L"KX_SetCableInfo");
    }
    // Loading must not have shown a message box.
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(host::UnloadPlugIn(L"KXSetCableInfo.arx"), host::Status::Ok);
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_SetCableDist"), nullptr);
}

// SetUp has reset the session and nothing here opens the dialog. KX_SetCableDist ends a full run
// with a message, so for it the absence of a box shows that it returned early.
TEST_F(CableAddIn, CommandsThatNeedTheMainDialogDoNothingBeforeIt)
{
    auto loaded = LoadAddIn(kxaddin_test::AddInModule("KXSetCableInfo"));
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    for (const wchar_t* command : {L"KX_SetCableDist", L"KX_ConfirtCable", L"KX_DeleteMark",
                                   L"KX_DrawMark", L"KX_BackCable"}) {
        SCOPED_TRACE(host::ToUtf8(command));
        // Cleared for each command, so a box is reported under the command that showed it.
        host::Transcript::Get().Clear();
        (void)host::RunCommand(command);
        EXPECT_TRUE(Boxes().empty());
    }
}

}  // namespace
}  // namespace cableinfo_test
