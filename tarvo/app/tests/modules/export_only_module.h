// The plug-in side of a test module that only exports functions for the main plug-in to bind by
// name: an application that may be unloaded and serves every document, and the two exports the
// host's loader looks for. Each module includes it from its one source file, which makes it the
// module's entry.
#pragma once

#include "host/editor/plugin.h"

namespace {

class ExportOnlyModuleApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::SetUnloadable(appId);
        host::SetMultiDocumentAware(appId);
        return host::EntryResult::Ok;
    }
    host::EntryResult OnUnload(void*) override { return host::EntryResult::Ok; }
};

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    static ExportOnlyModuleApp app;
    return host::RunEntry(app, message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
