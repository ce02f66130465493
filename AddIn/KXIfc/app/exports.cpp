// KXIfc.arx's application object, run by the add-ins' shared entry (with the marker). The load
// binds the main plug-in, chooses the language and registers the nine commands; the unload
// removes them.
#include "AddIn/KXIfc/app/command_table.h"
#include "AddIn/KXIfc/app/language.h"
#include "AddIn/KXIfc/app/main_plugin.h"
#include "AddIn/KXIfc/app/module_state.h"
#include "AddIn/KXIfc/app/strings.h"
#include "AddIn/shared/module_entry.h"

#include "host/base/modules.h"

namespace {

using GetIniFileFn = const wchar_t* (*)() noexcept;

void BindMainPlugIn()
{
    kxifc::IfcModuleState& state = kxifc::ModuleState();
    state.mainPlugIn = kxaddin::MainPlugIn();
    if (!state.mainPlugIn)
        return;
    if (const auto get = kxifc::MainPlugInExport<GetIniFileFn>("KXAddinGetIniFile")) {
        const wchar_t* name = get();
        state.iniFile = name != nullptr ? name : L"";
    }
}

class IfcApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        BindMainPlugIn();
        kxifc::ChooseLanguage();
        host::SetUnloadable(appId);
        host::SetMultiDocumentAware(appId);
        if (!kxifc::RegisterIfcCommands()) {
            kxifc::UnregisterIfcCommands();
            return host::EntryResult::Error;
        }
        return host::EntryResult::Ok;
    }
    host::EntryResult OnUnload(void*) override
    {
        kxifc::UnregisterIfcCommands();
        kxifc::ResetModuleState();
        return host::EntryResult::Ok;
    }
};

}  // namespace

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static IfcApp app;
    return app;
}
