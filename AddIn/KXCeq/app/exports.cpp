// KXCeq.arx's application object, run by the add-ins' shared entry (with the marker). The load
// registers KX_CEQ, then binds the main plug-in when it is loaded; the unload destroys an open
// exchange dialog before the command group goes.
#include "AddIn/KXCeq/app/ceq_command.h"
#include "AddIn/KXCeq/app/module_state.h"
#include "AddIn/shared/module_entry.h"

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

}  // namespace

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CeqApp app;
    return app;
}
