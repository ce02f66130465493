/*
 * Looks up two exports of the main plug-in at run time: one supplies the settings file name copied
 * into the shared SpecState at load, the other is looked up afresh on each call.
 */
#include "kxspec/app/main_plugin.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "kxspec/tables/spec_state.h"

#include "host/base/modules.h"

namespace kxspec {

namespace {

using GetIniFileFn = const wchar_t* (*)() noexcept;
using PipeSizeSwitchFn = int (*)() noexcept;

}  // namespace

void BindMainPlugin()
{
    SpecState& state = State();
    state.mainModule = kxaddin::MainPlugIn();
    // Cleared before the early return, so no name from an earlier bind remains.
    state.settingsFile.clear();
    if (state.mainModule == host::ModuleHandle{})
        return;
    if (const auto get = host::FindExportAs<GetIniFileFn>(state.mainModule, "KXAddinGetIniFile")) {
        const wchar_t* name = get();
        state.settingsFile = name != nullptr ? name : L"";  // the text stays the main plug-in's
    }
}

int BSizeSwitch()
{
    const auto ask = kxaddin::MainExportAs<PipeSizeSwitchFn>(L"IsAnnoInfoPipeSiDraw");
    return ask != nullptr ? ask() : 0;
}

}  // namespace kxspec
