#include "AddIn/KXIfc/app/module_state.h"

#include "AddIn/KXIfc/import/import_state.h"
#include "AddIn/KXIfc/import/import_watchdog.h"
#include "AddIn/KXIfc/values/export_piece_state.h"

namespace kxifc {

IfcModuleState& ModuleState()
{
    static IfcModuleState state;
    return state;
}

host::ModuleHandle ResourceModule()
{
    const IfcModuleState& state = ModuleState();
    return state.resourceModule ? state.resourceModule : host::ThisModule();
}

void ResetModuleState()
{
    IfcModuleState& state = ModuleState();
    if (state.languageModule)
        (void)host::UnloadModule(state.languageModule);
    state = IfcModuleState{};
    ClearPropertyValueState();
    ReleaseImportWatchdog();
    ResetImportState();
}

}  // namespace kxifc
