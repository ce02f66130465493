// A plug-in for the command-owner tests: while it starts it asks for the command list (the first
// to do so in its test program) and adds two commands of its own.
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

namespace {

class OwnCommandsTestApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        auto& stack = host::CommandStack::Get();
        for (const wchar_t* name : {L"OWNFIRST", L"OWNSECOND"})
            if (stack.Add(L"OWNTEST", name, L"", host::CommandFlags::Modal, [] {}) !=
                host::Status::Ok)
                return host::EntryResult::Error;
        host::SetUnloadable(appId);
        return host::EntryResult::Ok;
    }
};

OwnCommandsTestApp& App()
{
    static OwnCommandsTestApp app;
    return app;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

extern "C" __attribute__((visibility("default"))) int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
