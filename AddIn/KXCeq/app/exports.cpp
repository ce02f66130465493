// KXCeq.arx's exports: the host's entry, its API version and the suite's add-in marker. The entry
// registers KX_CEQ, then binds the main plug-in when it is loaded; the unload destroys an open
// exchange dialog before the command group goes.
#include "AddIn/KXCeq/app/ceq_command.h"
#include "AddIn/KXCeq/app/module_state.h"

#include "host/editor/plugin.h"

namespace {

class CeqApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::SetUnloadable(appId);
        host::SetMultiDocumentAware(appId);
        if (!kxceq::RegisterCeqCommand())
            return host::EntryResult::Error;
        kxceq::BindMainPlugIn();
        return host::EntryResult::Ok;
    }
    host::EntryResult OnUnload(void*) override
    {
        kxceq::ResetModuleState();
        kxceq::UnregisterCeqCommand();
        return host::EntryResult::Ok;
    }
};

CeqApp& App()
{
    static CeqApp app;
    return app;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

[[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}

// The marker by which the main plug-in's add-in loader knows a suite add-in.
[[gnu::visibility("default")]] const wchar_t* KxAddIn_$$6525dim() noexcept
{
    return L"KX Add In Application";
}

}  // extern "C"
