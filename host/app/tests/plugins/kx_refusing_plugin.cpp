// A plug-in for the tests only: it refuses to start, as one does when its settings are missing.
#include "host/editor/plugin.h"

namespace {

class RefusingApp final : public host::PlugInApp {
public:
    host::EntryResult OnInit(void*) override { return host::EntryResult::Error; }
};

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    static RefusingApp app;
    return host::RunEntry(app, message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
