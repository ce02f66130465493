// AddinProbe.arx: an add-in for the tests of the add-in interface. Loaded after Tarvo.arx, it
// reaches the plug-in as every add-in does: the module "Tarvo.arx" by file name and each export
// by name at every call, so a missing module or export makes the call "not done". It refuses to
// load when KXAddinGetIniFile cannot be found. The probe_* functions are called by the test
// program; the PROBE_* commands (probe_commands.h, one file per family of exports) let a script
// drive the same calls, each result a line "PROBE <name> <result>" (probe_support.h). Like any
// add-in it includes no header of the plug-in: the function types it binds are written beside
// the calls, as the interface declares them.
#include "probe_commands.h"
#include "probe_support.h"

#include "host/db/ids.h"
#include "host/editor/command_group_app.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"

#include <string>

namespace {

using probe::Bind;

constexpr wchar_t kGroup[] = L"ADDIN_PROBE";

using GetIniFileFn = const wchar_t* (*)() noexcept;
using GetScaleFn = double (*)() noexcept;

class ProbeApp : public host::CommandGroupApp {
public:
    ProbeApp()
        : host::CommandGroupApp(kGroup, {
                                            {L"PROBE_QUERIES", probe::Queries},
                                            {L"PROBE_SWITCHES", probe::Switches},
                                            {L"PROBE_PIPE", probe::Pipes},
                                            {L"PROBE_DWGLOAD", probe::DwgLoad},
                                            {L"PROBE_AUTOCOMM", probe::AutoCommParam},
                                            {L"PROBE_SETSPEC", probe::SetSpec},
                                            {L"PROBE_HIDESTATE", probe::SetHideState},
                                            {L"PROBE_SEARCH", probe::Search},
                                            {L"PROBE_DUCT", probe::Duct},
                                            {L"PROBE_EQUIPMENT", probe::Equipment},
                                            {L"PROBE_EQUIPMENT_DOUBLE",
                                             probe::EquipmentDoubleLine},
                                            {L"PROBE_REDUCER", probe::Reducer},
                                            {L"PROBE_CREATE", probe::Create},
                                        })
    {
    }
    host::EntryResult OnInit(void* appId) override
    {
        // An add-in without the interface's first export cannot work with this plug-in.
        if (Bind<GetIniFileFn>("KXAddinGetIniFile") == nullptr) {
            host::Print(L"AddinProbe.arx: Tarvo.arx with KXAddinGetIniFile is not loaded");
            return host::EntryResult::Error;
        }
        return host::CommandGroupApp::OnInit(appId);
    }
};

ProbeApp& App()
{
    static ProbeApp app;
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

// 1 when Tarvo.arx is loaded and exports the name, else 0.
[[gnu::visibility("default")]] int probe_binds(const char* name)
{
    return name != nullptr && host::FindLoadedExport(probe::kMainModule, name) != nullptr ? 1 : 0;
}

// 1 with the drawing scale through KXAddinGetScale; 0, scale untouched, when not done.
[[gnu::visibility("default")]] int probe_scale(double* scale)
{
    const auto get = Bind<GetScaleFn>("KXAddinGetScale");
    if (get == nullptr || scale == nullptr)
        return 0;
    *scale = get();
    return 1;
}

// 1 with the main settings file's path through KXAddinGetIniFile; 0 when not done.
[[gnu::visibility("default")]] int probe_ini_file(std::wstring* path)
{
    const auto get = Bind<GetIniFileFn>("KXAddinGetIniFile");
    if (get == nullptr || path == nullptr)
        return 0;
    *path = get();
    return 1;
}
}
