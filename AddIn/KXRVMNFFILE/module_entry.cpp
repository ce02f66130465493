// KXRVMNFFILE.arx: the NF export add-in, loaded from the add-in list beside Tarvo.arx. It reaches
// the main plug-in only through its exports, looked up by name at each use. Loading registers
// its two commands and marks it unloadable and aware of several documents; unloading destroys
// its windows before the commands and the module state go.
#include "AddIn/shared/module_entry.h"

#include "AddIn/KXRVMNFFILE/app/nf_commands.h"
#include "AddIn/KXRVMNFFILE/dialog/nf_windows.h"
#include "AddIn/KXRVMNFFILE/records/nf_module_state.h"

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

}  // namespace

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static NfFileApp app;
    return app;
}
