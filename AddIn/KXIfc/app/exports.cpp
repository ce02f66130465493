// KXIfc.arx's exports: the host's entry, its API version and the suite's add-in marker. The load binds the main plug-in, chooses the
// language and registers the nine commands; the unload removes them.
#include "AddIn/KXIfc/app/command_table.h"
#include "AddIn/KXIfc/app/language.h"
#include "AddIn/KXIfc/app/main_plugin.h"
#include "AddIn/KXIfc/app/module_state.h"
#include "AddIn/KXIfc/app/strings.h"

#include "host/base/modules.h"
#include "host/editor/plugin.h"

namespace {

using GetIniFileFn = const wchar_t* (*)() noexcept;

void BindMainPlugIn()
{
    kxifc::IfcModuleState& state = kxifc::ModuleState();
    state.mainPlugIn = host::FindLoadedModule(kxifc::kMainPlugIn);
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
        kxifc::RegisterStrings();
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

IfcApp& App()
{
    static IfcApp app;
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
