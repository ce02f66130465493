// The suite's plug-in with a group of test commands added at load and taken out at unload, and the
// two exports the host looks up in a module. A test module defines its commands and hands them
// here:
//
//     tarvo_test::TestCommandApp& App()
//     {
//         static tarvo_test::TestCommandApp app(L"KXTEST_X", {{L"KXTEST_X", Modal, RunX}},
//         ForgetX); return app;
//     }
//     KX_TEST_COMMAND_MODULE(App)
#pragma once

#include "tarvo/app/entry.h"
#include "tarvo/app/tests/modules/test_module_entry.h"

#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tarvo_test {

struct TestCommand {
    const wchar_t* name;  // global and local name alike
    host::CommandFlags flags;
    std::function<void()> run;
};

class TestCommandApp : public tarvo::TarvoApp {
public:
    // beforeUnload runs first at unload (a hook to take out, a palette to let go), may be empty.
    TestCommandApp(const wchar_t* group, std::vector<TestCommand> commands,
                   std::function<void()> beforeUnload = {})
        : m_group(group), m_commands(std::move(commands)), m_beforeUnload(std::move(beforeUnload))
    {
    }

    host::EntryResult OnInit(void* appId) override
    {
        const host::EntryResult result = TarvoApp::OnInit(appId);
        if (result != host::EntryResult::Ok)
            return result;
        for (const TestCommand& command : m_commands) {
            if (host::CommandStack::Get().Add(m_group, command.name, command.name, command.flags,
                                              command.run) != host::Status::Ok)
                return host::EntryResult::Error;
        }
        return result;
    }

    host::EntryResult OnUnload(void* appId) override
    {
        if (m_beforeUnload)
            m_beforeUnload();
        (void)host::CommandStack::Get().RemoveGroup(m_group);
        return TarvoApp::OnUnload(appId);
    }

private:
    std::wstring m_group;
    std::vector<TestCommand> m_commands;
    std::function<void()> m_beforeUnload;
};

}  // namespace tarvo_test

// The module's entry and API version, over the app returned by appFunction().
#define KX_TEST_COMMAND_MODULE(appFunction) KX_TEST_MODULE_ENTRY(appFunction)
