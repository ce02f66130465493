// KXRVMNFFILE.arx: the NF export add-in, loaded from the add-in list beside Tarvo.arx. It reaches
// the main plug-in only through its exports, looked up by name at each use. Loading registers
// its two commands and marks it unloadable and aware of several documents; unloading destroys
// its windows before the commands and the module state go.
#include "AddIn/KXRVMNFFILE/app/nf_commands.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_windows.h"
#include "AddIn/KXRVMNFFILE/records/nf_module_state.h"

#include "host/editor/plugin.h"

namespace {

class NfFileApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        if (!kxrvmnf::RegisterCommands())
            return host::EntryResult::Error;
        host::SetUnloadable(appId);
        host::SetMultiDocumentAware(appId);
        return host::EntryResult::Ok;
    }
    host::EntryResult OnUnload(void*) override
    {
        kxrvmnf::DestroyWindows();
        kxrvmnf::UnregisterCommands();
        kxrvmnf::ResetModuleState();
        return host::EntryResult::Ok;
    }
};

NfFileApp& App()
{
    static NfFileApp app;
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

// The module's add-in marker.
[[gnu::visibility("default")]] const wchar_t* KxAddIn_$$6525dim() noexcept
{
    return L"KX Add In Application";
}
}
