// A plug-in for the NETLOAD tests: it says on the command line that it was started.
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"

namespace {

class NetLoadTestApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::Print(L"netload test plug-in started");
        host::SetUnloadable(appId);
        return host::EntryResult::Ok;
    }
};

NetLoadTestApp& App()
{
    static NetLoadTestApp app;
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
