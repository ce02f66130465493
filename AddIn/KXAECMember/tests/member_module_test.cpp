// KXAECMember.arx loaded by the host as a plug-in: its six commands in the group KXAECMEMBER with
// their flags, no stand-in listed, and the group gone again at unload.
#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Expected {
    const wchar_t* name;
    host::CommandFlags flags;
};

// The order of the rows is part of the test: the names are compared as a list with the commands
// the host reports for the module. The first command is the one without NoHistory.
const Expected kExpected[] = {
    {L"KX_ACA_PLOTMEMBER", host::CommandFlags::Transparent},
    {L"KX_PLOT_AECBEAM", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
    {L"KX_GET_AECBEAMINFO", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
    {L"KX_PLOT_AECGLAYTING", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
    {L"KX_PLOT_AECGROUPING", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
    {L"KX_PLOT_AECMARUMAGE", host::CommandFlags::Transparent | host::CommandFlags::NoHistory},
};

using Listing = int (*)(void (*)(const char*, void*), void*);

// No fixture is used, because loading and unloading are themselves under test. The unload comes
// last, as the module handle and the command pointers are not to be used after it.
TEST(MemberModule, RegistersItsSixCommandsAndTakesThemBackAtUnload)
{
    auto loaded = host::LoadPlugIn(KX_AECMEMBER_MODULE_PATH);
    ASSERT_TRUE(loaded) << host::ToUtf8(loaded.error().message);
    const host::ModuleHandle module = host::FindPlugIn(L"KXAECMember.arx");
    ASSERT_TRUE(module);
    std::vector<std::wstring> names;
    for (const Expected& row : kExpected)
        names.push_back(row.name);
    EXPECT_EQ(host::CommandStack::Get().CommandsOwnedBy(module), names);
    for (const Expected& row : kExpected) {
        SCOPED_TRACE(host::ToUtf8(row.name));
        const auto* command = host::CommandStack::Get().Find(row.name);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->group, L"KXAECMEMBER");
        // Compared for equality, so a flag too many fails as well as one missing.
        EXPECT_EQ(command->flags, row.flags);
    }
    // Every command has its body: the module lists no stand-in.
    auto listing = reinterpret_cast<Listing>(host::FindExport(module, "KxStandInListing"));
    // The listing itself must exist; without this check a missing export would be called through a
    // null pointer.
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> lines;
    // The lambda captures nothing, so it converts to the plain function pointer the export takes,
    // and the vector travels through the user pointer. Each line is copied into a string, because
    // the pointer need not outlive the callback.
    EXPECT_EQ(listing([](const char* line, void* user) {
                  static_cast<std::vector<std::string>*>(user)->push_back(line);
              }, &lines),
              0);
    EXPECT_TRUE(lines.empty());
    ASSERT_EQ(host::UnloadPlugIn(L"KXAECMember.arx"), host::Status::Ok);
    // The host no longer finds the command by name, so it cannot call into a module that is gone.
    EXPECT_EQ(host::CommandStack::Get().Find(L"KX_ACA_PLOTMEMBER"), nullptr);
}

}  // namespace
